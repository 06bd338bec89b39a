/*
 * Tests reading the common sizes file, where a bracketed header names a shape group and each line
 * below it holds a name, a width and a height separated by commas. ReadSizes writes the text to a
 * temporary file and returns the success flag with the filled settings, so each test only states
 * the text and checks the results. SizeCount holds one count per shape class, and the SizeName,
 * SizeWidth and SizeHeight tables are indexed as [entry][shape class].
 */
#include "config/CommonSizes.h"

#include "core/TextFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

struct SizesRead {
    bool ok;
    str_ini settings;
};

// EXPECT_TRUE rather than ASSERT_TRUE is used because an ASSERT cannot appear in a function
// returning a value; a failed write is still reported.
SizesRead ReadSizes(const std::string& text) {
    TempDir dir;
    EXPECT_TRUE(WriteFileBytes(dir.file(SizesFileName), text));
    SizesRead r;
    r.ok = ReadCommonSizes(dir.file(SizesFileName), r.settings);
    return r;
}

TEST(CommonSizes, ReadsGroupsOfNamedSizes) {
    // Lines before the first header, lines starting with //, and blank lines are skipped. Headers
    // match in any case, names and numbers are trimmed of spaces and tabs, and LF-only line ends
    // work like CR LF.
    const auto r = ReadSizes("Before any header, 20, 20\r\n"
                             "[RECTANGLES]\r\n"
                             "// a comment, 1, 1\r\n"
                             "\r\n"
                             "  Machin definitive ,  21 , 24.5  \r\n"
                             "\tLarge, 50, 40\r\n"
                             "[circles]\r\n"
                             "Round, 30, 30\r\n"
                             "[Triangles]\n"
                             "Cape triangular, 39, 21\n");
    ASSERT_TRUE(r.ok);
    const auto& s = r.settings;
    // Class order is rectangles, diamonds, triangles, circles: the two rectangle entries give
    // count 2, "Round" under circles lands in column 3 and the triangle in column 2.
    EXPECT_EQ(s.SizeCount, (PerShape<std::int32_t>{2, 0, 1, 1}));
    EXPECT_EQ(s.SizeName[0][0], "Machin definitive");
    EXPECT_DOUBLE_EQ(s.SizeWidth[0][0], 21);
    EXPECT_DOUBLE_EQ(s.SizeHeight[0][0], 24.5);
    EXPECT_EQ(s.SizeName[1][0], "Large");
    EXPECT_EQ(s.SizeName[0][3], "Round");
    EXPECT_EQ(s.SizeName[0][2], "Cape triangular");
    EXPECT_DOUBLE_EQ(s.SizeHeight[0][2], 21);
}

TEST(CommonSizes, BadEntriesMakeTheFileCorrupt) {
    struct Case {
        const char* entry;
        bool ok;
        double width; // what is stored for the entry
    } cases[] = {
        {"Edge, 5, 500", true, 5},       {"Small, 4.5, 20", false, 0}, // below 5 mm: not stored
        {"Huge, 500.01, 20", false, 0},  {"Unit, 30mm, 40", false, 0}, // a unit makes it no number
        {"Comma, 30,5, 40", true, 30},                                 // the fields are 30 and 5
        {"Negative, -30, 40", false, 0}, {"No height, 30,", false, 0},
        {", 30, 40", false, 0},          {"Name only", false, 0},
    };
    // Each entry is read on its own under [RECTANGLES]. A width of 5 passes as the lower bound,
    // while 4.5 and 500.01 fall outside and make the file corrupt. "30,5, 40" splits on every
    // comma, so the width is 30 and the extra field is no error.
    for (const auto& c : cases) {
        const auto r = ReadSizes(std::string("[RECTANGLES]\r\n") + c.entry + "\r\n");
        EXPECT_EQ(r.ok, c.ok) << c.entry;
        EXPECT_DOUBLE_EQ(r.settings.SizeWidth[0][0], c.width) << c.entry;
    }
    // A rejected entry keeps its name and height; only the out-of-range width stays at zero.
    const auto small = ReadSizes("[RECTANGLES]\r\nSmall, 4.5, 20\r\n");
    EXPECT_EQ(small.settings.SizeName[0][0], "Small");
    EXPECT_DOUBLE_EQ(small.settings.SizeHeight[0][0], 20);
}

TEST(CommonSizes, TheThirtyFirstEntryOfAGroupEndsTheReading) {
    std::string text = "[DIAMONDS]\r\n";
    // Thirty-one diamond entries D1 to D31 with widths 11 to 41.
    for (int i = 1; i <= 31; ++i)
        text += "D" + std::to_string(i) + ", " + std::to_string(10 + i) + ", 20\r\n";
    text += "[CIRCLES]\r\nNever read, 30, 30\r\nBroken line\r\n";
    const auto r = ReadSizes(text);
    EXPECT_TRUE(r.ok); // the broken line after it is never seen
    // The count stops at 30, yet the thirty-first entry is stored in slot 30 before reading ends.
    EXPECT_EQ(r.settings.SizeCount[1], 30);
    EXPECT_EQ(r.settings.SizeName[30][1], "D31");
    EXPECT_DOUBLE_EQ(r.settings.SizeWidth[30][1], 41);
    // Reading ended at D31, so the later [CIRCLES] group stays empty.
    EXPECT_EQ(r.settings.SizeCount[3], 0);
    EXPECT_EQ(r.settings.SizeName[0][3], "");
}

TEST(CommonSizes, ARepeatedHeaderCountsNoMoreThanItFills) {
    std::string group = "[RECTANGLES]\r\n";
    for (int i = 0; i < 20; ++i)
        group += "R, 20, 20\r\n";
    // The same header twice, each time with twenty entries, leaves a count of 20, not 40.
    const auto r = ReadSizes(group + group);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.settings.SizeCount[0], 20);
}

TEST(CommonSizes, MissingFileFails) {
    TempDir dir;
    str_ini s;
    EXPECT_FALSE(ReadCommonSizes(dir.file(SizesFileName), s));
    // A directory path fails as well, because it cannot be read as a file.
    EXPECT_FALSE(ReadCommonSizes(dir.path(), s));
}

} // namespace
