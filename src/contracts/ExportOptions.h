// The format and the pages of an export.
#pragma once

#include "platform/Automation.h"
#include "platform/Com.h"

namespace orvelline {

enum class ExportFormat : int32_t {
    Report = 0,
    Word = 1,
    Excel = 2,
    RichText = 3,
    Pdf = 5,
    ExcelRecords = 6,
    Text = 7,
};

/// The pages to export, counted from 1, both ends included. A number below 1 leaves its end open. Dual, so that a page
/// script can give the export control a range.
struct IPageRangeOptions : Interface<"2972D819-180C-4B83-802F-9F30DE327E2D"_guid, IDispatch> {
    virtual HRESULT COMCALL getFirstPage(int32_t* page) noexcept = 0;
    virtual HRESULT COMCALL putFirstPage(int32_t page) noexcept = 0;
    virtual HRESULT COMCALL getLastPage(int32_t* page) noexcept = 0;
    virtual HRESULT COMCALL putLastPage(int32_t page) noexcept = 0;
};

struct IExportOptions : Interface<"2B3F10E2-1981-4EFD-8897-084FF9595DB8"_guid, IDispatch> {
    /// Keeps any number; it is the export that refuses an unknown one.
    virtual HRESULT COMCALL getFormatType(ExportFormat* format) noexcept = 0;
    virtual HRESULT COMCALL putFormatType(ExportFormat format) noexcept = 0;
    /// Null exports every page.
    virtual HRESULT COMCALL getFormatOptions(IPageRangeOptions** options) noexcept = 0;
    virtual HRESULT COMCALL putFormatOptions(IPageRangeOptions* options) noexcept = 0;
};

namespace coclass {
inline constexpr Coclass<IExportOptions> ExportOptions{"3BB2DE9A-1C63-4F3E-8F42-C9999506D039"_guid, u"ExportOptions"};
inline constexpr Coclass<IPageRangeOptions> RTFWordExportFormatOptions{"BF3E311A-6C33-40BF-8E73-43C1CB9A05EC"_guid,
                                                                       u"RTFWordExportFormatOptions"};
inline constexpr Coclass<IPageRangeOptions> ExcelExportFormatOptions{"9E80C48C-5767-4BFE-B013-A2227070ED42"_guid,
                                                                     u"ExcelExportFormatOptions"};
inline constexpr Coclass<IPageRangeOptions> PDFExportFormatOptions{"54AC62FD-8221-4B9D-B4E4-BBB2D9C6E56C"_guid,
                                                                   u"PDFExportFormatOptions"};
}  // namespace coclass

}  // namespace orvelline
