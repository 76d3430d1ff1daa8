/*
 * Checks text conversion, registry access, file handling and sealing by comparing exact results,
 * error codes included. The text and crypto tests keep no state, the registry tests share one key,
 * and the file tests each work in a folder that is made before and deleted after them. Two tests
 * use threads, to show that a write reaches another thread and that parallel appends neither mix
 * nor get lost.
 */
#include <filesystem>
#include <thread>

#include "../harness/Expect.h"
#include "platform/Crypto.h"
#include "platform/Files.h"
#include "platform/Registry.h"

namespace orvelline::test {
namespace {

using namespace std::literals;

TEST(Text, Utf8SurvivesARoundTripAndDamageIsMarked) {
    EXPECT_EQ(ToUtf8(u"aé€😀"), "aé€😀");
    EXPECT_EQ(FromUtf8("aé€😀"), u"aé€😀");
    // Each half of a split surrogate pair is replaced on its own, and the x between them stays.
    EXPECT_EQ(ToUtf8(u"\xD83Dx\xDE00"), "\uFFFDx\uFFFD");
    // The cut-off sequence of two bytes becomes one mark, not two, and doesn't swallow the x after
    // it.
    EXPECT_EQ(FromUtf8("\xE2\x82x"), u"\uFFFDx");
    // In turn: an overlong form of two bytes, one of three, an encoded surrogate, a code point
    // above U+10FFFF, a sequence that ends early and a continuation byte without a start.
    for (const char* bad : {"\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x82", "\x80"}) {
        EXPECT_FALSE(IsValidUtf8(bad));
    }
}

TEST(Text, CaseIsFoldedBeyondAscii) {
    // The multiplication sign sits among the accented capitals but has no small form, so a fixed
    // offset for that range would damage it. Ÿ is an exception too, as its small letter has the
    // lower code.
    EXPECT_EQ(FoldCase(u"AZ[ÄÞ×ŁłŸΩЁЯＡ"), u"az[äþ×łłÿωёяａ");
    EXPECT_FALSE(EqualsIgnoreCase(u"ab", u"abc"));
}

// Leading blanks and one sign are skipped, but a blank after the sign ends the number, so "- 1"
// gives 0. Text without digits gives 0 as well, and the caller can't tell it from a real zero.
TEST(Text, ParseLongStopsAtTheFirstNonDigitAndSaturates) {
    const std::pair<StringView, int32_t> cases[] = {{u" \t-12x3", -12},
                                                    {u"+7", 7},
                                                    {u"- 1", 0},
                                                    {u"", 0},
                                                    {u"2147483648", INT32_MAX},
                                                    {u"-99999999999999999999", INT32_MIN}};
    for (const auto& [text, number] : cases) EXPECT_EQ(ParseLong(text), number) << ToUtf8(text);
}

constexpr StringView kKey = u"Software\\Orvelline tests";

TEST(Registry, TellsAbsentFromEmptyAndNumbersFromOtherText) {
    const struct {
        std::optional<String> text;
        std::optional<uint32_t> number;
    } cases[] = {{u"4294967295", UINT32_MAX}, {u"4294967296"}, {u"12 "}, {u""}, {String(1000, u'é')}, {std::nullopt}};
    // Cases with only a text expect no number: 4294967296 is one more than 32 bits hold, and "12 "
    // has a trailing blank. The nullopt case comes last and removes the value, so nothing is left
    // behind.
    for (const auto& [text, number] : cases) {
        WriteRegistryString(kKey, u"Value", text);
        // Key and value name are read in another case than they were written, since registry names
        // ignore case.
        EXPECT_EQ(ReadRegistryString(FoldCase(kKey), u"VALUE"), text);
        EXPECT_EQ(ReadRegistryNumber(kKey, u"Value"), number);
    }
}

TEST(Registry, ThreadsSeeEveryWrite) {
    // The reader may miss counts in between and ends only when it sees 200, so a last write that
    // never became visible would show as a hang, not as a failed check.
    std::jthread reader([] {
        while (ReadRegistryNumber(kKey, u"Count") != 200U) std::this_thread::yield();
    });
    for (int count = 1; count <= 200; ++count) WriteRegistryString(kKey, u"Count", ToString(count));
    // The value may be removed only after the reader has ended; otherwise it could miss the 200
    // and spin forever.
    reader.join();
    WriteRegistryString(kKey, u"Count", std::nullopt);
}

class Files : public testing::Test {
protected:
    void SetUp() override {
        GUID id{};
        ASSERT_EQ(CoCreateGuid(&id), S_OK);
        // The new GUID in the name keeps tests that run at the same time out of each other's
        // folders.
        folder_ = JoinPath(TemporaryPath(), ToString(id));
        ASSERT_EQ(MakeDirectory(folder_), S_OK);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    String at(StringView name) const { return JoinPath(folder_, name); }

    String folder_;
    std::string bytes_;
};

TEST_F(Files, ANewFileReplacesNothingAndIsListedUntilRemoved) {
    // The sv suffix keeps the length, so the bytes after the NUL are written too. The CR LF shows
    // that line ends aren't translated.
    ASSERT_EQ(WriteNewFile(at(u"é€.png"), "a\0\r\n"sv), S_OK);
    // The second write fails and leaves the first content, as the read below confirms. Making a
    // directory that exists succeeds, by contrast.
    EXPECT_EQ(WriteNewFile(at(u"é€.png"), "other"), ResultFromWin32(80));
    EXPECT_EQ(MakeDirectory(at(u"inner")), S_OK);
    EXPECT_EQ(MakeDirectory(at(u"inner")), S_OK);
    EXPECT_EQ(ReadWholeFile(at(u"é€.png"), bytes_), S_OK);
    EXPECT_EQ(bytes_, "a\0\r\n"sv);

    const std::vector<DirectoryEntry> files = ListFiles(folder_);
    // The folder also holds the directory inner, so a count of one shows that directories aren't
    // listed.
    ASSERT_EQ(files.size(), 1U);
    EXPECT_EQ(files[0].name, u"é€.png");
    EXPECT_EQ(files[0].status, StatFile(at(u"é€.png")));
    // The file system's clock may differ a little from the system clock, so the time is only
    // checked roughly.
    EXPECT_LT(std::chrono::abs(files[0].status.modified - std::chrono::system_clock::now()), 10min);
    EXPECT_EQ(RemoveFile(at(u"é€.png")), S_OK);
    EXPECT_TRUE(ListFiles(folder_).empty());
}

TEST_F(Files, OnlyARegularFileUnderItsWholeNameIsRead) {
    ASSERT_EQ(WriteNewFile(at(u"secret"), "x"), S_OK);
    // The last path has a NUL inside. Passed on as a C string it would end there and open the
    // existing file secret, so it has to be refused by its whole length. A directory and a missing
    // file give the same error.
    for (const String& path : {folder_, at(u"none"), at(u"none/file"), at(u"secret\0.png"sv)}) {
        EXPECT_EQ(ReadWholeFile(path, bytes_), kFileNotFound) << ToUtf8(path);
        EXPECT_FALSE(StatFile(path));
    }
}

TEST_F(Files, ALinkCanBeRefusedAndIsNotListed) {
    std::error_code error;
    // The link is made before its target exists, so a system that refuses links skips the test
    // before a file is written.
    std::filesystem::create_symlink(at(u"secret"), at(u"link"), error);
    if (error) GTEST_SKIP() << "This system makes no links.";
    ASSERT_EQ(WriteNewFile(at(u"secret"), "x"), S_OK);
    EXPECT_EQ(ReadWholeFile(at(u"link"), bytes_), S_OK);
    EXPECT_EQ(ReadWholeFile(at(u"link"), bytes_, Links::Refuse), kFileNotFound);
    EXPECT_EQ(ListFiles(folder_).size(), 1U);
}

TEST_F(Files, ThreadsThatAppendWriteOnePreamble) {
    std::vector<std::jthread> writers(8);
    for (auto& writer : writers) {
        writer = std::jthread([&] { EXPECT_EQ(AppendToFile(at(u"log"), "x", "start "), S_OK); });
    }
    // Destroying the threads joins them, so all eight appends are finished before the file is
    // read. One "start " in the result means that only one of them found the file new.
    writers.clear();
    EXPECT_EQ(ReadWholeFile(at(u"log"), bytes_), S_OK);
    EXPECT_EQ(bytes_, "start xxxxxxxx");
}

// A round trip alone would also pass if sealing and opening shared a mistake. The vector also pins
// the layout: the nonce, then 16 bytes of ciphertext, then 16 of tag.
TEST(Crypto, OpensAPublishedVector) {
    // Test case 14 of the GCM paper: key, nonce and text are all zero.
    const std::string sealed = std::string(kSealNonceSize, '\0') +
                               "\xCE\xA7\x40\x3D\x4D\x60\x6B\x6E\x07\x4E\xC5\xD3\xBA\xF3\x9D\x18"
                               "\xD0\xD1\xC8\xA7\x99\x99\x6B\xF0\x26\x5B\x98\xB5\xD4\x8A\xB9\x19";
    EXPECT_EQ(Unseal({}, sealed, ""), std::string(16, '\0'));
}

TEST(Crypto, RefusesEveryAlteration) {
    const SealKey key{1, 2, 3};
    const std::string sealed = Seal(key, "logon", "v1");
    EXPECT_EQ(Unseal(key, sealed, "v1"), "logon");
    // Sealing the same text again gives other bytes, so callers can't compare sealed texts to find
    // equal contents.
    EXPECT_NE(Seal(key, "logon", "v1"), sealed);
    EXPECT_FALSE(Unseal(key, sealed, "v2"));
    EXPECT_FALSE(Unseal({}, sealed, "v1"));
    // Flips one bit in every byte, thus in the nonce, the ciphertext and the tag, and cuts the
    // text at every shorter length. Length 0 and lengths within the nonce must be refused as well.
    for (size_t at = 0; at < sealed.size(); ++at) {
        std::string altered = sealed;
        altered[at] ^= 1;
        EXPECT_FALSE(Unseal(key, altered, "v1")) << at;
        EXPECT_FALSE(Unseal(key, sealed.substr(0, at), "v1")) << at;
    }
}

}  // namespace
}  // namespace orvelline::test
