/*
 * Checks the import of a single stamp from one '~'-separated clipboard line and the mount it
 * becomes. ReadTallyraText parses the line into a str_Tallyra record, and ReadTallyraClipboard
 * adds the messages for text it cannot use. AcceptTallyraChoices merges the dialog's places,
 * picture flag and typed sizes into the record and the settings. MakeTallyraMount builds the
 * framed rectangle with its texts and picture, and editor.ArmImport followed by a click puts it on
 * the page as one undo step. The record is kept between imports, so its values serve as the next
 * import's defaults.
 */
#include "editing/TallyraImport.h"

#include "EditorFixture.h"
#include "MountShape.h"
#include "core/TextFile.h"
#include "editing/ClipboardCommands.h"
#include "support/PlainBmp.h"
#include "support/ScriptedClipboard.h"

#include <set>

namespace {

// The record before an import: what a line leaves alone keeps these values.
str_Tallyra Previous() {
    // Width 11 and height 17 match no default (25 × 30), so a case expecting 17 shows that the
    // reading left the height alone.
    str_Tallyra stamp;
    stamp.ImagePath = "old.bmp";
    stamp.CatalogNo = "old";
    stamp.Denomination = "old";
    stamp.Width = 11;
    stamp.Height = 17;
    stamp.AltCatalogNo = "old";
    return stamp;
}

// Rejected cases give only name, text and reading; the defaults are never compared for them.
struct LineCase {
    const char* name;
    const char* text;
    TallyraReading reading;
    // The record expected when accepted.
    const char* path = "";
    const char* catalog = "";
    const char* denomination = "";
    double width = 0;
    double height = 0;
    const char* alternate = "";
};

// Files that exist, as the picture probe sees them.
const std::set<std::string> Pictures = {"C:\\PROGRA~1\\TALLYRA\\stamp 1.bmp",
                                        "/home/ann/stamps/a~1.bmp"};

TEST(TallyraLineTest, ClipboardLinesFillTheRecordByTheirFields) {
    using enum TallyraReading;
    const double dw = 25, dh = 30;
    // An empty or 0 width takes dw, negative sizes take both defaults, and an empty last height
    // keeps the previous 17. "~~~~" is accepted with every text emptied.
    const LineCase cases[] = {
        {"six fields", "/p/a.bmp~12a~5c red~24~30~44b", Read, "/p/a.bmp", "12a", "5c red", 24, 30,
         "44b"},
        {"five fields", "/p/a.bmp~12a~5c red~24~30", Read, "/p/a.bmp", "12a", "5c red", 24, 30, ""},
        {"four fields and a final ~, width 0", "/p/a.bmp~12a~5c red~0~", Read, "/p/a.bmp", "12a",
         "5c red", dw, 17, ""},
        {"empty width before further fields", "/p/a.bmp~12a~5c~~31~9", Read, "/p/a.bmp", "12a",
         "5c", dw, 31, "9"},
        {"negative sizes are no sizes", "/p/a.bmp~12a~5c~-4~-0.5", Read, "/p/a.bmp", "12a", "5c",
         dw, dh, ""},
        {"decimal comma", "/p/a.bmp~12a~5c~24,5~30.25", Read, "/p/a.bmp", "12a", "5c", 24.5, 30.25,
         ""},
        {"blanks and controls trimmed", "  /p/a.bmp \t~ 12a ~\t5c red ~ 24 ~ 30 ~ 44b ", Read,
         "/p/a.bmp", "12a", "5c red", 24, 30, "44b"},
        {"a seventh field empties the alternate", "/p/a.bmp~12a~5c~24~30~44b~x", Read, "/p/a.bmp",
         "12a", "5c", 24, 30, ""},
        {"only the first line (CR LF)", "/p/a.bmp~1~2~24~30\r\n/q.bmp~3~4~5~6\r\n", Read,
         "/p/a.bmp", "1", "2", 24, 30, ""},
        {"only the first line (LF)", "/p/a.bmp~1~2~24~30\n/q.bmp~3~4~5~6~7", Read, "/p/a.bmp", "1",
         "2", 24, 30, ""},
        {"four empty fields", "~~~~", Read, "", "", "", dw, 17, ""},
        {"~ in a picture that exists", "C:\\PROGRA~1\\TALLYRA\\stamp 1.bmp~12a~5c~24~30~44b", Read,
         "C:\\PROGRA~1\\TALLYRA\\stamp 1.bmp", "12a", "5c", 24, 30, "44b"},
        {"~ in a picture that exists, no alternate", "/home/ann/stamps/a~1.bmp~12~5~24~30", Read,
         "/home/ann/stamps/a~1.bmp", "12", "5", 24, 30, ""},
        {"only two ~", "/p/a.bmp~12a~5c red", NotTallyra},
        {"empty text", "", NotTallyra},
        {"empty first line", "\r\n/p/a.bmp~1~2~24~30", NotTallyra},
        {"width not a number", "/p/a.bmp~12a~5c~wide~30", InvalidSize},
        {"height not a number", "/p/a.bmp~12a~5c~24~30mm", InvalidSize},
        {"a width beyond any page", "/p/a.bmp~12a~5c~1e308~30", InvalidSize},
        {"nan for a height", "/p/a.bmp~12a~5c~24~nan", InvalidSize},
        {"a width that rounds to 0 mm", "/p/a.bmp~12a~5c~0.004~30", InvalidSize},
        {"a height that rounds to 0 mm", "/p/a.bmp~12a~5c~24~0.0049", InvalidSize},
        {"the smallest sizes kept", "/p/a.bmp~12a~5c~0.006~0.01", Read, "/p/a.bmp", "12a", "5c",
         0.006, 0.01, ""},
        {"~ in a picture that does not exist", "C:\\PROGRA~1\\x.bmp~12a~5c red~24~30", InvalidSize},
    };
    // A path containing '~' is kept whole only when the probe finds it. "C:\PROGRA~1\x.bmp" is not
    // found, so the line splits at its first '~', "5c red" lands in the width field, and the
    // reading is InvalidSize.
    const auto probe = [](const std::string& path) { return Pictures.count(path) > 0; };
    for (const LineCase& c : cases) {
        str_Tallyra stamp = Previous();
        // Accepted sizes are not rounded here; 0.006 stays 0.006, while the mount made from it
        // shows 0.01.
        ASSERT_EQ(ReadTallyraText(c.text, stamp, dw, dh, probe), c.reading) << c.name;
        // A rejected reading must leave every field of the record as it was.
        if (c.reading != Read) {
            EXPECT_EQ(stamp, Previous()) << c.name;
            continue;
        }
        EXPECT_EQ(stamp.ImagePath, c.path) << c.name;
        EXPECT_EQ(stamp.CatalogNo, c.catalog) << c.name;
        EXPECT_EQ(stamp.Denomination, c.denomination) << c.name;
        EXPECT_DOUBLE_EQ(stamp.Width, c.width) << c.name;
        EXPECT_DOUBLE_EQ(stamp.Height, c.height) << c.name;
        EXPECT_EQ(stamp.AltCatalogNo, c.alternate) << c.name;
    }
}

class TallyraImportTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        // These are the sizes a clipboard line falls back on, for example width 25 for "~0~".
        Settings.DefaultWidth[0] = 25;
        Settings.DefaultHeight[0] = 30;
    }
    std::string Picture(const std::string& name) {
        // Writes a 12 × 8 red BMP into the work folder on each call and returns its path; the
        // write result is not checked.
        WriteFileBytes(work.file(name), PlainBmp(12, 8, Qt::red));
        return work.file(name);
    }
    ScriptedClipboard clipboard;
    // Default-constructed and kept for the whole test, so each reading starts from what the last
    // accepted one left.
    str_Tallyra received; // the stamp last read from the clipboard
};

