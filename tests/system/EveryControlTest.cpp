// What must hold for every control: under load, when files fail, and with a password in play.
#include <atomic>
#include <filesystem>
#include <thread>

#include "harness/ControlPages.h"
#include "harness/Expect.h"
#include "harness/Servers.h"
#include "platform/Files.h"
#include "platform/ModuleLock.h"

namespace orvelline::test {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr char kPassword[] = "Tr0ub4dor";

// The step gets the number of its thread.
void OnEightThreads(const std::function<void(int)>& step) {
    std::vector<std::jthread> threads;
    for (int number = 0; number < 8; ++number) {
        threads.emplace_back([&step, number] {
            step(number);
            TakeErrorInfo();
        });
    }
}

// Works on a copy of tests/reports.
class EveryControl : public testing::TestWithParam<const ControlPage*> {
protected:
    EveryControl() { std::filesystem::copy(ProjectPath(u"tests/reports"), folder_.path()); }

    const ControlPage& page() const { return *GetParam(); }

    // Gives the size of each page and image, which unlike its bytes owes nothing to chance or the clock.
    std::vector<size_t> tour() const {
        Visit visit = page().open(u"hostile");
        std::vector<size_t> sizes;
        const auto read = [&](const std::string& event) {
            EXPECT_EQ(visit.result(), S_OK) << event << '\n' << visit.error();
            sizes.push_back(visit.body().size());
            for (const std::string& query : ImageQueries(visit.body())) {
                const std::string image = FetchImage(query);
                EXPECT_THAT(image, testing::StartsWith("\x89PNG")) << event;
                sizes.push_back(image.size());
            }
        };
        read("");
        for (const std::string& event : page().tour) {
            visit.fire(event);
            read(event);
        }
        return sizes;
    }

    // A path that cannot be made, whoever asks.
    String belowAFile() const { return JoinPath(folder_.write(u"file", ""), u"below"); }

