/*
 * Checks how ReadSettings turns settings-file text into the str_ini and AlbumSettings records.
 * Each case loads a text and builds its expectation from DefaultSettings for the same context. It
 * then applies only the fields the case names and compares whole records, so a stray change to any
 * other field fails. Further tests cover the no-grid rule in both reading and writing, the colour
 * and owner fallbacks, fields that every read must clear, and unreadable values that keep their
 * defaults. A seeded fuzz checks that whatever is read survives a write and a second read
 * unchanged.
 */
#include "config/Settings.h"
#include "config/SettingsFile.h"
#include "core/TextFile.h"
#include "support/TempDir.h"

#include <functional>
#include <gtest/gtest.h>
#include <random>

namespace {

// Context used by every Load unless a case passes its own; its second and third fields are the
// owner names that an empty Author or Company falls back to.
const SettingsContext Context{"/work", "Ann Owner", "Stamp Club"};

// Both records that one ReadSettings call fills, so a test can check either one.
struct Loaded {
    str_ini settings;
    AlbumSettings album;
};

// Parses the text as an in-memory ini file and reads it into freshly constructed records, so any
// field ReadSettings leaves alone keeps its constructed value.
Loaded Load(const std::string& text, const SettingsContext& context = Context) {
    Loaded r;
    ReadSettings(IniFile::FromBytes(text), context, r.settings, r.album);
    return r;
}

// Each case: a file and the defaults it changes; every other field must keep
// its default.
struct Case {
    // Settings-file text; it is also streamed into failure messages to name the case.
    const char* file;
    // Edits the expected defaults into what the file should produce; a null function means the
    // file must leave every default as it is.
    std::function<void(str_ini&)> expect;
};

// Builds each expectation from DefaultSettings with the same Context the load uses, so defaults
// that depend on the context match too.
void CheckCases(const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        str_ini expected = DefaultSettings(Context);
        // A null expect leaves the defaults untouched, which is how a case says that nothing
        // changes.
        if (c.expect) c.expect(expected);
        EXPECT_EQ(Load(c.file).settings, expected) << c.file;
    }
}

TEST(SettingsRules, GridSpacingOfOneTenthMeansNoGrid) {
    CheckCases({
        {"[Spacings]\nEnableGrid=No\nGridSpacing=10",
         [](str_ini& s) { s.GridSpacing = 0.1, s.EnableGrid = false; }},
        {"[Spacings]\nEnableGrid=Yes\nGridSpacing=0.1",
         [](str_ini& s) { s.GridSpacing = 0.1, s.EnableGrid = false; }},
        {"[Spacings]\nGridSpacing=0",
         [](str_ini& s) { s.GridSpacing = 0.1, s.EnableGrid = false; }},
        {"[Spacings]\nGridSpacing=-5",
         [](str_ini& s) { s.GridSpacing = 0.1, s.EnableGrid = false; }},
        {"[Spacings]\nEnableGrid=yes\nGridSpacing=10", [](str_ini& s) { s.GridSpacing = 10; }},
    });

    // Writing follows the same rule: a grid read as off is saved as GridSpacing 0.1 with
    // EnableGrid No, not as the 10 the file held.
    const Loaded off = Load("[Spacings]\nEnableGrid=No\nGridSpacing=10");
    IniFile written;
    WriteSettings(written, off.settings, off.album);
    EXPECT_EQ(written.ReadString("Spacings", "GridSpacing", ""), "0.1");
    EXPECT_EQ(written.ReadString("Spacings", "EnableGrid", ""), "No");
}

TEST(SettingsRules, ChangeColorMissingOrEmptyIsDarkBlue) {
    // Both the $-prefixed hex form and plain decimal are read, so $000000FF and 255 give the same
    // 0xFF.
    CheckCases({
        {"", nullptr},
        {"[DefaultObjects]\nChangeColor=", nullptr},
        {"[DefaultObjects]\nChangeColor=$000000FF", [](str_ini& s) { s.ChangeColor = 0xFF; }},
        {"[DefaultObjects]\nChangeColor=255", [](str_ini& s) { s.ChangeColor = 0xFF; }},
    });
    // DefaultSettings is called here without a context, showing that the default change colour
    // does not depend on one.
    EXPECT_EQ(DefaultSettings().ChangeColor, 0x00800000u);
}