TEST_F(TallyraImportTest, TheClipboardIsReadEveryTimeAndNothingUsableIsSaid) {
    // An empty clipboard and a line with only two '~' both fail with NoTallyraMessage and leave
    // the record untouched.
    ASSERT_FALSE(ReadTallyraClipboard(received)); // no text on the clipboard
    clipboard.text = "a~b~c";
    ASSERT_FALSE(ReadTallyraClipboard(received));
    EXPECT_EQ(port.messages, std::vector<std::string>(2, NoTallyraMessage));
    EXPECT_EQ(received, str_Tallyra{});

    clipboard.text = "/p/a.bmp~12a~5c red~0~";
    ASSERT_TRUE(ReadTallyraClipboard(received));
    EXPECT_DOUBLE_EQ(received.Width, 25);
    // The empty height leaves the field as it was, here the default-constructed 0, while the 0
    // width takes the settings' 25.
    EXPECT_DOUBLE_EQ(received.Height, 0); // nothing read yet
    // The clipboard is read anew on each call: three calls, three reads.
    EXPECT_EQ(clipboard.reads, 3);
    EXPECT_EQ(port.messages.size(), 2u);

    // A width beyond any page and a height that rounds to 0 mm both give InvalidStampSizeMessage,
    // and the width read before stays.
    for (const char* text : {"/p/a.bmp~12a~5c red~1e308~30", "/p/a.bmp~12a~5c red~24~0.004"}) {
        clipboard.text = text;
        ASSERT_FALSE(ReadTallyraClipboard(received)) << text;
        EXPECT_EQ(port.messages.back(), InvalidStampSizeMessage) << text;
        EXPECT_DOUBLE_EQ(received.Width, 25) << text;
    }
    EXPECT_EQ(port.messages.size(), 4u);
}

