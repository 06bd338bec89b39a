/*
 * Tests reading and writing the settings file. ReadSettingsFile fills a str_ini and an
 * AlbumSettings, with the directory, author and company of a SettingsContext standing in where the
 * file has no value, and WriteSettingsFile writes both back. ReadFrom and ReadBytes run the reader
 * on a path, or on bytes put into a temporary file first. The tests check the exact file written
 * after a start without one, round-trips of customised values under both decimal separators, and a
 * file from Windows. They also cover the version check, page keys, keys that are only read, the
 * built-in page, and ResetSettings.
 */
#include "config/SettingsFile.h"

#include "SettingsTestSupport.h"
#include "config/BuiltInPageDesc.h"
#include "config/Settings.h"
#include "core/TextFile.h"
#include "support/ScriptedUserPort.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// The context fields give, in order, the default load, save and image path, the author and the
// company, as the expected LoadPath, Author and Company lines show.
const SettingsContext Context{"/home/ann/albums", "Ann Owner", "Stamp Club"};

struct ReadResult {
    bool ok = false;
    str_ini settings;
    AlbumSettings album;
};

// Reads use the shared context by default; a test passes another one to tell values taken from the
// file from values taken from the context.
ReadResult ReadFrom(const std::string& path, const SettingsContext& context = Context) {
    ReadResult r;
    r.ok = ReadSettingsFile(path, context, r.settings, r.album);
    return r;
}

// The bytes are written under the settings file name in a new temporary directory, then read
// through ReadFrom.
ReadResult ReadBytes(const std::string& bytes, const SettingsContext& context = Context) {
    TempDir dir;
    EXPECT_TRUE(WriteFileBytes(dir.file(SettingsFileName), bytes));
    return ReadFrom(dir.file(SettingsFileName), context);
}

// Every line the settings file holds after a start without one, in order.
std::vector<std::string> DefaultFileLines() {
    // The list follows the file section by section: [Version], [AlbumProp], [PageSetup] with the
    // six title slots, [DefaultObjects] with the object text blocks and the per-shape keys, and
    // then [Spacings]. A blank line ends each section but the last.
    std::vector<std::string> lines = {"[Version]",
                                      "Major=11001",
                                      "Minor=23001",
                                      "BuildDate=11/01/99",
                                      "",
                                      "[AlbumProp]",
                                      "Title=",
                                      "Author=Ann Owner",
                                      "Company=Stamp Club",
                                      "EMail=",
                                      "PreviewX=4",
                                      "PreviewY=3",
                                      "LastFile0=",
                                      "LastFile1=",
                                      "LastFile2=",
                                      "LastFile3=",
                                      "PreviewFM=10",
                                      "PreviewFE=10",
                                      "ShowRulers=Yes",
                                      "ShowToolBar=Yes",
                                      "ShowToolBox=Yes",
                                      "ShowAlign=Yes",
                                      "CatTag=1",
                                      "DenTag=2",
                                      "AltTag=4",
                                      "ImgTag=Yes",
                                      "LoadPath=/home/ann/albums",
                                      "SavePath=/home/ann/albums",
                                      "ImagePath=/home/ann/albums",
                                      "",
                                      "[PageSetup]",
                                      "LeftMargin=25.4",
                                      "RightMargin=12.7",
                                      "TopMargin=25.4",
                                      "BottomMargin=25.4",
                                      "Footer=12.7",
                                      "Header=12.7",
                                      "Border_Width=5",
                                      "Border_Color=$00000000",
                                      "Border_Style=0",
                                      "Border_Image=",
                                      "Width=215.9",
                                      "Height=279.4",
                                      "Orientation=P",
                                      "Hairline=1"};
    // Each of the six title slots adds twelve keys with # replaced by the slot number, from
    // TitleSize0=14 to SAdjust5=0.
    for (int i = 0; i < 6; ++i) {
        const std::string n = std::to_string(i);
        for (const char* line :
             {"TitleSize#=14", "TitleName#=Arial", "TitleColor#=$00000000", "TitleStyle#=BNN",
              "TitleText#=", "SubTitleSize#=10", "SubTitleName#=Arial", "SubTitleColor#=$00000000",
              "SubTitleStyle#=NNN", "SubTitleText#=", "VAdjust#=0", "SAdjust#=0"}) {
            std::string s = line;
            lines.push_back(s.replace(s.find('#'), 1, n));
        }
    }
    lines.insert(lines.end(), {"BackDrop=$00E2FFFF", "", "[DefaultObjects]", "AboveGap=1",
                               "BelowGap=1", "InsideGap=0", "ImageGap=1", "TileCount=10"});
    // Four OT_ blocks of five keys each hold the default text for the four text positions of an
    // object.
    for (const char* block : {"Above", "Below", "Inside", "Ontop"}) {
        const std::string p = std::string("OT_") + block + "_";
        lines.insert(lines.end(), {p + "Size=8", p + "Name=Arial", p + "Style=NNN",
                                   p + "Color=$00000000", p + "Align=C"});
    }
    // This shape order is the index order of the per-shape arrays, so SZ_Rectangle holds
    // DefaultWidth[0] and DefaultHeight[0] as "width,height".
    const char* shapes[] = {"Rectangle", "Diamond", "Triangle", "Circle"};
    const char* sizes[] = {"45,30", "45,45", "45,30", "45,45"};
    for (int c = 0; c < 4; ++c)
        lines.push_back(std::string("SZ_") + shapes[c] + "=" + sizes[c]);
    for (const char* shape : shapes)
        lines.push_back(std::string("PS_") + shape + "=Yes");
    for (const char* shape : shapes)
        lines.push_back(std::string("BS_") + shape + "=0");
    for (const char* shape : shapes)
        lines.push_back(std::string("BC_") + shape + "=$00000000");
    for (const char* shape : shapes)
        lines.push_back(std::string("FC_") + shape + "=$00FFFFFF");
    lines.insert(lines.end(), {"LineColor=$00000000", "LineStyle=0", "LineAlternate=No",
                               // written after [Spacings], so they close their own section
                               "TO_Size=12", "TO_Name=Arial", "TO_Style=NNN", "TO_Color=$00000000",
                               "TO_Align=L", "TO_Orient=0", "", "[Spacings]", "GridSpacing=5",
                               "EnableGrid=Yes", "BaseZeroAlign=Yes", "NudgeAmount=5",
                               "ND_Inside=4", "ND_Outside=0", "OS_Vertical=5", "OS_Horizontal=5"});
    return lines;
}

