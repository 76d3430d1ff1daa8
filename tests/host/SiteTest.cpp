/*
 * Asks a Site for paths in a scratch folder and checks what it serves, what it refuses and what it
 * keeps between requests. Each test writes its pages first and then calls get, which passes the
 * request straight to the site without a network. A line that the site logs fails the test.
 */
#include <filesystem>
#include <future>

#include "harness/Expect.h"
#include "harness/Servers.h"
#include "host/Site.h"

namespace orvelline::host {
namespace {

class Sites : public testing::Test {
protected:
    ResponseData get(std::string path, std::string cookie = {}) {
        return site_.answer({.path = std::move(path), .headers = {{"Cookie", std::move(cookie)}}});
    }

    // The order of these members matters: root_ is taken from pages_, and site_ is built on root_.
    test::ScratchFolder pages_;
    const std::string root_ = ToNarrow(pages_.path());
    Site site_{Folder(root_), Folder(ToNarrow(test::ProjectPath(u"web"))), [](auto& line) { ADD_FAILURE() << line; }};
};

TEST_F(Sites, ServeNeitherSourceNorWhatLiesOutside) {
    const test::ScratchFolder outside;
    const std::string secret = ToNarrow(outside.write(u"secret.txt", "secret"));
    for (const StringView name : {u"a.ASP", u"a.asp~", u"a.inc", u"global.asa", u".hidden.txt"}) {
        pages_.write(name, "<% /* secret */ %>");
    }
    std::filesystem::create_symlink(secret, root_ + "/out.txt");
    std::filesystem::create_symlink(root_ + "/a.ASP", root_ + "/alias.txt");

    // The page holds only a comment, so running it writes nothing, while its source would show the
    // word. A link with another extension must not turn the page into plain text.
    for (const char* path : {"/a.ASP", "/alias.txt"}) EXPECT_EQ(get(path).body, "") << path;
    for (const char* path : {"/a.asp~", "/a.inc", "/global.asa", "/.hidden.txt", "/out.txt", "/a.ASP/", "/"}) {
        EXPECT_EQ(get(path).status, 404) << path;
    }
    EXPECT_EQ(get("/../.." + secret).status, 404);
}

TEST_F(Sites, ServeFoldersAndTheViewersFiles) {
    std::filesystem::create_directory(root_ + "/in");
    pages_.write(u"in/index.asp", "<%= Request.ServerVariables('URL') %>");
    EXPECT_EQ(get("/in/").body, "/in/index.asp");
    // The redirect is the answer's only header.
    EXPECT_THAT(get("/in").headers, testing::ElementsAre(testing::Pair("Location", "/in/")));
    EXPECT_EQ(get("//in").status, 404) << "its redirect would lead to another site";
    EXPECT_EQ(get("/sorvanereportviewers/css/help.css").contentType, "text/css; charset=utf-8");
}

TEST_F(Sites, NoticeAnEditedPageAndKeepNothingBetweenRequests) {
    // The page sets a global and a property that all objects inherit. Either would change the
    // second answer if script state outlived a request.
    pages_.write(u"a.asp", "<%= typeof left + typeof {}.left %><% left = Object.prototype.left = 1 %>");
    for (int i = 0; i < 2; ++i) EXPECT_EQ(get("/a.asp").body, "undefinedundefined");
    pages_.write(u"a.asp", "edited");
    EXPECT_EQ(get("/a.asp").body, "edited");
}

TEST_F(Sites, LetThreadsOfOneSessionTakeTurns) {
    // The loop between reading and writing the count gives other threads time to read the same
    // value, so a count would be lost if they did not take turns.
    pages_.write(u"a.asp",
                 "<% var n = Session('n') || 0; for (var i = 0; i < 2000; i++); %><%= Session('n') = n + 1 %>");
    const std::string cookie = "other=1; " + get("/a.asp").headers.at(0).second;
    const auto browse = [&] {
        for (int i = 0; i < 10; ++i) get("/a.asp", cookie);
    };
    std::future<void> visitors[4];
    for (auto& visitor : visitors) visitor = std::async(std::launch::async, browse);
    for (auto& visitor : visitors) visitor.get();
    // One first visit, 4 threads with 10 visits each, and this one: 1 + 40 + 1 = 42.
    EXPECT_EQ(get("/a.asp", cookie).body, "42");
}

}  // namespace
}  // namespace orvelline::host
