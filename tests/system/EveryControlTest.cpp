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

    // Gives the size of each response, which unlike its bytes owes nothing to chance or the clock.
    std::vector<size_t> tour() const {
        Visit visit = page().open(u"hostile");
        EXPECT_EQ(visit.result(), S_OK) << visit.error();
        std::vector<size_t> sizes{visit.body().size()};
        for (const std::string& event : page().tour) {
            EXPECT_EQ(visit.post(event).result(), S_OK) << event << '\n' << visit.error();
            sizes.push_back(visit.body().size());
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
    EXPECT_THAT(visit.body(), HasSubstr("exception.css"));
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
        ExpectErrorPage(visit.post(""));
    }
    tour();
}

TEST_P(EveryControl, ShowsAndLogsNoPassword) {
    if (!page().showsData) return;
    const ScopedSetting settings[] = {{u"LockedPassword", FromUtf8(kPassword)},
                                      {u"ErrorLogFile", JoinPath(folder_.path(), u"log")},
                                      {u"ErrorInfo", u"long"}};
    Visit visit = page().open(u"locked");
    std::string shown;
    const auto post = [&](const std::string& event, const FormFields& fields = {}) {
        shown += visit.post(event, fields).body() + visit.error();
        for (const auto& [name, value] : visit.exchange().headers()) shown += value;
    };
    const auto logOn = [&](const std::string& password) {
        const std::string target = "Simgsrcxonerroralert1D";
        post("srprompt=logon", {{"User-" + target, "ann"}, {"Password-" + target, password}});
    };
    const FormFields answers = {{"promptex-Ids0", "r1"}, {"promptex-Days1", "date(2025,1,1)"}};

    logOn(kPassword + std::string("-mistyped"));
    EXPECT_THAT(visit.body(), HasSubstr("Password-")) << visit.error();
    logOn(kPassword);
    post("srprompt=param", answers);
    EXPECT_EQ(visit.result(), S_OK) << visit.error();
    EXPECT_THAT(visit.body(), Not(HasSubstr("srprompt")));
    for (const std::string& event : page().tour) post(event);

    RemoveFile(JoinPath(folder_.path(), u"hostile.csv"));
    post("srprompt=param", answers);
    EXPECT_THAT(visit.body(), HasSubstr("hostile.csv"));

    std::string log = folder_.read(u"log");
    std::erase(log, '\0');
    EXPECT_THAT(log, HasSubstr("hostile.csv"));
    EXPECT_EQ((shown + log).find(kPassword), std::string::npos);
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