// A caption is one line of its block: a TAB or line break inside would end
// it there.
TEST(OneLineTextTest, ControlCharactersBecomeBlanks) {
    // Each control character becomes one blank, so CR LF gives two. The text is wrapped in < > and
    // followed by a TAB.
    EXPECT_EQ(OneLineText("5c\tcarmine\r\nred"), "<5c carmine  red>\t");
    EXPECT_EQ(OneLineText(""), "<>\t");
    EXPECT_EQ(OneLineText("\xC2\xA3 1"), "<\xC2\xA3 1>\t"); // UTF-8 stays as it is
}

TEST_F(TallyraImportTest, LocationsAreLettersOfABIONAndOnlyNoneMayRepeat) {
    // The letters A, B, I, O and N map to 0 to 4; any other letter gives −1, and index 5 gives
    // '\0'.
    EXPECT_EQ(LocationIndex('A'), 0);
    EXPECT_EQ(LocationIndex('N'), 4);
    EXPECT_EQ(LocationIndex('X'), -1);
    EXPECT_EQ(LocationLetter(3), 'O');
    EXPECT_EQ(LocationLetter(5), '\0');
    // A clash is any letter other than N used for two texts.
    EXPECT_TRUE(LocationsClash({'B', 'B', 'N'}));
    EXPECT_TRUE(LocationsClash({'A', 'I', 'A'}));
    EXPECT_FALSE(LocationsClash({'N', 'N', 'N'}));
    EXPECT_FALSE(LocationsClash({'A', 'B', 'O'}));
}

TEST_F(TallyraImportTest, PicturesThatWillNotBeAttachedLoseTheirPath) {
    str_Tallyra stamp;
    stamp.ImagePath = "/stamps/STAMP2.BMP";
    // Placeholder and Missing both clear the path; only Found keeps it.
    EXPECT_EQ(SettleTallyraPicture(stamp), TallyraPicture::Placeholder);
    EXPECT_EQ(stamp.ImagePath, "");
    stamp.ImagePath = work.file("gone.bmp");
    EXPECT_EQ(SettleTallyraPicture(stamp), TallyraPicture::Missing);
    EXPECT_EQ(stamp.ImagePath, "");
    stamp.ImagePath = Picture("a.bmp");
    EXPECT_EQ(SettleTallyraPicture(stamp), TallyraPicture::Found);
    EXPECT_EQ(stamp.ImagePath, work.file("a.bmp"));
}

