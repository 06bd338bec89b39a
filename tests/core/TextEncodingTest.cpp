#include "core/Cp1252.h"
#include "core/Text.h"
#include "core/TextFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp1252, MapsTheWindowsCharacters) {
    EXPECT_EQ(Utf8FromCp1252("\x80 \xE9\x9F"), "\u20AC \u00E9\u0178");
    EXPECT_EQ(Cp1252FromUtf8("\u20AC \u00E9\u0178"), "\x80 \xE9\x9F");
    EXPECT_EQ(Cp1252FromUtf8("\u4E2D"), "?");
    EXPECT_EQ(Cp1252FromUtf8("a\xFF"
                             "b"),
              "a?b"); // broken UTF-8
}

TEST(Cp1252, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(Cp1252FromUtf8(Utf8FromCp1252(all)), all);
}

TEST(LowerText, LowersEveryWindowsLetterAndKeepsBytePositions) {
    struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"MOUNTS 1840", "mounts 1840"},
        {"\u00C9T\u00C9 \u00DE\u00D7", "\u00E9t\u00E9 \u00FE\u00D7"}, // × has no lower case
        {"\u0160\u0152\u017D\u0178", "\u0161\u0153\u017E\u00FF"},
        {"\u20ACA\u4E2DB", "\u20ACa\u4E2Db"}, // letters after longer characters
        {"\u00E9\u00FF", "\u00E9\u00FF"},
        {"A\xC3", "a\xC3"}, // a cut-off character at the end
    };
    for (const auto& c : cases) {
        const std::string lowered = LowerText(c.in);
        EXPECT_EQ(lowered, c.out) << c.in;
        EXPECT_EQ(lowered.size(), std::string(c.in).size()) << c.in;
    }
}

// Files keep Windows-1252 for every text it can hold; a text beyond it is
// written as UTF-8 instead of losing its characters to '?'.
TEST(FileText, Windows1252WhereItFitsUtf8BeyondIt) {
    struct Case {
        const char* text;
        const char* bytes;
    } cases[] = {
        {"plain", "plain"},
        {"\u00DCnited \u20AC", "\xDCnited \x80"},
        {"/home/ivan/\u041C\u0430\u0440\u043A\u0438/a.mxa",
         "/home/ivan/\u041C\u0430\u0440\u043A\u0438/a.mxa"},
        {"\u00C9 \u4E2D", "\u00C9 \u4E2D"}, // one character beyond makes the whole text UTF-8
        {"\u00C3\u00A9", "\u00C3\u00A9"},   // its Windows-1252 bytes C3 A9 would read as UTF-8
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileText(c.text), c.bytes) << c.text;
        EXPECT_EQ(TextFromFile(FileText(c.text)), c.text) << c.text;
    }
}

TEST(FileText, ReadsUtf8OnlyWhenTheBytesAreValidMultiByteUtf8) {
    struct Case {
        const char* bytes;
        const char* text;
    } cases[] = {
        {"caf\xC3\xA9", "caf\u00E9"},           // UTF-8
        {"caf\xE9", "caf\u00E9"},               // Windows-1252
        {"\xC3\xA9\xFF", "\u00C3\u00A9\u00FF"}, // not valid UTF-8 as a whole
        {"\xC0\xAF", "\u00C0\u00AF"},           // an overlong form is no UTF-8
        {"\xED\xA0\x80", "\u00ED\u00A0\u20AC"}, // nor is a surrogate
        {"abc", "abc"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextFromFile(c.bytes), c.text) << c.bytes;
}

TEST(FileText, ACutNeverSplitsACharacter) {
    EXPECT_EQ(FileText("\u00E9\u00E9\u00E9", 2), "\xE9\xE9");
    EXPECT_EQ(FileText("a\u041C\u0430", 4),
              "a\u041C"); // the fourth byte would split the last letter
    EXPECT_EQ(FileText("a\u041C\u0430", 5), "a\u041C\u0430");
}

TEST(TextFile, WritesCrLfWindows1252AndReadsEitherLineEnd) {
    TempDir dir;
    ASSERT_TRUE(WriteTextLines(dir.file("a.txt"), {"Timbres \u00E0 1\u20AC", "", "x"}));
    EXPECT_EQ(*ReadFileBytes(dir.file("a.txt")), "Timbres \xE0 1\x80\r\n\r\nx\r\n");
    EXPECT_EQ(*ReadTextLines(dir.file("a.txt")),
              (std::vector<std::string>{"Timbres \u00E0 1\u20AC", "", "x"}));
    EXPECT_EQ(SplitTextLines("a\nb\r\nc"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_FALSE(ReadTextLines(dir.file("missing.txt")).has_value());
}

TEST(TextFile, ReadsWholeFilesOfAnySizeAndNothingElse) {
    TempDir dir;
    const std::string big(200000, 'x');
    ASSERT_TRUE(WriteFileBytes(dir.file("big"), big));
    ASSERT_TRUE(WriteFileBytes(dir.file("empty"), ""));
    EXPECT_EQ(ReadFileBytes(dir.file("big")), big);
    EXPECT_EQ(ReadFileBytes(dir.file("empty")), "");
    // A file whose size says nothing of its content is read to its end.
    const auto status = ReadFileBytes("/proc/self/status");
    ASSERT_TRUE(status.has_value());
    EXPECT_NE(status->find("Name:"), std::string::npos);
    EXPECT_FALSE(ReadFileBytes(dir.file("missing")).has_value());
    EXPECT_FALSE(ReadFileBytes(dir.path()).has_value());
}

} // namespace
