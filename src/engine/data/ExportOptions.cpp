#include "contracts/ExportOptions.h"

#include "engine/data/DataClasses.h"
#include "engine/data/DataObject.h"

namespace orvelline::engine {
namespace {

class ExportOptions final : public PlainData<IExportOptions> {
public:
    ExportOptions() : SerializableImpl(Serve<ExportOptions>(coclass::ExportOptions)) {}

    HRESULT COMCALL getFormatType(ExportFormat* format) noexcept override { return Answer(format, formatType_); }
    HRESULT COMCALL putFormatType(ExportFormat format) noexcept override { return Store(formatType_, format); }
    HRESULT COMCALL getFormatOptions(IPageRangeOptions** options) noexcept override {
        return Answer(options, formatOptions_);
    }
    HRESULT COMCALL putFormatOptions(IPageRangeOptions* options) noexcept override {
        return Store(formatOptions_, options);
    }

    const DispatchTable& dispatchTable() const override {
        using I = IExportOptions;
        static const DispatchTable table{I::iid,
                                         {
                                             Property<&I::getFormatType, &I::putFormatType>(u"FormatType", 1),
                                             Property<&I::getFormatOptions, &I::putFormatOptions>(u"FormatOptions", 2),
                                         }};
        return table;
    }

private:
    std::vector<Member> members() override {
        return {{u"FormatType", formatType_}, {u"FormatOptions", formatOptions_}};
    }

    ExportFormat formatType_ = ExportFormat::Report;
    ComPtr<IPageRangeOptions> formatOptions_;
};

// Each format that takes a page range has a class of its own for it.
template <const Coclass<IPageRangeOptions>& formatClass>
class PageRangeOptions final : public PlainData<IPageRangeOptions> {
public:
    PageRangeOptions() : SerializableImpl(Serve<PageRangeOptions>(formatClass)) {}

    HRESULT COMCALL getFirstPage(int32_t* page) noexcept override { return Answer(page, firstPage_); }
    HRESULT COMCALL putFirstPage(int32_t page) noexcept override { return Store(firstPage_, page); }
    HRESULT COMCALL getLastPage(int32_t* page) noexcept override { return Answer(page, lastPage_); }
    HRESULT COMCALL putLastPage(int32_t page) noexcept override { return Store(lastPage_, page); }

    const DispatchTable& dispatchTable() const override {
        using I = IPageRangeOptions;
        static const DispatchTable table{I::iid,
                                         {
                                             Property<&I::getFirstPage, &I::putFirstPage>(u"FirstPage", 1),
                                             Property<&I::getLastPage, &I::putLastPage>(u"LastPage", 2),
                                         }};
        return table;
    }

private:
    std::vector<Member> members() override { return {{u"FirstPage", firstPage_}, {u"LastPage", lastPage_}}; }

    int32_t firstPage_ = 0;
    int32_t lastPage_ = 0;
};

}  // namespace

std::vector<ClassEntry> ExportClasses() {
    return {
        Serve<ExportOptions>(coclass::ExportOptions),
        Serve<PageRangeOptions<coclass::RTFWordExportFormatOptions>>(coclass::RTFWordExportFormatOptions),
        Serve<PageRangeOptions<coclass::ExcelExportFormatOptions>>(coclass::ExcelExportFormatOptions),
        Serve<PageRangeOptions<coclass::PDFExportFormatOptions>>(coclass::PDFExportFormatOptions),
    };
}

}  // namespace orvelline::engine