// This test reads with no file present, writes the result and reads it again.
TEST(SettingsFile, StartWithoutAFileWritesEveryKeyInItsOrderAndReadsItBack) {
    TempDir dir;
    const auto path = dir.file(SettingsFileName);
    // Without a file the read still succeeds and gives exactly the defaults for the context.
    const ReadResult first = ReadFrom(path);
    ASSERT_TRUE(first.ok);
    EXPECT_EQ(first.settings, DefaultSettings(Context));
    ASSERT_TRUE(WriteSettingsFile(path, first.settings, first.album));
    // JoinTextLines builds the expected bytes, so the whole file is compared, key order and blank
    // lines included.
    EXPECT_EQ(ReadFileBytes(path), JoinTextLines(DefaultFileLines()));

    const ReadResult again = ReadFrom(path);
    ASSERT_TRUE(again.ok);
    // Reading the written file gives back the same settings and album values.
    EXPECT_EQ(again.settings, first.settings);
    EXPECT_EQ(again.album, first.album);
}

// Settings unlike every default, as a long-used program holds them.
void Customise(str_ini& s, AlbumSettings& a) {
    a.AlbumTitle = "Deutsches Reich \xE2\x80\x93 Inflation"; // en dash
    a.AlbumAuthor = "J\xC3\xBCrgen M\xC3\xBCller";
    a.AlbumCompany = ""; // stays empty: the owner only stands in when the key is missing or empty
    a.AlbumEMail = "jm@example.org";
    a.LastFile = {"/albums/a.mxa", "/albums/b.mxa", "", ""};
    s.PreviewX = 2;
    s.PreviewY = 7;
    s.PreviewFM = 14;
    s.ShowRulers = false;
    s.ShowAlign = false;
    s.CatTag = 3;
    s.ImgTag = false;
    s.LoadPath = "/albums";
    s.Hairline = 3;
    s.BackDrop = 0x00C0C0C0;
    s.AboveGap = -1.25;
    s.InsideGap = 0.5;
    s.TileCount = 4;
    // The str_text fields are size, font name, style, colour, text and alignment; slot 1 is
    // written as the OT_Below_ keys checked later.
    s.ObjectText[1] = str_text{9, "Liberation Serif", "BIU", 0x000000FF, "", AlignRight};
    s.ObjectText[3].Align = AlignLeft;
    s.DefaultWidth[0] = 45.5;
    s.DefaultHeight[0] = 30.25;
    s.DefaultWidth[3] = 33;
    s.PresizeShape[2] = false;
    s.DefaultBorderStyle[1] = 15;
    s.DefaultBorderColor[2] = 0x00123456;
    s.DefaultFillColor[3] = 0x00E0FFFF;
    s.LineColor = 0x00FF0000;
    s.LineStyle = 4;
    s.LineAlternate = true;
    s.GridSpacing = 2.5;
    s.BaseZeroAlign = false;
    s.NudgeAmount = 0.25;
    s.ND_Inside = 1.75;
    s.OS_Horizontal = 12.5;
    s.TextObject.Size = 18;
    s.TextObject.Style = "NIN";
    s.TextObject.Align = AlignCentre;
    s.TextObject.Orient = 270;
}

