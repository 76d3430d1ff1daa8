#include <filesystem>
#include <future>

#include "FailingSystemCalls.h"
#include "contracts/ControlClasses.h"
#include "contracts/ImageServices.h"
#include "controls/device/RepeatingTask.h"
#include "harness/Exchange.h"
#include "harness/Expect.h"
#include "harness/Servers.h"
#include "platform/Files.h"
#include "platform/ModuleLock.h"
#include "support/ComCall.h"

namespace orvelline::test {
namespace {

using namespace std::chrono_literals;

String NewImageName() {
    GUID id{};
    CheckHR(CoCreateGuid(&id));
    return ToString(id) + u".png";
}

bool Exists(StringView path) { return StatFile(path).has_value(); }

template <class Condition>
bool ComesTrue(Condition holds) {
    for (int tries = 0; tries < 6000 && !holds(); ++tries) std::this_thread::sleep_for(10ms);
    return holds();
}

struct Fetch : Exchange {
    explicit Fetch(StringView name)
        : Exchange({.query = EncodeForm({{"dynamicimage", ToUtf8(name)}})}),
          result(Create(coclass::SorvaneImageHandler)->HandleImage(request(), response())) {}

    HRESULT result;
};

class Images : public testing::Test {
protected:
    String writeOld(StringView name) const {
        String path = folder_.write(name, "old");
        std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - 1h);
        return path;
    }

    const ScratchFolder folder_;
    const ScopedSetting setting_{u"SorvaneImageDir", folder_.path()};
};

using ImageHandler = Images;
using ImageCleanerThreads = Images;

TEST_F(ImageHandler, ServesAnImageOnce) {
    const std::string bytes("\x89PNG\0\xFF", 6);
    const String path = folder_.write(u"a.b.png", bytes);
    const Fetch first(u"a.b.png");
    EXPECT_EQ(first.result, S_OK);
    EXPECT_EQ(first.contentType(), "image/png");
    EXPECT_EQ(first.body(), bytes);
    EXPECT_FALSE(Exists(path));
    EXPECT_EQ(Fetch(u"a.b.png").result, E_ACCESSDENIED);
}

TEST_F(ImageHandler, PassesOverANameThatIsNoImageOfItsFolder) {
    const ScopedSetting inner(u"SorvaneImageDir", JoinPath(folder_.path(), u"inner"));
    EXPECT_EQ(Fetch(u"absent.png").result, E_ACCESSDENIED);
    folder_.write(u"outside.png", "secret");
    for (const StringView name : {u"inner/a.PNG", u"inner/a.txt"}) folder_.write(name, "secret");

    const String names[] = {u"",      u"../outside.png", u"..\\outside.png",        u"a.PNG",
                            u"a.txt", u"a.txt:x.png",    String(u"a.txt\0.png", 10)};
    for (const String& name : names) {
        const Fetch fetch(name);
        EXPECT_EQ(fetch.result, S_OK) << ToUtf8(name);
        EXPECT_EQ(fetch.contentType() + fetch.body(), "") << ToUtf8(name);
    }
}

TEST_F(ImageHandler, TouchesOnlyOurOwnImagesInTheTemporaryPath) {
    const ScopedSetting none(u"SorvaneImageDir", std::nullopt);
    for (const bool isOurs : {true, false}) {
        const String name = (isOurs ? u"" : u"x") + NewImageName();
        const String path = JoinPath(TemporaryPath(), name);
        CheckHR(WriteNewFile(path, "image"));
        EXPECT_EQ(Fetch(name).result, isOurs ? S_OK : E_ACCESSDENIED);
        EXPECT_EQ(Succeeded(RemoveFile(path)), !isOurs);
    }
}

TEST_F(ImageCleanerThreads, NeitherItNorTheHandlerLooksElsewhereWhenTheFolderCannotBeMade) {
    const ScopedSetting impossible(u"SorvaneImageDir", JoinPath(folder_.write(u"file", ""), u"below"));
    const String name = NewImageName();
    const String path = JoinPath(TemporaryPath(), name);
    CheckHR(WriteNewFile(path, "image"));
    std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - 48h);