// A missing or empty Author or Company falls back to the context's owner names; when the context's
// names are empty too, the result is empty.
TEST(SettingsRules, AuthorAndCompanyFallBackToTheRegisteredOwner) {
    struct AuthorCase {
        const char* file;
        SettingsContext context;
        const char* author;
        const char* company;
    } cases[] = {
        {"", Context, "Ann Owner", "Stamp Club"},
        {"[AlbumProp]\nAuthor=\nCompany=", Context, "Ann Owner", "Stamp Club"},
        {"[AlbumProp]\nAuthor=Bob\nCompany=Philatelic Society", Context, "Bob",
         "Philatelic Society"},
        {"[AlbumProp]\nAuthor=", SettingsContext{"/work", "", ""}, "", ""},
    };
    // Each case passes its own context, unlike CheckCases, which always uses Context.
    for (const auto& c : cases) {
        const Loaded r = Load(c.file, c.context);
        EXPECT_EQ(r.album.AlbumAuthor, c.author) << c.file;
        EXPECT_EQ(r.album.AlbumCompany, c.company) << c.file;
    }
}

// The records already hold leftover texts before the read, so the test proves that ReadSettings
// clears them rather than relying on fresh construction.
TEST(SettingsRules, TextsOfNewObjectsAndSecretsOfNewAlbumsStartFresh) {
    Loaded r;
    // Only index 2 gets a leftover, yet the loop below expects every block to be empty.
    r.settings.ObjectText[2].Text = "<left over>\t";
    r.settings.TextObject.Text = "";
    r.album.AlbumComments = "left over";
    r.album.AlbumPassword = "left over";
    // The file's OT_Inside_Text value is ignored; new objects never take their texts from the
    // settings file.
    ReadSettings(IniFile::FromBytes("[DefaultObjects]\nOT_Inside_Text=<ignored>\t\n"), Context,
                 r.settings, r.album);
    for (const auto& block : r.settings.ObjectText)
        EXPECT_EQ(block.Text, "");
    // The text object's text is reset to its placeholder in tab-terminated line-list form, even
    // though it was empty before the read.
    EXPECT_EQ(r.settings.TextObject.Text, "<New Text Object>\t");
    EXPECT_EQ(r.album.AlbumComments, "");
    EXPECT_EQ(r.album.AlbumPassword, "");
}

TEST(SettingsRules, GarbageKeepsTheDefault) {
    // Each file holds values the reader must reject: text where a number belongs, out-of-range
    // numbers, PreviewX and PreviewY outside 1 to 10, and unknown enum letters. A null expect
    // means the whole record must still equal the defaults.
    CheckCases({
        {"[AlbumProp]\nPreviewX=abc\nPreviewY=3.5\nCatTag=\nPreviewFM=99999999999", nullptr},
        {"[AlbumProp]\nPreviewX=0\nPreviewY=11", nullptr}, // the preview offers 1 to 10
        {"[PageSetup]\nHairline=4\nBackDrop=light grey", nullptr},
        {"[DefaultObjects]\nBS_Circle=16\nLineStyle=-1\nBC_Diamond=$1234567890", nullptr},
        {"[DefaultObjects]\nAboveGap=1e300\nBelowGap=nan\nImageGap=\nInsideGap=1.2.3", nullptr},
        {"[DefaultObjects]\nOT_Above_Align=X\nTO_Align=centre\nTO_Orient=ninety", nullptr},
        {"[DefaultObjects]\nSZ_Rectangle=wide,high\nSZ_Circle=", nullptr},
        {"[DefaultObjects]\nSZ_Diamond=30", [](str_ini& s) { s.DefaultWidth[1] = 30; }},
        {"[DefaultObjects]\nSZ_Triangle= 20 , 12,5 ",
         [](str_ini& s) { s.DefaultWidth[2] = 20, s.DefaultHeight[2] = 12.5; }},
        {"[AlbumProp]\nShowRulers=maybe\nImgTag=",
         [](str_ini& s) { s.ShowRulers = false, s.ImgTag = false; }},
        // Letters that do not name their attribute mean "off"; missing ones too.
        {"[DefaultObjects]\nOT_Above_Style=B\nOT_Below_Style=bxU\nTO_Style=BIUXYZ\nOT_Ontop_Style=",
         [](str_ini& s) {
             s.ObjectText[0].Style = "BNN", s.ObjectText[1].Style = "NNU";
             s.TextObject.Style = "BIU", s.ObjectText[3].Style = "NNN";
         }},
    });
}