TEST_F(TallyraImportTest, ChoicesBecomeTheNextImportsDefaults) {
    received.Width = 24;
    received.Height = 0; // a line without height at the first import
    TallyraChoices choices;
    choices.Places = {'A', 'O', 'N'};
    choices.UseImage = false;
    choices.WidthText = "26.5";
    choices.HeightText = "0";
    // Places also go into the settings by their index (A 0, O 3, N 4) for the next dialog.
    AcceptTallyraChoices(choices, received, Settings);
    EXPECT_EQ(received.CatalogPlace, 'A');
    EXPECT_EQ(received.DenominationPlace, 'O');
    EXPECT_EQ(received.AltCatalogPlace, 'N');
    EXPECT_FALSE(received.UseImage);
    EXPECT_DOUBLE_EQ(received.Width, 26.5);
    // Both the typed "0" and the clipboard's 0 give way to Settings.DefaultHeight.
    EXPECT_DOUBLE_EQ(received.Height, 30); // the rectangle's default height
    EXPECT_EQ(Settings.CatTag, 0);
    EXPECT_EQ(Settings.DenTag, 3);
    EXPECT_EQ(Settings.AltTag, 4);
    EXPECT_FALSE(Settings.ImgTag);

    // Sizes that are no numbers keep what the clipboard gave.
    for (const char* typed : {"", "abc", "2.5.1", "-3", "0"}) {
        // "0" and "-3" are rejected like text that is no number, so the 26.5 and 30 accepted above
        // stay.
        choices.WidthText = choices.HeightText = typed;
        AcceptTallyraChoices(choices, received, Settings);
        EXPECT_DOUBLE_EQ(received.Width, 26.5) << typed;
        EXPECT_DOUBLE_EQ(received.Height, 30) << typed;
    }
}

