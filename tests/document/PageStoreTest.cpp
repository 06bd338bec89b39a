/*
 * Tests the page files: the line format of PageFileWriter, round trips of random pages, and the
 * fixed line counts of descriptor and object files. It also covers recomputing layout on load,
 * decimal separators, text encoding and the naming of new pages. A page that cannot be read shows
 * fatal messages, asks once for termination, sets FatalError and refuses every later save and
 * load. A page that cannot be written reports one message and keeps both old files and the page in
 * memory as they were.
 */
#include "document/PageStore.h"

#include "AlbumTestSupport.h"
#include "core/Parsing.h"
#include "core/ReplacingFile.h"
#include "core/TextFile.h"
#include "document/PageFiles.h"
#include "support/LocaleScope.h"

#include <filesystem>
#include <functional>
#include <limits>

namespace {

using PageStoreTest = AlbumTest;

// Lines of a page file as written.
std::vector<std::string> FileLines(const std::string& path) {
    // SplitTextLines drops the CR LF ends, as the comparisons with bare values below show.
    return SplitTextLines(*ReadFileBytes(path));
}

// Writes tampered lines back in the page file's own line format.
void WriteLines(const std::string& path, const std::vector<std::string>& lines) {
    WriteFileBytes(path, JoinTextLines(lines));
}

// Every kind of line, many times over, so that the writer's buffer grows
// several times on the way: each line is exactly its value and CR LF.
TEST(PageFileWriterTest, EveryLineIsItsValueAndALineEnd) {
    PageFileWriter writer;
    std::string expected;
    for (int i = 0; i < 400; ++i) {
        // Reals go through FormatReal on both sides, so only the line framing is under test.
        writer.Real(-1234567.89 + i);
        expected += FormatReal(-1234567.89 + i) + "\r\n";
        writer.Real(1.0 / 3 + i);
        expected += FormatReal(1.0 / 3 + i) + "\r\n";
        // Odd rounds write values near the 32-bit minimum, which need the longest integer text.
        writer.Integer(i % 2 ? std::numeric_limits<std::int32_t>::min() + i : i);
        expected +=
            std::to_string(i % 2 ? std::numeric_limits<std::int32_t>::min() + i : i) + "\r\n";
        writer.Color(0xFEDCBA98u - static_cast<ColorRef>(i));
        expected += FormatColor(0xFEDCBA98u - static_cast<ColorRef>(i)) + "\r\n";
        writer.String("<SG " + std::to_string(i) + ">\t");
        expected += "<SG " + std::to_string(i) + ">\t\r\n";
        writer.String("two\r\nlines"); // a break would shift every later line
        expected += "two  lines\r\n";
        writer.String("\xC2\xA3" + std::string(i % 40, 'x')); // the pound sign in Windows-1252
        expected += "\xA3" + std::string(i % 40, 'x') + "\r\n";
        writer.Style("BIUS"); // three characters on disk
        expected += "BIU\r\n";
        // The É arrives as two UTF-8 bytes and leaves as its single Windows-1252 byte. The cut
        // keeps three characters, not three bytes.
        writer.Style("\xC3\x89IUS");
        expected += "\xC9IU\r\n";
        // A text found not to be plain only after a plain start.
        writer.String(std::string(i % 50, 'y') + "\n");
        // A lone LF becomes one space, where CR LF above became two.
        expected += std::string(i % 50, 'y') + " \r\n";
        // Here the cut after three characters drops the multi-byte É.
        writer.Style("BIU\xC3\x89");
        expected += "BIU\r\n";
        writer.Style(i % 2 ? "B" : "");
        expected += std::string(i % 2 ? "B" : "") + "\r\n";
        writer.Align(AlignCentre);
        writer.Bool(i % 3 == 0);
        // Align writes one letter, C, L or R, and Bool writes Y or N, each on its own line.
        expected += std::string("C\r\n") + (i % 3 == 0 ? "Y" : "N") + "\r\n";
        writer.Align(i % 2 ? AlignRight : AlignLeft);
        expected += i % 2 ? "R\r\n" : "L\r\n";
    }
    EXPECT_EQ(writer.Bytes(), expected);
    // Taking the bytes from an rvalue writer must give the same text as the copy before it.
    EXPECT_EQ(std::move(writer).Bytes(), expected);
}

// For each of twelve seeds, every page read back equals the page written. The object count agrees
// with the list, and list indexes are renumbered 0..n−1.
TEST_F(PageStoreTest, RandomPagesReadBackWithEveryStoredField) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        RandomPages random(seed);
        const auto written = random.MakeAlbum(3, 8);
        for (int i = 0; i < 3; ++i) {
            Album.CurrentPage = i;
            ASSERT_TRUE(LoadPage());
            EXPECT_EQ(SnapshotCurrentPage(), written[static_cast<size_t>(i)]);
            ASSERT_EQ(Album.ObjectCount, static_cast<int>(Album.PageObjects.size()));
            for (size_t k = 0; k < Album.PageObjects.size(); ++k)
                EXPECT_EQ(Album.PageObjects[k]->ListIndex, static_cast<int>(k));
        }
    }
    EXPECT_TRUE(port.messages.empty());
}