    EXPECT_EQ(Fetch(name).result, E_ACCESSDENIED);
    const auto cleaner = Create(coclass::SorvaneImageCleaner);
    EXPECT_EQ(cleaner->Start(-1, 24 * 3'600'000), S_OK);
    EXPECT_EQ(cleaner->Stop(), S_OK);
    EXPECT_EQ(RemoveFile(path), S_OK);
}

TEST_F(ImageCleanerThreads, DeletesOnlyOldImagesAndKeepsItsValuesUntilItIsStopped) {
    const String old = writeOld(NewImageName());
    const String fresh = folder_.write(NewImageName(), "fresh");
    const String foreign[] = {writeOld(u"{short}.png"), writeOld(String(38, u'a') + u".png"),
                              writeOld(NewImageName().substr(0, 38) + u".gif")};
    const auto cleaner = Create(coclass::SorvaneImageCleaner);
    EXPECT_EQ(cleaner->Stop(), S_OK);

    // A worker scans once however soon it is stopped.
    EXPECT_EQ(cleaner->Start(-1, 2 * 3'600'000), S_OK);
    EXPECT_EQ(cleaner->Start(1, 0), S_OK);
    EXPECT_EQ(cleaner->Stop(), S_OK);
    EXPECT_TRUE(Exists(old));

    EXPECT_EQ(cleaner->Start(1, 1'800'000), S_OK);
    EXPECT_TRUE(ComesTrue([&] { return !Exists(old); }));
    const String later = writeOld(NewImageName());
    EXPECT_TRUE(ComesTrue([&] { return !Exists(later); }));
    EXPECT_EQ(cleaner->Stop(), S_OK);
    EXPECT_TRUE(Exists(fresh));
    for (const String& path : foreign) EXPECT_TRUE(Exists(path)) << ToUtf8(path);
}

TEST(RepeatingTaskThreads, ATaskThatOutlivesItsStopKeepsTheModuleLoadedUntilItEnds) {
    const int32_t locks = ModuleLock::Count();
    std::promise<void> release;
    {
        RepeatingTask task([released = release.get_future().share()] { released.wait(); }, 0ms, 1ms);
        EXPECT_FALSE(task.stop());
    }
    EXPECT_EQ(ModuleLock::Count(), locks + 1);
    release.set_value();
    EXPECT_TRUE(ComesTrue([&] { return ModuleLock::Count() == locks; }));
}

#ifndef _WIN32

TEST_F(ImageHandler, FollowsNoLink) {
    std::filesystem::create_symlink(folder_.write(u"secret.txt", "secret"), JoinPath(folder_.path(), u"link.png"));
    EXPECT_EQ(Fetch(u"link.png").result, E_ACCESSDENIED);
}

TEST_F(ImageHandler, SendsNothingAndKeepsTheFileWhenItCannotBeRead) {
    const String path = folder_.write(u"a.png", "image");
    WithFailingSystemCalls({SYS_read}, EIO, [] {
        const Fetch fetch(u"a.png");
        EXPECT_EQ(fetch.result, E_FAIL);
        EXPECT_EQ(fetch.contentType() + fetch.body(), "");
    });
    EXPECT_TRUE(Exists(path));
}

using ImageCleaner = Images;

TEST_F(ImageCleaner, SaysThatItCouldNotStartAndStartsTheNextTime) {
    const String old = writeOld(NewImageName());
    const auto cleaner = Create(coclass::SorvaneImageCleaner);
    WithFailingSystemCalls({SYS_clone, SYS_clone3}, EAGAIN, [&] { EXPECT_TRUE(Failed(cleaner->Start(-1, 0))); });
    EXPECT_TRUE(Exists(old));
    EXPECT_EQ(cleaner->Start(-1, 0), S_OK);
    EXPECT_EQ(cleaner->Stop(), S_OK);
    EXPECT_FALSE(Exists(old));
}

#endif

}  // namespace
}  // namespace orvelline::test
