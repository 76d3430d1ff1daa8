// What another engine's document may answer, and ours never does.
#include "GridFixture.h"
#include "support/Boundary.h"

namespace orvelline::test {
namespace {

using GridOnAnotherEngine = GridFixture;

// Reads real rows from the row set it wraps, but answers like an engine that can't tell where the
// rows end. The three methods that differ come first, and the others pass straight through.
class EndlessRowset final : public ComObject<IRowset, IRowsetColumns> {
public:
    explicit EndlessRowset(ComPtr<IRowset> rows) : rows_(std::move(rows)) {}

    HRESULT COMCALL getIsEndKnown(VARIANT_BOOL* known) noexcept override { return Answer(known, false); }
    // The grid can't find the end by jumping there, so whatever it shows must come from moving to
    // a given row.
    HRESULT COMCALL moveLast() noexcept override { return E_UNEXPECTED; }
    HRESULT COMCALL getPositionList(INumberList** list) noexcept override {
        return Answer(list, [] {
            // A group path also serves as a list of numbers, so this text stands for 7 and 2. The
            // answer is the same for every group, which lets a test tell it from a start worked
            // out by other means.
            const auto path = Create(coclass::GroupPath);
            Call(path, &IGroupPath::putText, u"7-2");
            return ComPtr<INumberList>(path);
        });
    }

    HRESULT COMCALL moveFirst() noexcept override { return rows_->moveFirst(); }
    HRESULT COMCALL moveTo(int32_t row) noexcept override { return rows_->moveTo(row); }
    HRESULT COMCALL getIsAtEnd(VARIANT_BOOL* atEnd) noexcept override { return rows_->getIsAtEnd(atEnd); }
    HRESULT COMCALL getRecordNumber(int32_t* row) noexcept override { return rows_->getRecordNumber(row); }
    HRESULT COMCALL getValue(int32_t column, VARIANT* value) noexcept override {
        return rows_->getValue(column, value);
    }
    HRESULT COMCALL getDisplayText(int32_t column, LCID locale, BSTR* text) noexcept override {
        return rows_->getDisplayText(column, locale, text);
    }
    HRESULT COMCALL getGroup(ITotallerNodeID** group) noexcept override { return rows_->getGroup(group); }
    HRESULT COMCALL getSourceRecordNumber(int32_t* row) noexcept override { return rows_->getSourceRecordNumber(row); }
    HRESULT COMCALL getMetaData(IRowsetMetaData** columns) noexcept override {
        // This method belongs to the second interface, which the wrapped object has to be asked
        // for.
        return Query<IRowsetColumns>(rows_)->getMetaData(columns);
    }

private:
    ComPtr<IRowset> rows_;
};

// The part that the document answers with null. End leaves nothing out, and only the end of the
// rows stays unknown.
enum class Lack { Definition, DataSource, Rowset, End };

// Wraps one of our documents and is its own data source, so that requests for rows come through
// getRowset below. There it can withhold them or wrap them in an EndlessRowset.
class LackingDocument final : public ComObject<IReportDocument, IDataSource> {
public:
    LackingDocument(ComPtr<IReportDocument> ours, Lack lack) : ours_(std::move(ours)), lack_(lack) {}

    HRESULT COMCALL getDataDefinition(IDataDefinition** definition) noexcept override {
        return lack_ == Lack::Definition ? Answer(definition, ComPtr<IDataDefinition>())
                                         : ours_->getDataDefinition(definition);
    }
    HRESULT COMCALL getDataSource(IDataSource** source) noexcept override {
        // Handing out the wrapped document's source here would bypass getRowset and with it the
        // last two lacks.
        return Answer(source, ComPtr<IDataSource>(lack_ == Lack::DataSource ? nullptr : this));
    }
    HRESULT COMCALL getRowset(IGroupPath* group, IRowsetMetaData* columns, int32_t first,
                              IRowset** rows) noexcept override {
        return Answer(rows, [&]() -> ComPtr<IRowset> {
            if (lack_ == Lack::Rowset) return nullptr;
            const auto source = Get(ours_, &IReportDocument::getDataSource);
            // The group, the columns and the first row are passed on unchanged, so the rows
            // themselves are those of our own engine.
            return Make<EndlessRowset>(Get(source, &IDataSource::getRowset, group, columns, first));
        });
    }

    HRESULT COMCALL getReportSource(IReportSource** source) noexcept override { return ours_->getReportSource(source); }
    HRESULT COMCALL getTitle(BSTR* title) noexcept override { return ours_->getTitle(title); }
    HRESULT COMCALL getLocale(LCID* locale) noexcept override { return ours_->getLocale(locale); }
    // A grid that came to need one of these three would meet E_NOTIMPL.
    HRESULT COMCALL Open(BSTR) noexcept override { return E_NOTIMPL; }
    HRESULT COMCALL getDataController(IDataController**) noexcept override { return E_NOTIMPL; }
    HRESULT COMCALL getRecordLocator(IRecordLocator**) noexcept override { return E_NOTIMPL; }

private:
    ComPtr<IReportDocument> ours_;
    Lack lack_;
};

PageScript Lacking(Lack lack) {
    return [lack](Grid& grid) {
        // The fixture sets a new document before this script runs, so each request wraps that one
        // and not an earlier wrapper.
        const auto ours = Query<IReportDocument>(Get(grid, &Grid::get_ReportDocument));
        Call(grid, &Grid::put_ReportDocument, ComPtr<IReportDocument>(Make<LackingDocument>(ours, lack)));
    };
}

TEST_F(GridOnAnotherEngine, IsEmptyWithoutADefinitionADataSourceOrARowset) {
    // End is left to the next test, since there the grid does have rows to show.
    for (const Lack lack : {Lack::Definition, Lack::DataSource, Lack::Rowset}) {
        Visit visit = Open(Lacking(lack));
        for (const char* event : {"tb=lastbatch", "tb=toggleview", "tb=nextbatch", "grp=1"}) {
            EXPECT_EQ(visit.post(event).result(), S_OK) << event << visit.error();
            // The request succeeds but draws nothing, not even the pictures of a toolbar.
            EXPECT_EQ(Captions(visit) + Cells(visit) + Buttons(visit), "") << event;
        }
        // Commands that move the start leave no trace in the state when there are no rows to move
        // through.
        EXPECT_FALSE(visit.state().contains(u"StartRecordNumber"));
    }
}

TEST_F(GridOnAnotherEngine, StepsThroughRowsWhoseEndIsNotKnown) {
    Visit visit = OpenFlat(Lacking(Lack::End));
    // With the end unknown the count carries a plus sign: the bottom toolbar says 0+, and the top
    // one 11+, which equals the number of the first record shown.
    EXPECT_EQ(Batch(visit.post("tb=navresults&text=+1")), "11-20 of 0+");
    EXPECT_THAT(visit.body(), HasSubstr(">of&nbsp;11+<"));
    EXPECT_THAT(visit.body(), HasSubstr("More Results"));
    // Next and last are greyed even though "More Results" is on the page.
    EXPECT_THAT(Buttons(visit), HasSubstr("mnextgrey mlastgrey"));
    // Record 5 brings up the batch that holds it, 1-10. With a known end the batch would start at
    // the record itself.
    EXPECT_EQ(Batch(visit.post("tb=gotorecord&text=5")), "1-10 of 0+");
    // A group starts where the row set's position list says.
    EXPECT_EQ(Records(visit.post("grp=1-1")), "r23 r24 r25");
}

}  // namespace
}  // namespace orvelline::test