// An empty page has a 97-line descriptor and an object file holding only the count. With two
// objects the file has 1 + 2 × 60 = 121 lines, starting with "2".
TEST_F(PageStoreTest, FilesHoldNinetySevenLinesAndSixtyPerObject) {
    SavePage();
    EXPECT_EQ(FileLines(DataFile("T0000000.PAG")).size(), 97u);
    EXPECT_EQ(*ReadFileBytes(DataFile("T0000000.OBJ")), "0\r\n");

    Album.PageObjects.push_back(TAlbumObject::Create(okRectangle));
    Album.PageObjects.push_back(TAlbumObject::Create(okTextObject));
    SavePage();
    const auto lines = FileLines(DataFile("T0000000.OBJ"));
    EXPECT_EQ(lines.size(), 121u);
    EXPECT_EQ(lines[0], "2");
}

// Derived values are recomputed rather than trusted, so the disagreeing 99 becomes 41.18 again.
// Landscape swaps the page to 279.4 × 215.9. The content starts at margin 10 plus border 5, that
// is 15, and ends 5 mm before the right edge.
TEST_F(PageStoreTest, LoadingRecomputesMetricsAndLayout) {
    Album.PageDesc.Width = 215.9;
    Album.PageDesc.Height = 279.4;
    Album.PageDesc.Orientation = "L";
    Album.PageDesc.LeftMargin = 10;
    Album.PageDesc.Border.Width = 5;
    Album.PageDesc.Weight = 3;
    auto shape = TAlbumObject::Create(okRectangle);
    shape->SetBorderStyle(1);
    shape->SetFrameLeft(20);
    shape->SetFrameTop(30);
    shape->SetFrameWidth(40);
    shape->SetFrameHeight(30);
    shape->OuterWidth = 99; // disagrees with the frame
    Album.PageObjects.push_back(std::move(shape));
    SavePage();

    // Weight is not written to the file, so loading keeps the value in memory.
    Album.PageDesc.Weight = 2; // not stored: the loaded page keeps it
    ASSERT_TRUE(LoadPage());
    EXPECT_EQ(Album.PageDesc.Weight, 2);
    EXPECT_DOUBLE_EQ(Album.PageWidthMM, 279.4);
    EXPECT_DOUBLE_EQ(Album.PageHeightMM, 215.9);
    EXPECT_DOUBLE_EQ(Album.ContentLeft, 15);
    EXPECT_DOUBLE_EQ(Album.ContentWidth, 279.4 - 15 - 5);
    EXPECT_DOUBLE_EQ(Album.PageObjects[0]->OuterWidth, 41.18);
    EXPECT_EQ(PixelRectOf(*Album.PageObjects[0], Map).Width(), RoundUp(41.18 * Map.PixelsPerMM));
}

// Line 12 of an object block is the text object's text.
TEST_F(PageStoreTest, ATextObjectsTextGetsItsClosingTab) {
    Album.PageObjects.push_back(TAlbumObject::Create(okTextObject));
    Album.PageObjects.push_back(TAlbumObject::Create(okTextObject));
    SavePage();
    auto lines = FileLines(DataFile("T0000000.OBJ"));
    lines[1 + 11] = "<first><second>";
    lines[1 + 60 + 11] = "";
    WriteLines(DataFile("T0000000.OBJ"), lines);
    ASSERT_TRUE(LoadPage());
    EXPECT_EQ(Album.PageObjects[0]->TextBlob.Text, "<first><second>\t");
    EXPECT_EQ(Album.PageObjects[1]->TextBlob.Text, "");
}

