#include "controls/framework/ExportResponse.h"

namespace orvelline {

ExportFileType FileTypeOf(ExportFormat format) {
    switch (format) {
        case ExportFormat::Report: return {u".rpt", u"application/x-rpt"};
        case ExportFormat::Word: return {u".doc", u"application/msword"};
        case ExportFormat::Excel:
        case ExportFormat::ExcelRecords: return {u".xls", u"application/vnd.ms-excel"};
        case ExportFormat::RichText: return {u".rtf", u"application/rtf"};
        case ExportFormat::Pdf: return {u".pdf", u"application/pdf"};
        case ExportFormat::Text: return {u".txt", u"text/plain"};
    }
    return {u".html", u"text/html"};
}

}  // namespace orvelline