// The stamp's frame with its texts and picture, laid out, from the sizes on
// the clipboard and those typed in the dialog.
TEST_F(TallyraImportTest, TheMountIsTheStampsFrameWithItsTextsAndPictureLaidOut) {
    Settings.DefaultBorderStyle[0] = 1; // a 0.59 mm band
    // Block 1 is the below text; when nothing is placed there it keeps this settings text, which
    // still takes a 3.79 line of room.
    Settings.ObjectText[1].Text = "<below default>\t";
    struct Import {
        std::array<char, 3> places; // catalogue, denomination, alternate
        bool useImage;
        double width, height; // on the clipboard, 0 for none
        const char* typedWidth;
        const char* typedHeight;
        double x, y;
    };
    struct Case {
        const char* name;
        Import import;
        MountShape expected;
    };
    const Case cases[] = {
        {"above and below, between hundredths",
         {{'A', 'B', 'N'}, false, 24, 30, "", "", 40.04, 30.056},
         {{39.45, 25.68, 25.18, 38.76},
          {40.04, 30.06, 24, 30},
          {0.59, 0.59, 0.59, 0.59},
          {4, 4, 4},
          {3.79, 3.79, 0, 0},
          {0, 0, 0, 0},
          {"<12a>\t", "<5 cents carmine red>\t", "", ""},
          false}},
        {"no size anywhere takes the rectangle's",
         {{'A', 'N', 'I'}, false, 0, 0, "", "", 40, 30},
         {{39.41, 25.62, 26.18, 38.76},
          {40, 30, 25, 30},
          {0.59, 0.59, 0.59, 0.59},
          {4, 4, 4},
          {3.79, 3.79, 2.79, 0},
          {0, 0, 0, 0},
          {"<12a>\t", "<below default>\t", "<44b>\t", ""},
          false}},
        {"typed sizes",
         {{'N', 'A', 'B'}, false, 24, 30, "31.5", "22,25", 40, 30},
         {{39.41, 25.62, 32.68, 31.01},
          {40, 30, 31.5, 22.25},
          {0.59, 0.59, 0.59, 0.59},
          {4, 4, 4},
          {3.79, 3.79, 0, 0},
          {0, 0, 0, 0},
          {"<5 cents carmine red>\t", "<44b>\t", "", ""},
          false}},
        {"the picture with texts around and on it",
         {{'B', 'O', 'A'}, true, 30, 40, "", "", 40, 30},
         {{39.41, 25.62, 31.18, 48.76},
          {40, 30, 30, 40},
          {0.59, 0.59, 0.59, 0.59},
          {4, 4, 4},
          {3.79, 3.79, 0, 2.79},
          {4.59, 8.38, 22, 32},
          {"<44b>\t", "<12a>\t", "", "<5 cents carmine red>\t"},
          true}},
        {"an inside text shrinks the picture",
         {{'I', 'N', 'N'}, true, 30, 40, "", "", 40, 30},
         {{39.41, 29.41, 31.18, 44.97},
          {40, 30, 30, 40},
          {0.59, 0.59, 0.59, 0.59},
          {4, 4, 4},
          {0, 3.79, 2.79, 0},
          {5.55, 4.59, 20.08, 29.21},
          {"", "<below default>\t", "<12a>\t", ""},
          false}},
        {"a frame too small for its picture",
         {{'N', 'N', 'O'}, true, 12, 12, "", "", 40, 30},
         {{39.41, 29.41, 13.18, 16.97},
          {40, 30, 12, 12},
          {0.59, 0.59, 0.59, 0.59},
          {4, 4, 4},
          {0, 3.79, 0, 2.79},
          {4.59, 4.59, 0, 4},
          {"", "<below default>\t", "", "<44b>\t"},
          true}},
        {"nothing placed keeps the block's own text",
         {{'N', 'N', 'N'}, false, 25, 30, "", "", 40, 30},
         {{39.41, 29.41, 26.18, 34.97},
          {40, 30, 25, 30},
          {0.59, 0.59, 0.59, 0.59},
          {4, 4, 4},
          {0, 3.79, 0, 0},
          {0, 0, 0, 0},
          {"", "<below default>\t", "", ""},
          false}},
        {"a text wider than its room",
         {{'N', 'A', 'N'}, false, 10, 30, "", "", 40, 30},
         {{39.41, 25.62, 11.18, 38.76},
          {40, 30, 10, 30},
          {0.59, 0.59, 0.59, 0.59},
          {4, 4, 4},
          {3.79, 3.79, 0, 0},
          {0, 0, 0, 0},
          {"<5 cents carmine red>\t", "<below default>\t", "", ""},
          true}},
        {"the narrowest width kept",
         {{'A', 'B', 'N'}, false, 0.006, 30, "", "", 40, 30},
         {{39.41, 25.62, 1.19, 38.76},
          {40, 30, 0.01, 30},
          {0.59, 0.59, 0.59, 0.59},
          {4, 4, 4},
          {3.79, 3.79, 0, 0},
          {0, 0, 0, 0},
          {"<12a>\t", "<5 cents carmine red>\t", "", ""},
          true}},
        {"the lowest height kept",
         {{'A', 'B', 'N'}, false, 25, 0.006, "", "", 40, 30},
         {{39.41, 25.62, 26.18, 8.77},
          {40, 30, 25, 0.01},
          {0.59, 0.59, 0.59, 0.59},
          {4, 4, 4},
          {3.79, 3.79, 0, 0},
          {0, 0, 0, 0},
          {"<12a>\t", "<5 cents carmine red>\t", "", ""},
          false}},
        {"left of and above the page",
         {{'A', 'B', 'O'}, true, 25, 30, "", "", -12.345, -0.5},
         {{-12.93, -4.88, 26.18, 38.76},
          {-12.34, -0.5, 25, 30},
          {0.59, 0.59, 0.59, 0.59},
          {4, 4, 4},
          {3.79, 3.79, 0, 2.79},
          {4.59, 8.38, 17, 22},
          {"<12a>\t", "<5 cents carmine red>\t", "", "<44b>\t"},
          false}},
    };
    for (const Case& c : cases) {
        const Import& in = c.import;
        // The picture file is written again for each case and assigned to the record.
        received.ImagePath = Picture("stamp.bmp");
        received.CatalogNo = "12a";
        received.Denomination = "5 cents carmine red";
        received.AltCatalogNo = "44b";
        received.Width = in.width;
        received.Height = in.height;
        // The aggregate's order is places, picture flag, typed width text, typed height text.
        AcceptTallyraChoices({in.places, in.useImage, in.typedWidth, in.typedHeight}, received,
                             Settings);
        const auto mount = MakeTallyraMount(received, in.x, in.y);
        EXPECT_EQ(ShapeOf(*mount), c.expected) << c.name;
        // The picture path and bytes reach the mount only when the picture is used.
        EXPECT_EQ(mount->ImagePath, in.useImage ? received.ImagePath : "") << c.name;
        EXPECT_EQ(mount->ImageData.empty(), !in.useImage) << c.name;
    }
}