// Pages travel between machines with either decimal separator.
TEST_F(PageStoreTest, RealsReadWithEitherSeparatorOnEitherMachine) {
    Album.PageDesc.Width = 215.9;
    Album.PageDesc.Titles[2].VAdjust = -1.25;
    auto line = TAlbumObject::Create(okLine);
    line->FrameLeft = 12.5;
    Album.PageObjects.push_back(std::move(line));
    SavePage();
    for (char fileSeparator : {'.', ','}) {
        for (char machine : {'.', ','}) {
            SCOPED_TRACE(std::string("file ") + fileSeparator + " machine " + machine);
            // Switches the decimal separator the machine itself uses for the scope of each case.
            LocaleScope locale(machine);
            for (const char* name : {"T0000000.PAG", "T0000000.OBJ"}) {
                auto lines = FileLines(DataFile(name));
                // Only lines that parse as reals and hold a separator are rewritten, so integers
                // and texts stay as they are.
                for (auto& l : lines)
                    if (ParseReal(l) && l.find_first_of(".,") != std::string::npos)
                        l[l.find_first_of(".,")] = fileSeparator;
                WriteLines(DataFile(name), lines);
            }
            ASSERT_TRUE(LoadPage());
            EXPECT_DOUBLE_EQ(Album.PageDesc.Width, 215.9);
            EXPECT_DOUBLE_EQ(Album.PageDesc.Titles[2].VAdjust, -1.25);
            EXPECT_DOUBLE_EQ(Album.PageObjects[0]->FrameLeft, 12.5);
            SavePage(); // always written with a full stop
            EXPECT_EQ(FileLines(DataFile("T0000000.PAG"))[0], "215.9");
        }
    }
}

TEST_F(PageStoreTest, TextsKeepTheirCharactersAndStayOnTheirLine) {
    auto o = TAlbumObject::Create(okTextObject);
    o->TextBlob.Style = "ÉIU";
    o->TextBlob.Text = "<Ünited € Kingdom>\t";
    o->Bookmark = "first\r\nsecond";
    o->ImagePath = "/scans/Brasil ß.bmp";
    Album.PageObjects.push_back(std::move(o));
    auto russian = TAlbumObject::Create(okRectangle);
    russian->ImagePath = "/home/ivan/Марки/1857.bmp";
    russian->TextBlocks[0].Text = "<Россия €>\t";
    Album.PageObjects.push_back(std::move(russian));
    SavePage();
    // Texts Windows-1252 can hold keep its bytes; the others are UTF-8.
    const auto lines = FileLines(DataFile("T0000000.OBJ"));
    // ß is stored as its single Windows-1252 byte, while the Cyrillic path stays UTF-8 on its
    // line.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "/scans/Brasil \xDF.bmp"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "/home/ivan/Марки/1857.bmp"), lines.end());
    ASSERT_TRUE(LoadPage());
    const TAlbumObject& back = *Album.PageObjects[0];
    EXPECT_EQ(back.TextBlob.Style, "ÉIU");
    EXPECT_EQ(back.TextBlob.Text, "<Ünited € Kingdom>\t");
    // The CR LF in the bookmark is written as two spaces, which is what comes back.
    EXPECT_EQ(back.Bookmark, "first  second");
    EXPECT_EQ(back.ImagePath, "/scans/Brasil ß.bmp");
    EXPECT_EQ(Album.PageObjects[1]->ImagePath, "/home/ivan/Марки/1857.bmp");
    EXPECT_EQ(Album.PageObjects[1]->TextBlocks[0].Text, "<Россия €>\t");
}

