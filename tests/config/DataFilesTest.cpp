/*
 * Tests ReadDataFiles, which reads the border style file and the common sizes file from one
 * directory, and checks the data files shipped with the program. The error tests record user
 * messages and termination requests through ScriptedUserPort. The shipped-file tests load the real
 * files through DataPath and check each style with the two well-formedness helpers below. They
 * also check every shape group's count and the header of the missing-picture bitmap.
 */
#include "config/DataFiles.h"

#include "config/BorderStyles.h"
#include "config/CommonSizes.h"
#include "core/BorderWidth.h"
#include "core/TextFile.h"
#include "support/ScriptedUserPort.h"
#include "support/TempDir.h"

#include <cctype>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>

namespace {

const char* const Corrupt = "The INI file or the sizes file for Mountrix is corrupt.";

TEST(DataFiles, AMissingStyleFileIsReportedAndTheSizesAreStillRead) {
    ScriptedUserPort port;
    TempDir dir;
    ASSERT_TRUE(WriteFileBytes(dir.file(SizesFileName), "[CIRCLES]\r\nRound, 30, 30\r\n"));
    str_ini s;
    // The missing style file gives its own message, then the general corrupt message and one
    // termination, yet the sizes file is still read: the circle count is 1.
    EXPECT_FALSE(ReadDataFiles(dir.path(), s));
    const auto borders = (std::filesystem::path(dir.path()) / BordersFileName).string();
    EXPECT_EQ(port.messages,
              (std::vector<std::string>{"Unable to find file " + borders + ".", Corrupt}));
    EXPECT_EQ(port.terminations, 1);
    EXPECT_EQ(s.SizeCount[3], 1);
}

TEST(DataFiles, ABadSizesFileEndsTheStart) {
    // Two cases: a sizes file with a width below 5, and no sizes file at all, where the null
    // pointer skips writing it. Both give only the corrupt message.
    for (const char* sizes : {"[CIRCLES]\r\nTiny, 3, 3\r\n", static_cast<const char*>(nullptr)}) {
        ScriptedUserPort port;
        TempDir dir;
        ASSERT_TRUE(WriteFileBytes(dir.file(BordersFileName), "[LineStyles]\r\nTotal=1\r\n"));
        if (sizes) {
            ASSERT_TRUE(WriteFileBytes(dir.file(SizesFileName), sizes));
        }
        str_ini s;
        EXPECT_FALSE(ReadDataFiles(dir.path(), s));
        EXPECT_EQ(port.messages, std::vector<std::string>{Corrupt});
        EXPECT_EQ(port.terminations, 1);
    }
}

// Every command of a decorative corner: a letter, two-digit numbers (three
// for bars, four for blocks) and a separator.
bool WellFormedCorner(const std::string& code, std::set<char>& commands) {
    // "R" alone is the plain corner and needs no commands.
    if (code == "R") return true;
    size_t i = 0;
    while (i < code.size()) {
        const char c = code[i];
        const size_t numbers = (c == 'H' || c == 'V') ? 3 : (c == 'X' || c == 'Y') ? 4 : 0;
        // The >= check demands at least one character after the digits. For example "H000001," has
        // eight characters: i=0 with three numbers needs 7 < 8, then i moves by 2+6 to 8 and the
        // loop ends. The separator character itself is not checked.
        if (numbers == 0 || i + 1 + 2 * numbers >= code.size()) return false;
        for (size_t k = i + 1; k < i + 1 + 2 * numbers; ++k)
            if (!std::isdigit(static_cast<unsigned char>(code[k]))) return false;
        commands.insert(c);
        i += 2 + 2 * numbers;
    }
    return true;
}

bool WellFormedEdge(const std::string& code) {
    // An edge is a run of three-character bands, each S or B with a positive unit count read by
    // BandUnitsAt at that position; "S02B04S02" is three bands.
    if (code.empty() || code.size() % 3 != 0) return false;
    for (size_t i = 0; i < code.size(); i += 3)
        if ((code[i] != 'S' && code[i] != 'B') || BandUnitsAt(code, i) <= 0) return false;
    return true;
}

TEST(ShippedDataFiles, ReadCleanly) {
    ScriptedUserPort port;
    str_ini s;
    ASSERT_TRUE(ReadDataFiles(DataPath(""), s));
    EXPECT_TRUE(port.messages.empty());

    // Each family pairs its count with a reference to its table, so one loop checks all three
    // lists.
    const struct {
        std::int32_t count;
        const StyleTable& styles;
        bool page;
    } families[] = {{s.PageBorderCount, s.PageBorderStyles, true},
                    {s.ObjectBorderCount, s.ObjectBorderStyles, false},
                    {s.LineStyleCount, s.LineStyles, false}};
    std::set<char> cornerCommands;
    int decorated = 0;
    for (const auto& family : families) {
        EXPECT_GE(family.count, 10);
        std::set<std::string> names;
        for (int i = 0; i < family.count; ++i) {
            const auto& style = family.styles[i];
            EXPECT_TRUE(WellFormedEdge(style.Edge)) << style.Edge;
            EXPECT_TRUE(WellFormedCorner(style.Corner, cornerCommands)) << style.Corner;
            // Every shipped style has its own Name key, so the "Unknown" default never appears,
            // and the set catches names repeated within a family.
            EXPECT_NE(style.Name, "Unknown");
            EXPECT_TRUE(names.insert(style.Name).second) << style.Name;
            decorated += style.Corner != "R";
            // Page styles fit the standard 5 mm border even at weight 4,
            // where every unit is drawn six times.
            if (family.page) {
                EXPECT_LE(BorderWidthOf(style.Edge) * 6, 5.0) << style.Edge;
            }
        }
    }
    // The first style of both border lists is B01.
    EXPECT_EQ(s.PageBorderStyles[0].Edge, "B01");
    EXPECT_EQ(s.ObjectBorderStyles[0].Edge, "B01");
    EXPECT_NE(s.LineStyles[0].Edge, "B01"); // new lines use style 0 and must show
    EXPECT_GE(decorated, 2);
    // Between them, the shipped corners use all four corner commands.
    EXPECT_EQ(cornerCommands, (std::set<char>{'H', 'V', 'X', 'Y'}));

    for (int c = 0; c < ShapeClassCount; ++c) {
        // Each shape class has more than five sizes and at most thirty, the most one group holds.
        EXPECT_GT(s.SizeCount[c], 5) << c;
        EXPECT_LE(s.SizeCount[c], 30) << c;
    }
}

TEST(ShippedDataFiles, MissingPictureIsA24BitBitmap) {
    const auto bytes = ReadFileBytes(DataPath("MISSING.BMP"));
    ASSERT_TRUE(bytes);
    // 54 bytes covers the BMP file header and the info header that follows it.
    ASSERT_GE(bytes->size(), 54u);
    auto le32 = [&](size_t at) {
        std::uint32_t v;
        std::memcpy(&v, bytes->data() + at, 4);
        return v;
    };
    EXPECT_EQ(bytes->substr(0, 2), "BM");
    // Offset 2 holds the file size, offsets 18 and 22 the width and height in pixels, and offset
    // 28 the bits per pixel.
    EXPECT_EQ(le32(2), bytes->size());
    EXPECT_EQ(le32(18), 96u);
    EXPECT_EQ(le32(22), 72u);
    EXPECT_EQ(static_cast<unsigned char>((*bytes)[28]), 24);
}

} // namespace
