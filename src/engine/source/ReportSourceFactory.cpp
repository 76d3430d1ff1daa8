#include "engine/source/ReportSourceFactory.h"

#include "contracts/ReportDocument.h"
#include "engine/source/ReportSource.h"
#include "support/Boundary.h"
#include "support/ComCall.h"

namespace orvelline::engine {
namespace {

// Empty unless the value is a text.
String TextOf(const VARIANT& variant) {
    const Variant value = Variant::Dereference(variant);
    return value.type() == VT_BSTR ? value.toString() : String();
}

}  // namespace

HRESULT COMCALL ReportSourceFactory::createReportSource(VARIANT report, VARIANT, BSTR, VARIANT locale,
                                                        IReportSource** source) noexcept {
    return Answer(source, [&]() -> ComPtr<IReportSource> {
        if (const String name = TextOf(report); !name.empty()) {
            return Make<ReportSource>(OpenReport(name, TextOf(locale)));
        }
        const Variant given = Variant::Dereference(report);
        if (const auto document = TryQuery<IReportDocument>(given.object())) {
            const ComPtr<IReportSource> its = Get(document, &IReportDocument::getReportSource);
            const ReportSource* own = Native<ReportSource>(its);
            return own ? Make<ReportSource>(own->report().inLocale(TextOf(locale))) : its;
        }
        // Every save of a view state asks for the source, also of a control that has no report.
        if (given.empty() || given.type() == VT_NULL || given.type() == VT_BSTR) return nullptr;
        RaiseComposedError(E_INVALIDARG, u"A report source must be the name of a report.");
    });
}

// A report's name is its own address. A document has none: the page hands it over anew with every request.
HRESULT COMCALL ReportSourceFactory::getSourceUri(VARIANT report, BSTR* uri) noexcept {
    return Answer(uri, [&] { return TextOf(report); });
}

HRESULT COMCALL ReportSourceFactory::getSourceSpec(BSTR uri, VARIANT* report) noexcept {
    return Answer(report, BstrView(uri));
}

}  // namespace orvelline::engine