// The lowest unused number is taken whatever the order of the list, so {7, 0, 3} gives T0000001.
TEST_F(PageStoreTest, NewPageNameTakesTheFirstGap) {
    struct Case {
        std::vector<std::string> names;
        std::string expected;
    } cases[] = {
        {{"T0000000"}, "T0000001"},
        {{"T0000000", "T0000002"}, "T0000001"},
        {{"T0000000", "T0000001"}, "T0000002"},
        {{"T0000001", "T0000002"}, "T0000000"},
        {{"T0000007", "T0000000", "T0000003"}, "T0000001"},
    };
    for (const auto& c : cases) {
        Album.PageNames = c.names;
        Album.PageCount = static_cast<int>(c.names.size());
        EXPECT_EQ(NewPageName(), c.expected);
    }
}

// Hostile values that are still numbers load and lay out without harm.
TEST_F(PageStoreTest, OddButReadableValuesLoad) {
    Album.PageObjects.push_back(TAlbumObject::Create(okRectangle));
    Album.PageObjects[0]->TextBlocks[0].Text = "<above>\t";
    Album.PageObjects[0]->SetFrameWidth(20);
    Album.PageObjects[0]->SetFrameHeight(20);
    SavePage();
    const auto good = FileLines(DataFile("T0000000.OBJ"));
    struct Case {
        int line; // 1-based within the block
        const char* text;
    } cases[] = {
        {3, "99999"},                   // border style far outside the table
        {3, "-7"},                      // negative style
        {7, "77"},                      // unknown kind
        {16, "2147483647"},             // font size
        {16, "-40"},        {18, "x"},  // short style
        {21, "Q"},                      // unknown alignment reads as left
        {52, "-30"},                    // negative frame
        {40, "999999.99"},  {57, "-5"}, // package offset
        {1, "$FFFFFFFF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto lines = good;
        // The file's first line is the count, so a 1-based block line is also its index in the
        // file.
        lines[static_cast<size_t>(c.line)] = c.text;
        WriteLines(DataFile("T0000000.OBJ"), lines);
        EXPECT_TRUE(LoadPage());
        // Each odd value still loads as one object, and no message reaches the user.
        EXPECT_EQ(Album.ObjectCount, 1);
    }
    EXPECT_TRUE(port.messages.empty());
}

// What makes a page unreadable, and what the user is told before the end.
TEST_F(PageStoreTest, AnUnreadablePageEndsTheProgramAndStopsAllPageFiles) {
    const std::vector<std::string> loadPage = {"Fatal Error : Load Page."};
    const std::vector<std::string> loadObject = {"Fatal Error : Load Object.",
                                                 "Fatal Error : Load Page."};
    struct Case {
        const char* what;
        const char* file;
        int line;         // 0-based; -1 removes the file, otherwise the line is replaced
        const char* text; // nullptr: the file is cut before this line
        std::vector<std::string> messages;
    } cases[] = {
        {"object file missing", "OBJ", -1, "", loadPage},
        {"descriptor missing", "PAG", -1, "", loadPage},
        {"descriptor cut short", "PAG", 96, nullptr, loadPage},
        {"descriptor real", "PAG", 0, "wide", loadPage},
        {"descriptor colour", "PAG", 10, "$GG", loadPage},
        {"count not a number", "OBJ", 0, "two", loadPage},
        {"count negative", "OBJ", 0, "-1", loadPage},
        {"count beyond the lines", "OBJ", 0, "3", loadPage},
        {"count far beyond", "OBJ", 0, "2000000000", loadPage},
        {"object real", "OBJ", 1 + 60 + 41, "1,2,3", loadObject},
        {"object integer", "OBJ", 1 + 7, "5.5", loadObject},
        {"object real too large", "OBJ", 1 + 39, "1E300", loadObject},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Resets the fatal state and the port so that each case starts like a fresh run.
        Album.FatalError = false;
        port.messages.clear();
        port.terminations = 0;
        Album.PageObjects.clear();
        Album.PageObjects.push_back(TAlbumObject::Create(okRectangle));
        Album.PageObjects.push_back(TAlbumObject::Create(okCircle));
        ASSERT_TRUE(SavePage());

        const std::string path = DataFile(std::string("T0000000.") + c.file);
        if (c.line < 0) {
            std::filesystem::remove(path);
        } else {
            auto lines = FileLines(path);
            if (c.text)
                lines[static_cast<size_t>(c.line)] = c.text;
            else
                lines.resize(static_cast<size_t>(c.line));
            WriteLines(path, lines);
        }
        EXPECT_FALSE(LoadPage());
        EXPECT_EQ(port.messages, c.messages);
        EXPECT_EQ(port.terminations, 1);
        EXPECT_TRUE(Album.FatalError);

        // Winding down: no page file is touched any more.
        std::filesystem::remove(DataFile("T0000000.PAG"));
        // After the fatal error, save and load both refuse: the removed descriptor is not made
        // again, and no further message is added.
        EXPECT_FALSE(SavePage());
        EXPECT_FALSE(LoadPage());
        EXPECT_FALSE(FileExists(DataFile("T0000000.PAG")));
        EXPECT_EQ(port.messages, c.messages);
    }
}

TEST_F(PageStoreTest, AnUnwritablePageIsReportedAndKeptWithItsOldFiles) {
    for (int i = 0; i < 3; ++i)
        Album.PageObjects.push_back(TAlbumObject::Create(okRectangle));
    ASSERT_TRUE(SavePage());
    const auto descSize = std::filesystem::file_size(DataFile("T0000000.PAG"));
    const auto objSize = std::filesystem::file_size(DataFile("T0000000.OBJ"));
    // Room for the descriptor and the first object, not for all three.
    const auto roomForOne = std::max(descSize, 3 + (objSize - 3) / 3) + 1;
    ASSERT_LT(roomForOne, objSize);
    // Saves a one-object version first, so that the old files on disk differ from the edited page.
    Album.PageObjects.resize(1);
    ASSERT_TRUE(SavePage());
    const std::string oldDesc = *ReadFileBytes(DataFile("T0000000.PAG"));
    const std::string oldObjects = *ReadFileBytes(DataFile("T0000000.OBJ"));
    // The page in memory grows back to three objects, and its margin changes,
    // so that both files are to be written.
    for (int i = 0; i < 2; ++i)
        Album.PageObjects.push_back(TAlbumObject::Create(okRectangle));
    // Changing the margin makes the descriptor differ too, so both files must be written.
    Album.PageDesc.TopMargin += 1;
    const PageSnapshot edited = SnapshotCurrentPage();

    auto failure = [&](const std::string& file) {
        return "Unable to write the page file " + DataFile(file) +
               " - the page stays as it is on screen and the album is unchanged. Please make room "
               "on the disk and try again.";
    };
    struct Case {
        const char* what;
        std::string temporary; // a folder in the way of this file's temporary file
        rlim_t room;           // largest file size
        std::string message;
    } cases[] = {
        {"the descriptor cannot be made", "T0000000.PAG", RLIM_INFINITY, failure("T0000000.PAG")},
        {"the objects cannot be made", "T0000000.OBJ", RLIM_INFINITY, failure("T0000000.OBJ")},
        {"the disk fills up after the first object", "", roomForOne, failure("T0000000.OBJ")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        port.messages.clear();
        if (!c.temporary.empty())
            std::filesystem::create_directory(ReplacingFile::TemporaryPath(DataFile(c.temporary)));
        {
            // The size limit holds only inside this block, so the next case and the final save run
            // without it.
            FileSizeLimit limit(c.room);
            EXPECT_FALSE(SavePage());
        }
        if (!c.temporary.empty())
            std::filesystem::remove(ReplacingFile::TemporaryPath(DataFile(c.temporary)));
        EXPECT_EQ(port.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(port.terminations, 0);
        EXPECT_FALSE(Album.FatalError);
        // Neither file is replaced unless both are complete.
        EXPECT_EQ(*ReadFileBytes(DataFile("T0000000.PAG")), oldDesc);
        EXPECT_EQ(*ReadFileBytes(DataFile("T0000000.OBJ")), oldObjects);
        EXPECT_EQ(SnapshotCurrentPage(), edited);
        // No temporary file is left behind: DATA holds exactly the two page files.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(work.path() + "/DATA"),
                                std::filesystem::directory_iterator()),
                  2);
    }
    // With room again the page is written.
    ASSERT_TRUE(SavePage());
    ASSERT_TRUE(LoadPage());
    EXPECT_EQ(SnapshotCurrentPage(), edited);
}

} // namespace
