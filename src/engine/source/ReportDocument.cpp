// A report that a page script opens, and the objects with which the controls ask it for rows.
#include "contracts/ReportDocument.h"

#include "engine/source/DataDefinition.h"
#include "engine/source/ReportSource.h"
#include "engine/source/Rowset.h"
#include "engine/source/SourceClasses.h"
#include "platform/Dispatch.h"
#include "support/Boundary.h"
#include "support/ComCall.h"

namespace orvelline::engine {
namespace {

class RowsetMetaData final : public ComObject<IRowsetMetaData> {
public:
    HRESULT COMCALL getFields(IFields** fields) noexcept override { return Answer(fields, fields_); }
    HRESULT COMCALL putFields(IFields* fields) noexcept override { return Store(fields_, fields); }

private:
    ComPtr<IFields> fields_;
};

class Filter final : public ComObject<IFilter> {
public:
    HRESULT COMCALL getFormula(BSTR* formula) noexcept override { return Answer(formula, formula_); }
    HRESULT COMCALL putFormula(BSTR formula) noexcept override { return Store(formula_, formula); }

private:
    String formula_;
};

class LocatedRecord final : public ComObject<ILocatedRecord> {
public:
    LocatedRecord(const Group& group, size_t record)
        : path_(MakeGroupPath(group.path())), place_(ReportView(group).placeOfRecord(record)) {}

    HRESULT COMCALL getPageNumber(int32_t* page) noexcept override { return Answer(page, place_.page); }
    HRESULT COMCALL getSectionNumber(int32_t* section) noexcept override { return Answer(section, place_.section); }
    HRESULT COMCALL getGroupPath(IGroupPath** path) noexcept override { return Answer(path, path_); }

private:
    ComPtr<IGroupPath> path_;
    ReportView::Place place_;
};

class ReportData final : public ComObject<IDataSource, IDataController, IRecordLocator, ISupportErrorInfo> {
public:
    explicit ReportData(OpenReport report) : report_(std::move(report)) {}

    HRESULT COMCALL getRowset(IGroupPath* group, IRowsetMetaData* columns, int32_t first,
                              IRowset** rows) noexcept override {
        if (group) return search(group, columns, nullptr, kAllRows, first, rows);
        return Answer(rows, [&] { return MakeGroupedRowset(report_.records(), {columns, first, kAllRows}); });
    }
    HRESULT COMCALL getDataDefinition(IDataDefinition** definition) noexcept override {
        return Answer(definition, [&] { return MakeDataDefinition(*report_.definition()); });
    }

    HRESULT COMCALL search(IGroupPath* group, IRowsetMetaData* columns, IFilter* filter, int32_t limit, int32_t first,
                           IRowset** rows) noexcept override {
        return Answer(rows, [&] {
            const Group root = report_.records();
            const Group found = filter ? report_.records(Get(filter, &IFilter::getFormula)) : root;
            return MakeRecordRowset(root.at(PositionOf(group)), found, {columns, first, limit});
        });
    }

    // The number says it all, so the search's group and formula are not needed.
    HRESULT COMCALL locateRecord(IGroupPath* scope, int32_t record, IGroupPath*, BSTR,
                                 ILocatedRecord** located) noexcept override {
        return Answer(located, [&]() -> ComPtr<ILocatedRecord> {
            const std::optional<Group> below = report_.records().find(PositionOf(scope));
            const auto number = static_cast<size_t>(record);
            if (!below || record < 0 || number < below->firstRecord()) return nullptr;
            if (number - below->firstRecord() >= below->recordCount()) return nullptr;
            const Group group = below->groupOf(number - below->firstRecord());
            return Make<LocatedRecord>(group, number - group.firstRecord());
        });
    }

private:
    OpenReport report_;
};

class ReportDocument final : public ComObject<IReportDocument, ISupportErrorInfo> {
public:
    HRESULT COMCALL Open(BSTR name) noexcept override {
        return Boundary([&] {
            source_ = nullptr;
            OpenReport report(BstrView(name), {});
            report.rememberAdmissions();
            source_ = Make<ReportSource>(std::move(report));
        });
    }
    HRESULT COMCALL getReportSource(IReportSource** source) noexcept override {
        return Answer(source, [&] { return ComPtr<IReportSource>(&openSource()); });
    }
    HRESULT COMCALL getTitle(BSTR* title) noexcept override {
        return Answer(title, [&] { return String(openSource().report().definition()->title); });
    }
    // A field has one name in all languages.
    HRESULT COMCALL getLocale(LCID* locale) noexcept override { return Answer(locale, LOCALE_USER_DEFAULT); }
    HRESULT COMCALL getDataDefinition(IDataDefinition** definition) noexcept override {
        return Answer(definition, [&] { return MakeDataDefinition(*openSource().report().definition()); });
    }
    HRESULT COMCALL getDataSource(IDataSource** source) noexcept override { return answerData(source); }
    HRESULT COMCALL getDataController(IDataController** controller) noexcept override { return answerData(controller); }
    HRESULT COMCALL getRecordLocator(IRecordLocator** locator) noexcept override { return answerData(locator); }

    const DispatchTable& dispatchTable() const override {
        using I = IReportDocument;
        static const DispatchTable table{I::iid,
                                         {
                                             Method<&I::Open>(u"Open", 1),
                                             Property<&I::getReportSource>(u"ReportSource", 2),
                                             Property<&I::getTitle>(u"Title", 3),
                                         }};
        return table;
    }

private:
    ReportSource& openSource() const {
        if (!source_) RaiseComposedError(E_FAIL, u"The report document has no report open.");
        return *source_;
    }

    template <class I>
    HRESULT answerData(I** data) const noexcept {
        return Answer(data, [&] { return ComPtr<I>(Make<ReportData>(openSource().report())); });
    }

    ComPtr<ReportSource> source_;
};

}  // namespace

std::vector<ClassEntry> DocumentClasses() {
    return {
        Serve<ReportDocument>(coclass::ReportDocument),
        Serve<RowsetMetaData>(coclass::RowsetMetaData),
        Serve<Filter>(coclass::Filter),
    };
}

}  // namespace orvelline::engine
