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
    EXPECT_EQ(Cp1252FromUtf8("a\xFF" "b"), "a?b");  // broken UTF-8
}

TEST(Cp1252, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(Cp1252FromUtf8(Utf8FromCp1252(all)), all);
}

TEST(LowerText, LowersEveryWindowsLetterAndKeepsBytePositions) {
    struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"MOUNTS 1840", "mounts 1840"},
        {"\u00C9T\u00C9 \u00DE\u00D7", "\u00E9t\u00E9 \u00FE\u00D7"},  // × has no lower case
        {"\u0160\u0152\u017D\u0178", "\u0161\u0153\u017E\u00FF"},
        {"\u20ACA\u4E2DB", "\u20ACa\u4E2Db"},  // letters after longer characters
        {"\u00E9\u00FF", "\u00E9\u00FF"},
        {"A\xC3", "a\xC3"},  // a cut-off character at the end
    };
    for (const auto& c : cases) {
        const std::string lowered = LowerText(c.in);
        EXPECT_EQ(lowered, c.out) << c.in;
        EXPECT_EQ(lowered.size(), std::string(c.in).size()) << c.in;
    }
}

TEST(TextFile, WritesCrLfWindows1252AndReadsEitherLineEnd) {
    TempDir dir;
    ASSERT_TRUE(WriteTextLines(dir.file("a.txt"), {"Timbres \u00E0 1\u20AC", "", "x"}));
    EXPECT_EQ(*ReadFileBytes(dir.file("a.txt")), "Timbres \xE0 1\x80\r\n\r\nx\r\n");
    EXPECT_EQ(*ReadTextLines(dir.file("a.txt")), (std::vector<std::string>{"Timbres \u00E0 1\u20AC", "", "x"}));
    EXPECT_EQ(SplitTextLines("a\nb\r\nc"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_FALSE(ReadTextLines(dir.file("missing.txt")).has_value());
}

}  // namespace