// Fuzzes the reader with 200 rounds of up to 39 random lines each, mixing section headers, single
// random bytes and known keys given awkward values.
TEST(SettingsRules, AnyFileReadsAndWritesWithoutHarm) {
    const std::vector<std::string> names = {
        "Major",       "Title",          "Author",         "PreviewX",    "LastFile2",
        "ShowRulers",  "Hairline",       "BackDrop",       "TitleStyle3", "ChangeColor",
        "AboveGap",    "OT_Ontop_Align", "OT_Below_Style", "SZ_Circle",   "BS_Diamond",
        "GridSpacing", "EnableGrid",     "TO_Orient",      "TO_Name"};
    const std::vector<std::string> values = {"",
                                             "abc",
                                             "-5",
                                             "1e400",
                                             "1e-300",
                                             "$FFFFFFFF",
                                             "12,5",
                                             "0.1",
                                             "No",
                                             "YES",
                                             "BIU",
                                             "L",
                                             "45,30,20",
                                             ",",
                                             "\xFF\xFE\x80",
                                             std::string("a\0b", 3),
                                             "99999999999999999999"};
    const std::vector<std::string> sections = {"Version",        "AlbumProp", "PageSetup",
                                               "DefaultObjects", "Spacings",  "sp\xFCk"};
    // The fixed seed makes every run build the same texts, so a failure printed with its text can
    // be repeated.
    std::mt19937 random(11);
    for (int round = 0; round < 200; ++round) {
        std::string text;
        // The count runs from 0 to 39, so some rounds write an empty file.
        for (int line = random() % 40; line > 0; --line) {
            switch (random() % 4) {
            case 0:
                // Headers end in CRLF while byte lines end in LF, so the reader meets both line
                // ends in one file.
                text += "[" + sections[random() % sections.size()] + "]\r\n";
                break;
            case 1:
                // A lone random byte can be a newline, '[' or NUL, which also tries broken lines
                // and stray headers.
                text += std::string(1, char(random() % 256)) + "\n";
                break;
            default:
                text += names[random() % names.size()] + "=" + values[random() % values.size()] +
                        "\r\n";
            }
        }
        TempDir dir;
        const auto path = dir.file(SettingsFileName);
        ASSERT_TRUE(WriteFileBytes(path, text));
        Loaded first;
        // A file that ReadSettingsFile rejects is skipped; only what it accepts must keep the
        // rules below.
        if (!ReadSettingsFile(path, Context, first.settings, first.album)) continue;
        // After any read, the grid flag and the no-grid spacing must agree, and no spacing may
        // fall below that value.
        EXPECT_EQ(first.settings.EnableGrid, first.settings.GridSpacing != NoGridSpacing);
        EXPECT_GE(first.settings.GridSpacing, NoGridSpacing);

        // What was read, written back, reads the same.
        ASSERT_TRUE(WriteSettingsFile(path, first.settings, first.album));
        Loaded second;
        ASSERT_TRUE(ReadSettingsFile(path, Context, second.settings, second.album));
        EXPECT_EQ(second.settings, first.settings) << text;
        EXPECT_EQ(second.album, first.album) << text;
    }
}

} // namespace
