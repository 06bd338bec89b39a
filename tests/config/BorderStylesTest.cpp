/*
 * Tests reading the border style file into the page, object and line style lists of str_ini. Each
 * test writes a file into a temporary directory, calls ReadBorderStyles and checks the counts and
 * entries it filled. They cover defaults for missing keys, the Total key that limits how many
 * entries are read, the cap of sixteen per list and the message shown for a missing file.
 */
#include "config/BorderStyles.h"

#include "core/TextFile.h"
#include "support/ScriptedUserPort.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

TEST(BorderStyles, ReadsTheThreeListsWithTheirDefaults) {
    TempDir dir;
    const auto path = dir.file(BordersFileName);
    // Section and key names use different letter cases in each section, and Edge2 and Name2 lie
    // past Total=2, so they must not be read.
    ASSERT_TRUE(WriteFileBytes(path, "[PageBorderStyles]\r\nTotal=2\r\n"
                                     "Edge0=B01\r\nName0=None\r\n"
                                     "Edge1=S02B04S02\r\nCorner1=H000001,\r\nName1=Double\r\n"
                                     "Edge2=S09\r\nName2=beyond Total\r\n"
                                     "[objectborderstyles]\r\ntotal=1\r\nedge0=S01\r\n"
                                     "[LineStyles]\r\nTotal=1\r\nEdge0=S03\r\nCorner0=X\r\n"
                                     "Name0=Medium\r\n"));
    str_ini s;
    // A slot past the count is filled beforehand; the later check expects an empty style, so
    // reading resets slots it does not fill.
    s.PageBorderStyles[2].Name = "left from before";
    ASSERT_TRUE(ReadBorderStyles(path, s));
    EXPECT_EQ(s.PageBorderCount, 2);
    // A missing Corner key gives "R" and a missing Name key gives "Unknown", as the first page
    // style and the object style show.
    EXPECT_EQ(s.PageBorderStyles[0], (str_border_style{"B01", "R", "None"}));
    EXPECT_EQ(s.PageBorderStyles[1], (str_border_style{"S02B04S02", "H000001,", "Double"}));
    EXPECT_EQ(s.PageBorderStyles[2], str_border_style{});
    EXPECT_EQ(s.ObjectBorderCount, 1);
    EXPECT_EQ(s.ObjectBorderStyles[0], (str_border_style{"S01", "R", "Unknown"}));
    EXPECT_EQ(s.LineStyleCount, 1);
    // The line style has Corner0=X in the file, yet its corner reads back as "R".
    EXPECT_EQ(s.LineStyles[0], (str_border_style{"S03", "R", "Medium"})); // no corners
}

TEST(BorderStyles, KeepsAtMostSixteenStylesPerList) {
    // Twenty entries with Total=20 still leave a count of sixteen, with the sixteenth name in slot
    // 15.
    std::string text = "[PageBorderStyles]\r\nTotal=20\r\n";
    for (int i = 0; i < 20; ++i)
        text += "Name" + std::to_string(i) + "=Style " + std::to_string(i) + "\r\n";
    // A negative Total and a Total that is not a number both give a count of zero.
    text += "[ObjectBorderStyles]\r\nTotal=-3\r\n[LineStyles]\r\nTotal=lots\r\n";
    TempDir dir;
    ASSERT_TRUE(WriteFileBytes(dir.file(BordersFileName), text));
    str_ini s;
    ASSERT_TRUE(ReadBorderStyles(dir.file(BordersFileName), s));
    EXPECT_EQ(s.PageBorderCount, 16);
    EXPECT_EQ(s.PageBorderStyles[15].Name, "Style 15");
    EXPECT_EQ(s.ObjectBorderCount, 0);
    EXPECT_EQ(s.LineStyleCount, 0);
}

TEST(BorderStyles, MissingFileIsReportedWithItsPath) {
    // ScriptedUserPort collects the messages shown to the user, so the exact text, path included,
    // can be compared.
    ScriptedUserPort port;
    TempDir dir;
    str_ini s;
    EXPECT_FALSE(ReadBorderStyles(dir.file(BordersFileName), s));
    EXPECT_EQ(port.messages,
              std::vector<std::string>{"Unable to find file " + dir.file(BordersFileName) + "."});
}

} // namespace