TEST(SettingsFile, CustomSettingsReadBackUnderEitherDecimalSeparator) {
    for (const char separator : {'.', ','}) {
        // LocaleScope sets the decimal separator for one pass of the loop, so the same values are
        // written and read under a full stop and under a comma.
        LocaleScope locale(separator);
        str_ini settings = DefaultSettings(Context);
        AlbumSettings album;
        Customise(settings, album);
        // Comments and password are set only to show they are never written: after the read they
        // are expected empty.
        album.AlbumComments = "never stored";
        album.AlbumPassword = "never stored";
        TempDir dir;
        const auto path = dir.file(SettingsFileName);
        ASSERT_TRUE(WriteSettingsFile(path, settings, album));

        const auto lines = ReadTextLines(path).value();
        auto has = [&lines](const std::string& line) {
            return std::find(lines.begin(), lines.end(), line) != lines.end();
        };
        // Gaps and margins are written with the locale's separator.
        EXPECT_TRUE(has(separator == ',' ? "AboveGap=-1,25" : "AboveGap=-1.25"));
        EXPECT_TRUE(has(separator == ',' ? "LeftMargin=25,4" : "LeftMargin=25.4"));
        EXPECT_TRUE(has("SZ_Rectangle=45.5,30.25")); // a full stop in any locale
        EXPECT_TRUE(has("OT_Below_Style=BIU"));
        EXPECT_TRUE(has("OT_Below_Align=R"));

        // Reading under a different context shows where each value comes from. Only the empty
        // company is replaced by the context's company; the paths and the author come from the
        // file.
        const ReadResult back = ReadFrom(path, SettingsContext{"/elsewhere", "Someone", "Else"});
        ASSERT_TRUE(back.ok);
        EXPECT_EQ(back.settings, settings) << separator;
        album.AlbumCompany = "Else";
        album.AlbumComments.clear();
        album.AlbumPassword.clear();
        EXPECT_EQ(back.album, album) << separator;
    }
}

