#include "harness/Expect.h"
#include "harness/Servers.h"
#include "host/SettingsFile.h"
#include "platform/Registry.h"

namespace orvelline::host {
namespace {

// A value is what stands between the spaces and tabs of the line's layout, whatever other characters it holds. A line
// ends at LF, CR LF or a CR alone.
TEST(SettingsFile, KeepsEveryCharacterOfAValueButTheLayout) {
    const struct {
        const char* file;
        const char16_t* value;
    } cases[] = {
        {"# first\nP=pass\xC2\xA0\r\n", u"pass\u00A0"},
        {"P = \tpa\xEF\xBB\xBFss\t \n", u"pa\uFEFFss"},
        {"P=\xE3\x80\x80pass\xE3\x80\x80", u"\u3000pass\u3000"},
        {"\xEF\xBB\xBFP=pass", u"pass"},
        {"# first\n\xEF\xBB\xBFP=pass", u"unread"},
        {"P=", u""},
        {"# first\rQ=1\rP=pass\rR=2", u"pass"},
        {"Q=1\r\rP=pass\n\r\nR=2\r", u"pass"},
    };
    for (const auto& [file, value] : cases) {
        const test::ScratchFolder folder;
        const test::ScopedSetting before(u"P", u"unread");
        LoadSettings(ToUtf8(folder.write(u"settings", file)));
        EXPECT_EQ(ReadRegistryString(kViewerKey, u"P"), value) << file;
    }
}

}  // namespace
}  // namespace orvelline::host