    ScratchFolder folder_;
    ScopedSetting reports_{u"ReportDirectory", folder_.path()};
};

void ExpectErrorPage(const Visit& visit) {
    EXPECT_TRUE(Failed(visit.result()));
    // A phone's page has no style sheet.
    EXPECT_THAT(visit.body(), testing::AnyOf(HasSubstr("exception.css"), HasSubstr("<b>SorvaneReportViewer</b>")));
    EXPECT_THAT(visit.body(), Not(HasSubstr("SorvaneViewState")));
    EXPECT_FALSE(visit.exchange().header("content-disposition"));
}

TEST_P(EveryControl, AnswersEightThreadsAsItAnswersOneAndKeepsNoObject) {
    const int32_t objects = ModuleLock::Count();
    // The threads come first, and so race to load the report.
    std::vector<size_t> answers[8];
    OnEightThreads([&](int number) { answers[number] = tour(); });
    EXPECT_THAT(answers, testing::Each(tour()));
    EXPECT_EQ(ModuleLock::Count(), objects);
}

TEST_P(EveryControl, AnswersThreadsCleanlyWhileItsFilesAreReplacedAndRemoved) {
    const std::string definition = folder_.read(u"hostile.json");
    const std::string data = folder_.read(u"hostile.csv");
    const std::pair<StringView, std::optional<std::string>> changes[] = {
        {u"hostile.csv", data + "New,r8,,8\n"},
        {u"hostile.csv", std::nullopt},
        {u"hostile.csv", data.substr(0, data.find('\n'))},
        {u"hostile.json", definition.substr(0, 99)},
        {u"hostile.json", std::nullopt},
        {u"hostile.json", definition},
        {u"hostile.csv", data + "\"open"},
        {u"hostile.csv", data},
    };
    const std::vector<size_t> before = tour();

    // Each thread makes one change, in turn, while the others keep asking.
    std::atomic<int> turn = 0;
    OnEightThreads([&](int number) {
        while (turn < 8) {
            if (turn == number) {
                const auto& [name, content] = changes[number];
                const String path = JoinPath(folder_.path(), name);
                std::error_code inUse;
                if (content) std::filesystem::rename(folder_.write(u"next", *content), path, inUse);
                if (!content) RemoveFile(path);
                ++turn;
            }
            // A report that cannot be opened fails in the page script, before there is a request to answer.
            const Failure refused = FailureOf([&] {
                const Visit visit = page().open(u"hostile");
                if (Failed(visit.result())) ExpectErrorPage(visit);
            });
            if (Failed(refused.hr)) {
                EXPECT_THAT(refused.description, HasSubstr("hostile"));
            }
        }
    });
    folder_.write(u"hostile.json", definition);
    folder_.write(u"hostile.csv", data);
    EXPECT_EQ(tour(), before);
}

TEST_P(EveryControl, AnswersCleanlyWhenItCanWriteNeitherImagesNorItsLog) {
    {
        const ScopedSetting settings[] = {{u"SorvaneImageDir", belowAFile()}, {u"ErrorLogFile", belowAFile()}};
        Visit visit = page().open(u"hostile");
        if (Failed(visit.result())) ExpectErrorPage(visit);
        EXPECT_THAT(visit.body(), Not(HasSubstr(".png")));
        visit.viewState() = "damaged";
        if (page().hasForm()) ExpectErrorPage(visit.post(""));
    }
    tour();
}

TEST_P(EveryControl, ShowsAndLogsNoPassword) {
    const ScopedSetting settings[] = {{u"LockedPassword", FromUtf8(kPassword)},
                                      {u"ErrorLogFile", JoinPath(folder_.path(), u"log")},
                                      {u"ErrorInfo", u"long"}};
    const std::string mistyped = kPassword + std::string("-mistyped");
    std::string shown;
    const auto read = [&](const Visit& visit) {
        shown += visit.body() + visit.error();
        for (const auto& [name, value] : visit.exchange().headers()) shown += value;
    };

    // The password comes in the address, and the page hands it to the control.
    const auto openWith = [&](const std::string& password) {
        const std::string query =
            EncodeForm({{"name", "Id"},
                        {"databaselogoninfo", "user-S.D=ann;password-S.D=" + password},
                        {"promptinfo", R"(promptString-Ids="r1";promptDateTime-Days="2025:01:01T00:00:00Z")"}});
        const auto script = [this, query] {
            const auto control = page().makeControl(u"locked");
            ApplySmartTag(*control, query);
            return control;
        };
        return Visit(script, {.userAgent = page().userAgent, .query = query});
    };
    read(openWith(mistyped));
    std::vector<Visit> visits{openWith(kPassword)};

    // Or the visitor types it.
    if (page().showsData && page().hasForm()) {
        Visit& visit = visits.emplace_back(page().open(u"locked"));
        read(visit.post("srprompt=logon", LockedLogon(mistyped)));
        EXPECT_THAT(visit.body(), HasSubstr("Password-")) << visit.error();
        read(visit.post("srprompt=logon", LockedLogon(kPassword)));
        visit.post("srprompt=param", LockedParameters());
    }
    for (Visit& visit : visits) {
        read(visit);
        EXPECT_EQ(visit.result(), S_OK) << visit.error();
        EXPECT_THAT(visit.body(), Not(testing::AnyOf(HasSubstr("srprompt"), HasSubstr("not supported"))));
        for (const std::string& event : page().tour) read(visit.fire(event));
    }

    RemoveFile(JoinPath(folder_.path(), u"hostile.csv"));
    if (page().showsData) {
        for (Visit& visit : visits) {
            read(visit.fire("srprompt=param", LockedParameters()));
            EXPECT_THAT(visit.body(), HasSubstr("hostile.csv"));
        }
        std::string log = folder_.read(u"log");
        std::erase(log, '\0');
        EXPECT_THAT(log, HasSubstr("hostile.csv"));
        shown += log;
    }
    EXPECT_EQ(shown.find(kPassword), std::string::npos);
}

// A sink may have the control answer another request while it handles one, and the one goes on as though it had not:
// the same page, and a view state that leads on to the same page. The other request carries the state of a visit that
// has been everywhere, and is asked for in every step of the tour.
TEST_P(EveryControl, AnswersAsIfASinkHadNotAskedForAnotherRequestMeanwhile) {
    const std::vector<std::string>& tour = page().tour;
    if (!page().hasForm() || tour.empty()) GTEST_SKIP() << "no request follows another";
    // The grid has no events; the plain control fires its only one when the page names the report.
    if (!page().firesEventsInRequests) GTEST_SKIP() << "no sink can ask for a request inside one";
    Visit elsewhere = page().open(u"hostile");
    for (const std::string& event : tour) elsewhere.post(event);
    const std::string otherForm = EventForm("SorvaneViewer", tour.back(), elsewhere.viewState());

    size_t asked = 0;
    for (size_t step = 0; step < tour.size(); ++step) {
        const std::string& next = tour[(step + 1) % tour.size()];
        Visit alone = page().open(u"hostile");
        for (size_t before = 0; before <= step; ++before) alone.post(tour[before]);
        const std::string expected = ComparablePage(alone.body());
        const std::string expectedNext = ComparablePage(alone.post(next).body());

        // At the first event of the request, whichever the control fires.
        bool asking = false;
        const auto withSink = [&] {
            const auto control = page().makeControl(u"hostile");
            ComPtr<IEnumConnectionPoints> points;
            CheckHR(Query<IConnectionPointContainer>(control)->EnumConnectionPoints(points.put()));
            for (ComPtr<IConnectionPoint> point; points->Next(1, point.put(), nullptr) == S_OK;) {
                GUID events{};
                CheckHR(point->GetConnectionInterface(&events));
                Listen(*control, events, [&, control = control.get()](DISPID, DispatchCall&) {
                    if (!std::exchange(asking, false)) return;
                    ++asked;
                    const Exchange other({.userAgent = page().userAgent, .form = otherForm});
                    EXPECT_EQ(control->ProcessHttpRequest(other.request(), other.response(), other.sessionArgument()),
                              S_OK);
                });
            }
            return control;
        };
        Visit visit(withSink, {.userAgent = page().userAgent});
        for (size_t before = 0; before < step; ++before) visit.post(tour[before]);
        asking = true;
        visit.post(tour[step]);
        SCOPED_TRACE(tour[step]);
        EXPECT_EQ(ComparablePage(visit.body()), expected);
        EXPECT_EQ(ComparablePage(visit.post(next).body()), expectedNext);
    }
    EXPECT_EQ(asked, tour.size());
}

std::vector<const ControlPage*> AllPages() {
    std::vector<const ControlPage*> pages;
    for (const ControlPage& page : ControlPages()) pages.push_back(&page);
    return pages;
}

INSTANTIATE_TEST_SUITE_P(, EveryControl, testing::ValuesIn(AllPages()),
                         [](const auto& given) { return given.param->name; });

}  // namespace
}  // namespace orvelline::test
