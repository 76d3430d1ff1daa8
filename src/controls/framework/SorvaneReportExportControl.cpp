#include "controls/framework/SorvaneReportExportControl.h"

#include "controls/framework/ExportResponse.h"
#include "support/SendDocument.h"

namespace orvelline {

SorvaneReportExportControl::SorvaneReportExportControl() : Control(ISorvaneReportServerControlEvents::iid) {
    addConnectionPoint(ISorvaneReportExportControlEvents::iid);
    enableLogonPrompt_ = true;
    enableParameterPrompt_ = true;
}

const DispatchTable& SorvaneReportExportControl::dispatchTable() const {
    using I = ISorvaneReportExportControl;
    static const DispatchTable table{I::iid,
                                     {
                                         Property<nullptr, &I::put_ExportOptions>(u"ExportOptions", 200),
                                         Property<nullptr, &I::put_ExportAsAttachment>(u"ExportAsAttachment", 201),
                                     },
                                     &ReportServerControlMembers()};
    return table;
}

// Other options are no longer wanted, whether or not these can be used: a request without them fails.
HRESULT COMCALL SorvaneReportExportControl::put_ExportOptions(IDispatch* options) noexcept {
    if (!options) return E_INVALIDARG;
    options_ = TryQuery<IExportOptions>(options);
    return options_ ? S_OK : E_NOINTERFACE;
}

void SorvaneReportExportControl::preRender() {
    if (!options_) Raise(E_UNEXPECTED);
    try {
        // For the prompt or the error page, should the export fail. A phone reads them in its own markup.
        if (DeviceAdaptor* adaptor = getDeviceAdaptor(); adaptor && adaptor->isMobileDevice()) {
            adaptor->setResponseContentType(*response_, session_.get());
        } else {
            Call(response_, &IResponse::put_ContentType, u"text/html");
        }
        // A refused answer is asked again, and the answers beside it stay: an export would fail on the missing one and
        // begin the prompt afresh.
        if (!isPromptPending()) exportReport();
    } catch (const _com_error& error) {
        checkPrompting(error);
    }
}

void SorvaneReportExportControl::exportReport() {
    const ComPtr<IReportSource> source = agent_.getReportSource();
    if (!source) RaiseComposedError(E_UNEXPECTED, u"There is no report to export: ReportSource is not set.");
    const Variant document =
        Get(source, &IReportSource::exportDocument, options_, Query<IRequestContext>(agent_.getRequestContext()));
    setResponseContent();
    SendDocument(*response_, document);
    responseFinished_ = true;
}

void SorvaneReportExportControl::setResponseContent() {
    NameFailure(u"setResponseContent failed", [&] {
        const ExportFormat format = Get(options_, &IExportOptions::getFormatType);
        const ExportFileType type = FileTypeOf(format);
        String contentType(type.contentType);
        if (format == ExportFormat::Text) {
            constexpr LCID kJapanese = 1041;
            if (asAttachment_) contentType = u"text/download";
            contentType += lcid_ == kJapanese ? u"; charset=shift_jis" : u"; charset=iso-8859-1";
        }
        Call(response_, &IResponse::put_ContentType, contentType);

        const bool isRichText = format == ExportFormat::RichText;
        if (asAttachment_ || isRichText) {
            const String disposition = isRichText ? u"attachment; filename=" : u"inline; filename=";
            // The document is of use without its name too.
            TryCall(response_, &IResponse::AddHeader, u"content-disposition",
                    disposition + name_ + String(type.extension));
        }
    });
}

}  // namespace orvelline