TEST(SettingsFile, ReadsAFileWrittenOnWindows) {
    // German Windows: comma decimals, Windows-1252 text, CR LF, names in any case.
    const std::string bytes = "[VERSION]\r\nmajor=11001\r\nminor=23001\r\n"
                              "[albumprop]\r\nauthor=M\xFCller\r\nTitle=Gr\xFC\xDF"
                              "e \x80 5\r\n"
                              "showrulers=no\r\nLastFile0=C:\\Alben\\Sch\xE4tze.mxa\r\n"
                              "[DefaultObjects]\r\nAboveGap=2,5\r\nSZ_Circle=40,40\r\n"
                              "OT_Above_Name=Times New Roman\r\nOT_Above_Color=$000000FF\r\n"
                              "[Spacings]\r\nGridSpacing=5,0\r\nNudgeAmount=0,5\r\n";
    // The same bytes are read under either locale, so comma decimals in the file are accepted even
    // where the locale uses a full stop.
    for (const char separator : {'.', ','}) {
        LocaleScope locale(separator);
        const ReadResult r = ReadBytes(bytes);
        ASSERT_TRUE(r.ok);
        // Windows-1252 bytes become UTF-8: 0xFC is ü, 0xDF is ß, 0x80 is the euro sign and 0xE4 is
        // ä.
        EXPECT_EQ(r.album.AlbumAuthor, "M\xC3\xBCller");
        EXPECT_EQ(r.album.AlbumTitle, "Gr\xC3\xBC\xC3\x9F"
                                      "e \xE2\x82\xAC 5");
        EXPECT_EQ(r.album.LastFile[0], "C:\\Alben\\Sch\xC3\xA4tze.mxa");
        // Yes and No match in any case, so showrulers=no reads as false.
        EXPECT_FALSE(r.settings.ShowRulers);
        EXPECT_DOUBLE_EQ(r.settings.AboveGap, 2.5);
        EXPECT_DOUBLE_EQ(r.settings.DefaultWidth[3], 40);
        EXPECT_DOUBLE_EQ(r.settings.DefaultHeight[3], 40);
        EXPECT_EQ(r.settings.ObjectText[0].Name, "Times New Roman");
        EXPECT_EQ(r.settings.ObjectText[0].Color, 0x000000FFu);
        EXPECT_DOUBLE_EQ(r.settings.GridSpacing, 5);
        // Keys the file lacks keep their defaults; EnableGrid stays true.
        EXPECT_TRUE(r.settings.EnableGrid);
        EXPECT_DOUBLE_EQ(r.settings.NudgeAmount, 0.5);
    }
}

// Major and Minor each fall back to the expected value when missing, so only a value that is
// present and differs fails the check.
TEST(SettingsFile, VersionCheck) {
    struct Case {
        const char* version;
        bool passes;
    } cases[] = {
        {"", true},                             // no [Version]: both defaults match
        {"[Version]\r\nMajor=11001\r\n", true}, // Minor missing
        {"[Version]\r\nMajor=11001\r\nMinor=23001\r\n", true},
        {"[Version]\r\nMajor=11002\r\nMinor=23001\r\n", false},
        {"[Version]\r\nMinor=23000\r\n", false},
    };
    for (const auto& c : cases) {
        ScriptedUserPort port;
        TempDir dir;
        const auto path = dir.file(SettingsFileName);
        // The PreviewX key after the version shows whether the rest of the file was read.
        ASSERT_TRUE(WriteFileBytes(path, std::string(c.version) + "[AlbumProp]\r\nPreviewX=9\r\n"));
        const ReadResult r = ReadFrom(path);
        EXPECT_EQ(r.ok, c.passes) << c.version;
        if (c.passes) {
            EXPECT_TRUE(port.messages.empty());
            EXPECT_EQ(port.terminations, 0);
            // A passing read leaves the file in place.
            EXPECT_TRUE(FileExists(path));
            EXPECT_EQ(r.settings.PreviewX, 9);
        } else {
            // A failed check shows this one message, requests termination once and deletes the
            // settings file.
            EXPECT_EQ(port.messages,
                      std::vector<std::string>{
                          "Your mountrix.ini file is corrupt. Please restart Mountrix."});
            EXPECT_EQ(port.terminations, 1);
            EXPECT_TRUE(TerminationRequested());
            EXPECT_FALSE(FileExists(path));
        }
    }
}

TEST(SettingsFile, PageKeysAreReadButPagesStartFromTheBuiltInPage) {
    TempDir dir;
    const auto path = dir.file(SettingsFileName);
    // Width, Height, Orientation and TitleText0 differ from the built-in page, and Weight is a key
    // the writer never writes.
    ASSERT_TRUE(WriteFileBytes(path, "[PageSetup]\r\nWidth=210\r\nHeight=297\r\nOrientation=L\r\n"
                                     "TitleText0=My Header\r\nWeight=3\r\nHairline=2\r\n"
                                     "BackDrop=$00808080\r\n"));
    ReadResult r = ReadFrom(path);
    ASSERT_TRUE(r.ok);
    // Hairline and BackDrop are taken into the settings from the [PageSetup] section.
    EXPECT_EQ(r.settings.Hairline, 2);
    EXPECT_EQ(r.settings.BackDrop, 0x00808080u);

    ASSERT_TRUE(WriteSettingsFile(path, r.settings, r.album));
    const auto ini = IniFile::FromFile(path);
    // After the rewrite, page size, orientation and titles come from the built-in page, not from
    // the values in the file.
    EXPECT_EQ(ini.ReadString("PageSetup", "Width", ""), "215.9");
    EXPECT_EQ(ini.ReadString("PageSetup", "Height", ""), "279.4");
    EXPECT_EQ(ini.ReadString("PageSetup", "Orientation", ""), "P");
    EXPECT_EQ(ini.ReadString("PageSetup", "TitleText0", "-"), "");
    EXPECT_EQ(ini.ReadString("PageSetup", "Hairline", ""), "2");
    // Weight is never written; what the file held stays.
    EXPECT_EQ(ini.ReadString("PageSetup", "Weight", ""), "3");
}

