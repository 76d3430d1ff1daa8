/*
 * Walks the grid through its toolbar and group commands over 25 records in batches of 10, and
 * checks where each batch starts and what the page offers from there. A Visit keeps its view state
 * from post to post, so the steps of a test build on each other and can't be reordered freely.
 * Starts are read from the view state, counted from zero, while the page and the commands count
 * records from one. Both the flat view of single records and the grouped view of totals are
 * covered.
 */
#include "GridFixture.h"

namespace orvelline::test {
namespace {

using GridBatches = GridFixture;

int32_t StartOf(const Visit& visit) { return visit.state().getLong(u"StartRecordNumber"); }

TEST_F(GridBatches, EachCommandMovesTheStartWithinItsBounds) {
    constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
    // Each start follows from the one before it. A step of +1 adds a batch, so 10 becomes 20 and
    // then 30, beyond the records; the last batch is at 25 - 10 = 15, and 5 - 10 stops at 0. A
    // record number is taken from one and held to the records: 7 gives 6, and 26 gives 24. Steps
    // too large for an int32_t stay at its maximum. Without a text the start stays put.
    const std::pair<const char*, int32_t> steps[] = {
        {"tb=nextbatch", 10},
        {"tb=NextBatch", 10},
        {"tb=navresults", 10},
        {"tb=gotorecord", 10},
        {"tb=navresults&text=+1", 20},
        {"tb=nextbatch", 30},
        {"tb=lastbatch", 15},
        {"tb=previousbatch", 5},
        {"tb=previousbatch", 0},
        {"tb=gotorecord&text=7", 6},
        {"tb=navresults&text=-1", 0},
        {"tb=gotorecord&text=26", 24},
        {"tb=gotorecord&text=x", 0},
        {"tb=gotorecord&text=99999999999", 24},
        {"tb=gotorecord&text=-99999999999", 0},
        {"tb=navresults&text=2147483647", kMost},
        {"tb=nextbatch", kMost},
        {"tb=firstbatch", 0},
    };
    Visit visit = OpenFlat();
    for (const auto& [event, start] : steps) {
        EXPECT_EQ(visit.post(event).result(), S_OK) << event << visit.error();
        EXPECT_EQ(StartOf(visit), start) << event;
    }
    EXPECT_EQ(Records(visit.post("tb=gotorecord&text=23")), "r23 r24 r25");
    // D has five records, fewer than a batch, so its last batch starts at its first record and not
    // below zero.
    EXPECT_EQ(Batch(visit.post("grp=1-0").post("tb=lastbatch")), "1-5 of 5");
}

TEST_F(GridBatches, TheToolbarsOfferOnlyTheMovesThatLeadToRecords) {
    // A batch from 15 ends at 24 and leaves r25 for the next one; from 16 it ends exactly at 25,
    // so nothing follows. One more step starts at 26, where no batch is named and only the way
    // back is offered.
    const struct {
        const char* event;
        const char* buttons;
        const char* box;
        const char* batch;
        const char* steps;
    } cases[] = {
        {"tb=firstbatch", "mfirstgrey mprevgrey mnext mlast", "1", "1-10 of 25", "+1"},
        {"tb=gotorecord&text=15", "mfirst mprev mnext mlast", "15", "15-24 of 25", "-1 +1"},
        {"tb=gotorecord&text=16", "mfirst mprev mnextgrey mlastgrey", "16", "16-25 of 25", "-1"},
        {"tb=nextbatch", "mfirst mprev mnextgrey mlastgrey", "26", "", "-1"},
    };
    Visit visit = OpenFlat();
    for (const auto& [event, buttons, box, batch, steps] : cases) {
        SCOPED_TRACE(event);
        EXPECT_EQ(Buttons(visit.post(event)), "mclosedd mexporttable upd " + std::string(buttons) + " mgotopage");
        EXPECT_EQ(FindAll(visit, R"(name="gotorecord"[^>]* value="(\d+))"), box);
        EXPECT_THAT(visit.body(), HasSubstr(">of&nbsp;25<"));
        EXPECT_EQ(Batch(visit), batch);
        EXPECT_EQ(FindAll(visit, R"(tb=navresults&amp;text=([-+]1))"), steps);
    }
}

TEST_F(GridBatches, WithoutAPageSizeOneBatchHoldsAll) {
    // A zero and a negative size act alike. With one batch for all 25 records, no command has
    // anywhere else to go.
    for (const int32_t size : {0, -3}) {
        Visit visit = OpenFlat([size](Grid& grid) { Call(grid, &Grid::put_PageSize, size); });
        for (const char* command : {"tb=previousbatch", "tb=nextbatch", "tb=nextbatch", "tb=navresults&text=+1",
                                    "tb=navresults&text=3", "tb=lastbatch", "tb=navresults&text=-1"}) {
            SCOPED_TRACE(command);
            EXPECT_EQ(Batch(visit.post(command)), "1-25 of 25");
            EXPECT_THAT(Records(visit), testing::AllOf(testing::StartsWith("r1 r2 "), testing::EndsWith("r24 r25")));
            EXPECT_THAT(Buttons(visit), HasSubstr("mnextgrey"));
        }
    }
}

TEST_F(GridBatches, AReportWithoutRecordsShowsItsCaptions) {
    // Amounts go no higher than 25, so this filter drops every record but leaves the grouping in
    // place.
    define(R"("groups": ["Region"], "filter": "{T.Amount} > 25")");
    Visit visit = Open();
    for (const char* event : {"tb=lastbatch", "tb=toggleview", "tb=gotorecord&text=3"}) {
        EXPECT_THAT(Captions(visit.post(event)), HasSubstr("Region")) << visit.error();
        EXPECT_THAT(visit.body(), HasSubstr(">of&nbsp;0<"));
        // Batch() begins with the visit's error, so the empty text also rules out a reported
        // error.
        EXPECT_EQ(Cells(visit) + Batch(visit), "");
    }
}

TEST_F(GridBatches, TheFlatViewShowsTheChosenGroupAndClimbsToAnOutermostOne) {
    Visit visit = OpenFlat();
    visit.post("tb=nextbatch").post("grow=1");
    EXPECT_EQ(Batch(visit), "11-20 of 25");
    EXPECT_EQ(TreeEntries(visit), "Cities East West D E");

    // One post carries three commands, and the chosen group prevails: the batch starts at E's
    // first record, and the tree stays open at West although grow names East.
    EXPECT_EQ(Records(visit.post("tb=nextbatch&grow=0&grp=1-1")), "r21 r22 r23 r24 r25");
    EXPECT_EQ(TreeEntries(visit), "Cities East West D E");
    // The spaces tell the live button from the greyed one, upd.
    EXPECT_THAT(Buttons(visit), HasSubstr(" up "));
    // Going up from E shows West, r16 to r25, from its first record. West has no group above it,
    // so a second climb stays there.
    EXPECT_EQ(Batch(visit.post("tb=gotorecord&text=3").post("tb=uplevel")), "1-10 of 10");
    EXPECT_EQ(Batch(visit.post("tb=uplevel")), "1-10 of 10");
    EXPECT_EQ(Batch(visit.post("grp=&drillname=Cities")), "1-10 of 25");
}

TEST_F(GridBatches, TheGroupedViewListsOneLevelAndLinksEachGroup) {
    Visit visit = Open();
    // East sums 1 to 15, which is 120, and West sums 16 to 25, which is 205.
    EXPECT_EQ(Cells(visit), "East 120 West 205") << visit.error();
    EXPECT_EQ(FindAll(visit, R"(brch=([-\d]+))"), "0 1");
    EXPECT_THAT(Buttons(visit), Not(HasSubstr("up")));
    // The list holds the cities of both regions and starts at A, although the post before moved
    // the start to the second row.
    EXPECT_EQ(Cells(visit.post("tb=gotorecord&text=2").post("brch=1")), "A 15 B 40 C 65 D 90 E 115");
    EXPECT_EQ(Batch(visit.post("brch=0-2")), "1-10 of 25");
    EXPECT_THAT(visit.body(), Not(HasSubstr("brch=")));

    // The other view keeps the group and the start.
    EXPECT_EQ(Records(visit.post("tb=gotorecord&text=4").post("tb=toggleview")), "r14 r15");
}

TEST_F(GridBatches, RowsThatCannotBeHadFailTheRequest) {
    Visit visit = Open();
    // The report has only the groups 0 and 1 at its outer level, so 7 leads nowhere.
    EXPECT_TRUE(Failed(visit.post("grp=7").post("tb=toggleview").result()));
    EXPECT_THAT(visit.error(), HasSubstr("Error caught in ISorvaneReportGridViewerImpl::renderGrid\n"));
    EXPECT_THAT(OpenFlat().post("brch=7").error(), HasSubstr("calculateStartRecordNumber failed"));
    EXPECT_EQ(Open().post("grp=x").result(), E_FAIL);
}

}  // namespace
}  // namespace orvelline::test
