// Turns a view of a report into a file.
#pragma once

#include <string>

#include "contracts/ExportOptions.h"
#include "engine/report/ReportLocale.h"
#include "engine/report/ReportView.h"

namespace orvelline::engine {

// The pages of a view that go into the file, both ends included. They exist.
struct ExportedPages {
    const ReportView& view;
    const ReportLocale& locale;
    int32_t first;
    int32_t last;

    size_t firstRecord() const { return view.firstRecordOf(first); }
    size_t endRecord() const {
        return last == view.pageCount() ? view.group().recordCount() : view.firstRecordOf(last + 1);
    }
};

// Raises E_INVALIDARG for an unknown format.
std::string Export(const ReportView& view, const ReportLocale& locale, IExportOptions* options);

std::string WritePdf(const ExportedPages& pages);
// Word opens it under either extension.
std::string WriteRichText(const ExportedPages& pages);
// Workbooks in Excel's XML form: the pages as they are laid out, or the bare records.
std::string WriteWorkbook(const ExportedPages& pages);
std::string WriteRecordWorkbook(const ExportedPages& pages);
// Shift-JIS for a Japanese reader, ISO 8859-1 for any other.
std::string WritePlainText(const ExportedPages& pages);
// The locale in which a file of the format writes its own words: plain text holds only the letters of its character
// set.
const ReportLocale& LocaleOfFile(const ReportLocale& reader, ExportFormat format);
// The definition with the records inside it, and without its filter, connections and parameters.
std::string WriteReportFile(const ExportedPages& pages);

}  // namespace orvelline::engine
