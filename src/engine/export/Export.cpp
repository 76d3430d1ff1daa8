#include "engine/export/Export.h"

#include <algorithm>

#include "support/ComCall.h"

namespace orvelline::engine {

std::string Export(const ReportView& view, const ReportLocale& locale, IExportOptions* options) {
    ExportedPages pages{view, locale, 1, view.pageCount()};
    if (const auto range = Get(options, &IExportOptions::getFormatOptions)) {
        pages.first = std::max(1, Get(range, &IPageRangeOptions::getFirstPage));
        if (const int32_t last = Get(range, &IPageRangeOptions::getLastPage); last > 0) {
            pages.last = std::min(last, pages.last);
        }
    }
    if (pages.first > pages.last) {
        RaiseComposedError(E_INVALIDARG,
                           u"The range holds no page to export. The last page is " + ToString(view.pageCount()) + u".");
    }

    const ExportFormat format = Get(options, &IExportOptions::getFormatType);
    switch (format) {
        case ExportFormat::Report: return WriteReportFile(pages);
        case ExportFormat::Word:
        case ExportFormat::RichText: return WriteRichText(pages);
        case ExportFormat::Excel: return WriteWorkbook(pages);
        case ExportFormat::ExcelRecords: return WriteRecordWorkbook(pages);
        case ExportFormat::Pdf: return WritePdf(pages);
        case ExportFormat::Text: return WritePlainText(pages);
    }
    RaiseComposedError(E_INVALIDARG, u"There is no export format " + ToString(static_cast<int32_t>(format)) + u".");
}

}  // namespace orvelline::engine