TEST_F(TallyraImportTest, AClickPlacesTheFinishedMountAsOneUndoStep) {
    Settings.ObjectText[1].Text = "<below default>\t";
    Settings.ObjectText[2].Text = "<inside default>\t";
    TAlbumObject& other = Add(okRectangle, 100, 80);
    other.SetSelected(true);
    received.ImagePath = Picture("stamp.bmp");
    received.CatalogNo = "12a";
    received.Denomination = "5c & red";
    received.AltCatalogNo = "";
    received.Width = 24;
    received.Height = 30;
    received.CatalogPlace = 'A';
    received.DenominationPlace = 'O';
    received.AltCatalogPlace = 'I'; // an empty text keeps the block's own
    received.UseImage = true;

    // Arming switches the tool to tmImport with cursor 11 until a click ends it.
    editor.ArmImport(received);
    EXPECT_EQ(tools.Mode(), tmImport);
    EXPECT_EQ(window.Cursor, 11);
    // The frame lands at (40, 30.1), not at the raw click point, unlike MakeTallyraMount called
    // directly with these coordinates above.
    Click(40.04, 30.06);
    EXPECT_EQ(tools.Mode(), tmNone);
    EXPECT_EQ(window.Cursor, 0);
    ASSERT_EQ(Album.ObjectCount, 2);
    const TAlbumObject& mount = *Album.PageObjects.back();
    EXPECT_EQ(mount.Kind, okRectangle);
    EXPECT_DOUBLE_EQ(mount.FrameLeft, 40);
    EXPECT_DOUBLE_EQ(mount.FrameTop, 30.1);
    EXPECT_DOUBLE_EQ(mount.FrameWidth, 24);
    EXPECT_DOUBLE_EQ(mount.FrameHeight, 30);
    EXPECT_EQ(mount.TextBlocks[0].Text, "<12a>\t");
    // Nothing is placed below, so block 1 keeps its settings text. The alternate is empty, so
    // block 2 keeps its own text too.
    EXPECT_EQ(mount.TextBlocks[1].Text, "<below default>\t");
    EXPECT_EQ(mount.TextBlocks[2].Text, "<inside default>\t");
    EXPECT_EQ(mount.TextBlocks[3].Text, "<5c & red>\t");
    EXPECT_EQ(mount.ImagePath, received.ImagePath);
    EXPECT_FALSE(mount.ImageData.empty());
    EXPECT_TRUE(mount.Selected);
    // Placing selects only the new mount and makes it the reference object.
    EXPECT_FALSE(other.Selected);
    EXPECT_EQ(ReferenceObject(), &mount);
    // The window's box spans the mount's outer width.
    EXPECT_DOUBLE_EQ(window.Box.Left, mount.OuterLeft);
    EXPECT_DOUBLE_EQ(window.Box.Right, mount.OuterLeft + mount.OuterWidth);
    EXPECT_TRUE(window.Modified);
    EXPECT_EQ(received.CatalogNo, "12a"); // kept for the next import

    // One undo removes the mount and leaves the other rectangle.
    mmUndoClick();
    EXPECT_EQ(Album.ObjectCount, 1);
    EXPECT_EQ(Album.PageObjects.size(), 1u);
}

TEST_F(TallyraImportTest, AMountThatWouldStickOutIsDroppedAndTheToolEnds) {
    received.Width = 24;
    received.Height = 30;
    received.CatalogPlace = received.DenominationPlace = received.AltCatalogPlace = 'N';
    editor.ArmImport(received);
    // A 24 mm frame placed here would reach about 184, past the content edge.
    Click(160, 50); // the content area ends at 170
    EXPECT_EQ(Album.ObjectCount, 0);
    EXPECT_EQ(tools.Mode(), tmNone);
    // The dropped mount leaves no undo entry and no modification, yet the tool is still disarmed.
    EXPECT_FALSE(CurrentHistory().CanUndo());
    EXPECT_FALSE(window.Modified);

    // Armed again, a click on an object selects it and places nothing.
    TAlbumObject& mount = Add(okRectangle, 50, 50);
    editor.ArmImport(received);
    // A click on an existing object selects it instead of placing the armed mount.
    Click(55, 55);
    EXPECT_EQ(Album.ObjectCount, 1);
    EXPECT_TRUE(mount.Selected);
    EXPECT_EQ(tools.Mode(), tmNone);
}

TEST_F(TallyraImportTest, TabsInsideATextStayOnItsOneLine) {
    received.Width = received.Height = 20;
    received.CatalogNo = "12\ta";
    received.CatalogPlace = 'B';
    received.DenominationPlace = received.AltCatalogPlace = 'N';
    const auto mount = MakeTallyraMount(received, 30, 30);
    // The catalogue is placed below ('B'), so it lands in block 1 with its TAB turned into a
    // blank.
    EXPECT_EQ(mount->TextBlocks[1].Text, "<12 a>\t");
}

} // namespace
