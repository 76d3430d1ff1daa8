#include "contracts/ReportViewer.h"
#include "controls/agents/ReportPageAgent.h"
#include "harness/Expect.h"
#include "harness/Visit.h"
#include "support/Items.h"
#include "support/StringHelpers.h"

namespace orvelline::test {
namespace {

class PageAgent : public testing::Test {
protected:
    PageAgent() { agent_.setReportSource(u"sales"); }

    void showPage(int32_t page) {
        agent_.setPageNumber(page);
        agent_.preparePage(true);
    }

    ReportPageAgent agent_;
};

TEST_F(PageAgent, ComesBackToTheSavedReportAndPlaceWhateverThePageNamesNow) {
    agent_.setSelectionFormula(u"{Sales.Amount} > 500");
    showPage(999);
    const int32_t last = agent_.getPageNumber();
    ASSERT_THAT(last, testing::AllOf(testing::Gt(1), testing::Lt(999)));

    ReportPageAgent next;
    next.setReportSource(u"stock");
    next.loadReportState(agent_.saveReportState());
    EXPECT_EQ(next.getPageNumber(), last);
    EXPECT_TRUE(next.isLastPageNumberKnown());
    next.clearLastPageNumber();
    EXPECT_EQ(next.getLastPageNumber(), last);

    EXPECT_EQ(FailureOf([&] { next.loadReportState(Bag::New()); }).hr, E_FAIL);
}

TEST_F(PageAgent, StartsAfreshOnlyWhenAFormulaReallyChanges) {
    showPage(3);
    const int32_t wholeReport = agent_.getLastPageNumber();
    agent_.setSelectionFormula(u"");
    agent_.setViewTimeSelectionFormula(u"");
    EXPECT_EQ(agent_.getPageNumber(), 3);

    agent_.setViewTimeSelectionFormula(u"{Sales.Region} = 'Europe'");
    EXPECT_EQ(agent_.getPageNumber(), 1);
    EXPECT_LT(agent_.getLastPageNumber(), wholeReport);

    showPage(2);
    agent_.setViewTimeSelectionFormula(u"{Sales.Region} = 'Europe'");
    EXPECT_EQ(agent_.getPageNumber(), 2);
}

TEST_F(PageAgent, MakesItsSourceAgainForAnotherLanguageOnly) {
    const auto english = agent_.getReportSource();
    agent_.setLocaleName(u"en-US");
    agent_.setLocaleName(u"");
    EXPECT_TRUE(IsSameObject(agent_.getReportSource(), english));
    agent_.setLocaleName(u"de-DE");
    EXPECT_FALSE(IsSameObject(agent_.getReportSource(), english));
}

TEST_F(PageAgent, ForgetsTheUnsureLogonsOfAnEarlierReport) {
    agent_.setReportSource(u"payroll");
    agent_.getLogOnInfos(true);
    ASSERT_EQ(agent_.getUnsureConnsNum(), 1);
    agent_.setReportSource(u"payroll");
    EXPECT_TRUE(agent_.getLogOnInfos(true));
}

TEST_F(PageAgent, SavesAPickListCutShortOrNotAtAllAndKeepsItsOwn) {
    const auto pickList = [](IParameterFields& fields, size_t index) {
        return Get(Query<IParameterField>(Items(fields).at(index)), &IParameterField::getDefaultValues);
    };
    const auto lengths = [&](IParameterFields& fields) {
        return std::pair(Items(*pickList(fields, 0)).size(), Items(*pickList(fields, 2)).size());
    };
    agent_.setReportSource(u"orders");
    const auto fields = agent_.getParameterFields();
    const auto regions = pickList(*fields, 0);
    while (Items(*regions).size() < 60) Call(regions, &IParameterValues::Add, Items(*regions).front());
    Call(Query<IParameterField>(Items(*fields).at(2)), &IParameterField::putCurrentValues, pickList(*fields, 2));

    ReportPageAgent next;
    next.loadReportState(agent_.saveReportState());
    EXPECT_THAT(lengths(*next.getParameterFields()), testing::Pair(50u, 0u));
    EXPECT_THAT(lengths(*fields), testing::Pair(60u, 3u));
}

TEST(AllPagesAtOnce, ShareOneStyleSheet) {
    const auto styleCount = [](VARIANT_BOOL separate) {
        const Visit visit(coclass::SorvaneReportViewer, [=](ISorvaneReportViewer& viewer) {
            SetReport(viewer, u"sales");
            viewer.put_IsSeparatePages(separate);
        });
        EXPECT_EQ(visit.result(), S_OK);
        return SplitText(ReplaceAll(FromUtf8(visit.body()), u"<style", u"\1"), u"\1").size();
    };
    EXPECT_EQ(styleCount(VARIANT_FALSE), styleCount(VARIANT_TRUE));
}

}  // namespace
}  // namespace orvelline::test