TEST(SettingsFile, WritingKeepsKeysThatAreOnlyRead) {
    TempDir dir;
    const auto path = dir.file(SettingsFileName);
    // AnchorColor and MultiHGap are not among the keys of a start without a file, yet reading
    // after the rewrite must return the same values.
    ASSERT_TRUE(WriteFileBytes(path, "[DefaultObjects]\r\nAnchorColor=$000000FF\r\n"
                                     "[Spacings]\r\nMultiHGap=7\r\n"));
    ReadResult r = ReadFrom(path);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.settings.AnchorColor, 0x000000FFu);
    EXPECT_DOUBLE_EQ(r.settings.MultiHGap, 7);
    ASSERT_TRUE(WriteSettingsFile(path, r.settings, r.album));
    EXPECT_EQ(ReadFrom(path).settings, r.settings);
}

// The built-in page is US Letter, 215.9 by 279.4 mm. It has one-inch margins, except 12.7 mm on
// the right, a 12.7 mm header and footer, and a 5 mm black border of style 0 with no image.
TEST(BuiltInPageDesc, IsALetterPageWithSixEmptyTitles) {
    const str_pagedesc page = BuiltInPageDesc();
    EXPECT_EQ(page.Weight, 1);
    EXPECT_DOUBLE_EQ(page.Width, 215.9);
    EXPECT_DOUBLE_EQ(page.Height, 279.4);
    EXPECT_DOUBLE_EQ(page.LeftMargin, 25.4);
    EXPECT_DOUBLE_EQ(page.TopMargin, 25.4);
    EXPECT_DOUBLE_EQ(page.RightMargin, 12.7);
    EXPECT_DOUBLE_EQ(page.BottomMargin, 25.4);
    EXPECT_DOUBLE_EQ(page.Header, 12.7);
    EXPECT_DOUBLE_EQ(page.Footer, 12.7);
    EXPECT_EQ(page.Border, (str_border{5.0, 0, clBlack, ""}));
    EXPECT_EQ(page.Orientation, "P");
    // The six title slots repeat left, centre and right twice.
    const std::uint8_t aligns[] = {AlignLeft, AlignCentre, AlignRight,
                                   AlignLeft, AlignCentre, AlignRight};
    for (int i = 0; i < TitleSlots; ++i) {
        // Titles are size 14 Arial with style BNN and subtitles size 10 Arial with style NNN, both
        // black with empty text.
        EXPECT_EQ(page.Titles[i].Title, (str_text{14, "Arial", "BNN", clBlack, "", aligns[i]}));
        EXPECT_EQ(page.Titles[i].SubTitle, (str_text{10, "Arial", "NNN", clBlack, "", aligns[i]}));
        EXPECT_EQ(page.Titles[i].VAdjust, 0);
        EXPECT_EQ(page.Titles[i].SAdjust, 0);
    }
}

TEST(Settings, ResetGivesTheDefaultsOfAStartWithoutFiles) {
    // Two fields of the global Settings are changed first, so the reset is seen to overwrite them.
    Settings.GridSpacing = 42;
    Settings.PageBorderCount = 3;
    ResetSettings();
    // ResetSettings makes the global equal to DefaultSettings(): no border styles are loaded, so
    // the page border count is 0, and the new text object's text ends with a tab.
    EXPECT_EQ(Settings, DefaultSettings());
    EXPECT_EQ(Settings.PageBorderCount, 0);
    EXPECT_DOUBLE_EQ(Settings.GridSpacing, 5);
    EXPECT_EQ(Settings.TextObject.Text, "<New Text Object>\t");
}

} // namespace
