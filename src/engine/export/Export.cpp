#include "engine/export/Export.h"

#include <algorithm>

#include "support/ComCall.h"

namespace orvelline::engine {

std::string Export(const ReportView& view, const ReportLocale& locale, IExportOptions* options) {
    ExportedPages pages{view, locale, 1, view.pageCount()};
    if (const auto range = Get(options, &IExportOptions::getFormatOptions)) {
        // A dialog's fields forbid little, so a range is read as meant: in order, and within the report; one that
        // holds no page of it gives the last. A first page below 1 is the first, and a last one below 1 the last.
        const int32_t first = Get(range, &IPageRangeOptions::getFirstPage);
        const int32_t last = Get(range, &IPageRangeOptions::getLastPage);
        const int32_t from = std::max(first, 1);
        const int32_t to = last > 0 ? last : pages.last;
        pages.first = std::min({from, to, pages.last});
        pages.last = std::min(std::max(from, to), pages.last);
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
