/*
 * Checks that the album held in memory is saved to a file and loaded back correctly. Round trips
 * must reproduce the same bytes, and a file cut or damaged at any step must report that step's
 * exact message. Password prompting, failed saves that keep the last copy, and the window hooks
 * called on each load and save are also covered. Steps recomputes, from a sound file's own size
 * fields, where each part starts, so tests can cut or overwrite at those offsets. Every load goes
 * through Load, which empties DATA first, so DataIsEmpty tells whether a refused load wrote any
 * page file.
 */
#include "document/AlbumFile.h"

#include "AlbumTestSupport.h"
#include "core/ReplacingFile.h"
#include "core/TextFile.h"
#include "document/AlbumFormat.h"
#include "document/AlbumHooks.h"
#include "document/PageStore.h"
#include "document/TrailerScrambler.h"
#include "support/LocaleScope.h"

#include <filesystem>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// The message for a file whose header does not match, next to the one given when values read from
// the file fail their checks.
constexpr const char* NotAnAlbum = "File is not a proper Mountrix album file.";
constexpr const char* Corrupt = "Album file is corrupt.";

// The steps of a sound album file: where each begins and what a file cut
// inside it gives.
struct Step {
    std::string label;
    // Offset of the step's first byte. A file cut to any length from here up to the next step's
    // start reports this step's message.
    size_t start;
    std::string message;
};

// Walks a sound file from offset 0, recording each step at the current offset and then advancing
// by its length. Sizes of descriptions, objects and properties are parsed from the bytes
// themselves, so the input must be a complete, sound file, or std::stoul throws.
std::vector<Step> Steps(const std::string& bytes) {
    std::vector<Step> steps;
    size_t at = 0;
    auto step = [&](const std::string& label, size_t length, const std::string& message) {
        steps.push_back({label, at, message});
        at += length;
    };
    // Reads digits at the current offset, before the step holding them is recorded, so each call
    // must come ahead of that step's call to step.
    auto number = [&](size_t width) { return std::stoul(bytes.substr(at, width)); };
    step("header", AlbumFormat::HeaderLine().size(), NotAnAlbum);
    // The count line is eight bytes, of which only the first six are parsed as the page count that
    // drives the loop below.
    const size_t pages = number(6);
    step("count", 8, "File read error #102.");
    step("current", 8, "File read error #102-B.");
    for (size_t i = 1; i <= pages; ++i) {
        const std::string n = std::to_string(i);
        step("name " + n, 10, "File read error #102-A.");
        // Each size line is ten bytes with eight digits; the description or object after it is
        // exactly that many bytes, so a wrong size shifts every later offset.
        size_t size = number(8);
        step("desc size " + n, 10, "File read error #103.");
        step("desc " + n, size, "File read/write error #104.");
        size = number(8);
        step("obj size " + n, 10, "File read error #105.");
        step("obj " + n, size, "File read/write error #106.");
    }
    // The trailer line is 119 bytes; its first 117 are the scrambled text that the damage test
    // unscrambles.
    step("trailer", 119, "File read error #AD01.");
    const size_t properties = number(4);
    step("properties length", 6, "File read error #AD02.");
    // The properties step covers the counted text plus two bytes. For empty properties the file
    // ends in 0004, a line break, four bells and a line break, so this step is six bytes.
    step("properties", properties + 2, "File read error #AD03.");
    return steps;
}

// Offset of the first step with this label; an unknown label fails the test and returns 0.
size_t StartOf(const std::vector<Step>& steps, const std::string& label) {
    for (const auto& s : steps)
        if (s.label == label) return s.start;
    ADD_FAILURE() << label;
    return 0;
}

// A window that writes down what the album file does to it.
class RecordingWindow : public AlbumWindowHooks {
public:
    // Registers itself as the window hooks on construction and unregisters on destruction, so it
    // must live only inside one test.
    RecordingWindow() { SetAlbumWindowHooks(this); }
    ~RecordingWindow() override { SetAlbumWindowHooks(nullptr); }
    void ShowPackageCommand(bool visible) override {
        calls.push_back(visible ? "package shown" : "package hidden");
    }
    void RefreshCaption() override { calls.push_back("caption"); }
    void AddToFileList(const std::string& path) override { calls.push_back("recent " + path); }
    void DeselectAll() override { calls.push_back("deselect"); }
    void ShowNewPage() override { calls.push_back("show page"); }
    void UpdateClipboardMenus() override { calls.push_back("menus"); }
    void StartNewAlbum() override { calls.push_back("new album"); }
    // Every hook call appended in order, so a test can compare the whole sequence at once.
    std::vector<std::string> calls;
};

class AlbumFileTest : public AlbumTest {
protected:
    void SetUp() override {
        AlbumTest::SetUp();
        // Every album in these tests is saved below albums in the work directory.
        fs::create_directory(work.file("albums"));
    }

    // Saves the album in memory as albums/<name>.mxa; returns its bytes.
    std::string Save(const std::string& name) {
        // SetAlbumPath sets the target, the save must succeed, and the bytes returned are read
        // back from AlbumFilePath.
        SetAlbumPath(work.file("albums/" + name + ".mxa"));
        EXPECT_TRUE(SaveAlbumFile());
        return *ReadFileBytes(AlbumFilePath());
    }

    // A fresh program state with an empty DATA folder, then the file loaded.
    bool Load(const std::string& path) {
        // Objects are cleared and DATA is recreated empty before the path is set. Anything in DATA
        // afterwards was therefore written by this load.
        Album.PageObjects.clear();
        ResetAlbumState(work.path());
        fs::remove_all(work.file("DATA"));
        fs::create_directory(work.file("DATA"));
        SetAlbumPath(path);
        return LoadAlbumFile();
    }

    bool DataIsEmpty() { return fs::is_empty(work.file("DATA")); }

    // Two pages, the second with one object; a password and every property.
    std::string SmallAlbum() {
        // Two page names with a matching count. Page 0 is written by SavePage while it is current,
        // so its files exist before page 1 becomes current.
        Album.PageNames = {"T0000000", "T0000001"};
        Album.PageCount = 2;
        SavePage();
        Album.CurrentPage = 1;
        // Page 1's circle is only in memory when Save runs, so it reaches the file through the
        // save itself.
        Album.PageObjects.push_back(TAlbumObject::Create(okCircle));
        Album.AlbumPassword = "pw";
        Album.AlbumTitle = "Title";
        Album.AlbumComments = "line 1\r\nline 2";
        return Save("small");
    }
};

// For ten seeds, a random album of one to four pages is saved, loaded with the password scripted,
// compared field by field and page by page, and saved again. The second save must equal the first
// byte for byte.
TEST_F(AlbumFileTest, RandomAlbumsRoundTripAndSaveToTheSameBytes) {
    for (unsigned seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        RandomPages random(seed);
        const auto pages = random.MakeAlbum(random.Int(1, 4), 6);
        Album.AlbumPassword = random.Text(16);
        // Copies only the fields compared later, and copies them before Save, so any change made
        // by the save or the load shows up.
        const AlbumState before = [] {
            AlbumState copy;
            copy.PageNames = Album.PageNames;
            copy.CurrentPage = Album.CurrentPage;
            copy.AlbumTitle = Album.AlbumTitle, copy.AlbumAuthor = Album.AlbumAuthor;
            copy.AlbumCompany = Album.AlbumCompany, copy.AlbumEMail = Album.AlbumEMail;
            copy.AlbumComments = Album.AlbumComments, copy.AlbumPassword = Album.AlbumPassword;
            return copy;
        }();
        const std::string first = Save("first");

        // The scripted dialog answers with the saved password, letting the load go ahead.
        port.typedPasswords = {before.AlbumPassword};
        ASSERT_TRUE(Load(work.file("albums/first.mxa")));
        EXPECT_EQ(Album.PageNames, before.PageNames);
        EXPECT_EQ(Album.PageCount, static_cast<int>(pages.size()));
        EXPECT_EQ(Album.CurrentPage, before.CurrentPage);
        EXPECT_EQ(Album.AlbumPassword, before.AlbumPassword);
        for (auto field :
             {&AlbumState::AlbumTitle, &AlbumState::AlbumAuthor, &AlbumState::AlbumCompany,
              &AlbumState::AlbumEMail, &AlbumState::AlbumComments})
            EXPECT_EQ(Album.*field, before.*field);
        // The loaded current page must match the snapshot MakeAlbum took for that index.
        EXPECT_EQ(SnapshotCurrentPage(), pages[static_cast<size_t>(Album.CurrentPage)]);
        const int current = Album.CurrentPage;
        // Visits every page. SavePage writes the current page before CurrentPage moves, then
        // LoadPage reads the next one; afterwards the original page is made current again, so the
        // second save starts from the same state.
        for (int i = 0; i < Album.PageCount; ++i) {
            SavePage();
            Album.CurrentPage = i;
            LoadPage();
            EXPECT_EQ(SnapshotCurrentPage(), pages[static_cast<size_t>(i)]) << "page " << i;
        }
        SavePage();
        Album.CurrentPage = current;
        LoadPage();
        LocaleScope german(','); // a German desktop saves the same bytes
        EXPECT_EQ(Save("second"), first);
    }
    // No message may appear in any of the ten rounds.
    EXPECT_TRUE(port.messages.empty());
}

// An album with no properties ends with a count of four and four bells. Loading it clears a stale
// title, and page 0's object file holds a count line of 0.
TEST_F(AlbumFileTest, EmptyPropertiesAreFourBells) {
    const std::string bytes = Save("plain");
    EXPECT_TRUE(bytes.ends_with("\r\n0004\r\n\a\a\a\a\r\n"));
    Album.AlbumTitle = "stale";
    ASSERT_TRUE(Load(work.file("albums/plain.mxa")));
    for (auto field : {&AlbumState::AlbumTitle, &AlbumState::AlbumAuthor, &AlbumState::AlbumCompany,
                       &AlbumState::AlbumEMail, &AlbumState::AlbumComments})
        EXPECT_EQ(Album.*field, "");
    EXPECT_EQ(*ReadFileBytes(DataFile("T0000000.OBJ")), "0\r\n");
}

// Every way of cutting the file gives the message of the step it was cut
// in, and a refused file writes no page file.
TEST_F(AlbumFileTest, AnAlbumCutAtAnyByteGivesTheMessageOfItsStep) {
    const std::string bytes = SmallAlbum();
    const auto steps = Steps(bytes);
    const std::string cut = work.file("albums/cut.mxa");
    // Tries every length from 0 to one byte short of the whole file. The expected message is that
    // of the last step starting at or before the cut: a cut of 0 gives the header's message, and a
    // cut exactly at the trailer's start gives the trailer's.
    for (size_t length = 0; length < bytes.size(); ++length) {
        WriteFileBytes(cut, std::string_view(bytes).substr(0, length));
        port.messages.clear();
        ASSERT_FALSE(Load(cut)) << length;
        std::string expected;
        for (const auto& s : steps)
            if (s.start <= length) expected = s.message;
        ASSERT_EQ(port.messages, std::vector<std::string>{expected}) << "cut at " << length;
        ASSERT_TRUE(DataIsEmpty()) << length;
    }
    // No cut file got as far as the password dialog.
    EXPECT_TRUE(port.storedPasswords.empty());
    // The uncut file still loads once the password is scripted.
    port.typedPasswords = {"pw"};
    EXPECT_TRUE(Load(work.file("albums/small.mxa")));
}

// Damage at a step of a sound file (replacing bytes at its start).
TEST_F(AlbumFileTest, DamagedAlbumsAreRefusedBeforeAnythingIsWritten) {
    const std::string bytes = SmallAlbum();
    const auto steps = Steps(bytes);
    // The first 117 trailer bytes, unscrambled. Its first nine characters are the checksum, so
    // trailers whose checksum is one off in either direction can be rebuilt with the same
    // password.
    const std::string plainTrailer = UnscrambleText(bytes.substr(StartOf(steps, "trailer"), 117));
    const auto checksum = std::stoull(plainTrailer.substr(0, 9));
    auto trailerWith = [&](unsigned long long sum) {
        return ScrambleText(*AlbumFormat::PlainTrailer(sum, "pw"));
    };
    struct Case {
        const char* step;
        std::string bytes;
        std::string message;
    } cases[] = {
        {"header", "[Mountrix Album File |011001:023002]", NotAnAlbum},
        {"header", "(", NotAnAlbum},
        {"count", "000000", Corrupt},
        {"count", "000003", Corrupt}, // the trailer is read as a third page name
        {"count", "999999", Corrupt},
        {"count", "00002 ", Corrupt},
        {"current", "000002", Corrupt},
        {"name 1", "../../xx", Corrupt},
        {"name 2", "T00000a1", Corrupt},
        {"name 2", "\x01\xFFjunk!!", Corrupt},
        {"name 2", "T000000/", Corrupt},
        {"name 2", "T0000000", Corrupt}, // two pages sharing files
        {"desc size 1", "99999999", "File read/write error #104."},
        {"desc size 1", "0000012x", Corrupt},
        {"obj size 2", "99999999", "File read/write error #106."},
        {"trailer", trailerWith(checksum + 1), Corrupt},
        {"trailer", trailerWith(checksum - 1), Corrupt},
        {"trailer", " ", Corrupt},
        {"trailer", std::string(117, '~'), Corrupt},
        {"properties length", "9999", "File read error #AD03."},
        {"properties length", "-001", Corrupt},
    };
    const std::string damaged = work.file("albums/damaged.mxa");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.step) + ": " + c.bytes);
        std::string file = bytes;
        // Overwrites bytes in place at the step's start without changing the file's length. A size
        // field set to 99999999 makes the following part run past the end, so that step's
        // read/write message is expected rather than Corrupt.
        file.replace(StartOf(steps, c.step), c.bytes.size(), c.bytes);
        WriteFileBytes(damaged, file);
        port.messages.clear();
        EXPECT_FALSE(Load(damaged));
        EXPECT_EQ(port.messages, std::vector<std::string>{c.message});
        EXPECT_TRUE(DataIsEmpty());
    }
    // The count proves that no refused load left a stray file or folder in the work directory.
    EXPECT_EQ(std::distance(fs::directory_iterator(work.path()), {}), 2); // albums, DATA
    EXPECT_TRUE(port.storedPasswords.empty());
}

// For each stored password the album is saved and a typed answer or a cancel is scripted. The
// dialog must appear only for a non-empty password, and it must carry the stored value cut to
// sixteen characters. The loaded password is that value on success and empty on failure, and DATA
// is written only on success.
TEST_F(AlbumFileTest, ThePasswordMustBeTypedExactly) {
    const std::string sixteen = "AbCdEfGhIjKlMnOp";
    struct Case {
        std::string stored;
        std::optional<std::string> typed; // nothing: the dialog is cancelled
        bool loads;
        std::string asked; // the password the dialog was shown with
    } cases[] = {
        {"", std::nullopt, true, ""},
        {"k", "k", true, "k"},
        {"k", "K", false, "k"},
        {"k", std::nullopt, false, "k"},
        {sixteen, sixteen, true, sixteen},
        {sixteen, "abcdefghijklmnop", false, sixteen},
        {sixteen + "QR", sixteen, true, sixteen}, // longer ones are kept to sixteen
        {" é €", " é €", true, " é €"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Album.AlbumPassword = c.stored;
        Save("locked");
        port.storedPasswords.clear();
        port.typedPasswords.clear();
        if (c.typed) port.typedPasswords.push_back(*c.typed);
        // A stale value shows that the load either replaces the password or clears it.
        Album.AlbumPassword = "stale";
        EXPECT_EQ(Load(work.file("albums/locked.mxa")), c.loads);
        EXPECT_TRUE(port.messages.empty());
        EXPECT_EQ(port.storedPasswords,
                  c.asked.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.asked});
        EXPECT_EQ(Album.AlbumPassword, c.loads ? c.asked : "");
        EXPECT_EQ(DataIsEmpty(), !c.loads);
    }
}

// A save made to fail in three ways must give one message, keep AlbumModified set, keep the old
// bytes and leave no other file in the album folder. A final save without obstacles then succeeds,
// clears the mark and changes the file.
TEST_F(AlbumFileTest, AFailedSaveKeepsTheLastCopyAndTheModifiedMark) {
    RandomPages random(7);
    random.MakeAlbum(3, 6);
    const std::string path = work.file("albums/kept.mxa");
    const std::string old = Save("kept");
    // The added line is written to the page files, so the next successful save differs from old.
    Album.PageObjects.push_back(TAlbumObject::Create(okLine)); // a change to lose
    SavePage();
    // The limit is set one byte above the largest page file, so page files still fit. The album
    // file is larger than that, as the assertion below requires.
    size_t largestPage = 0;
    for (const auto& entry : fs::directory_iterator(work.file("DATA")))
        largestPage = std::max<size_t>(largestPage, entry.file_size());
    ASSERT_LT(largestPage + 1, old.size());

    struct Case {
        const char* what;
        std::function<void()> spoil;
        std::function<void()> mend;
        // The file size limit in force during the save; RLIM_INFINITY leaves sizes unlimited.
        rlim_t room;
    } cases[] = {
        {"a folder at the temporary file's place",
         [&] { fs::create_directory(ReplacingFile::TemporaryPath(path)); },
         [&] { fs::remove(ReplacingFile::TemporaryPath(path)); }, RLIM_INFINITY},
        {"the disk fills up", [] {}, [] {}, largestPage + 1},
        {"the album folder has gone",
         [&] { fs::rename(work.file("albums"), work.file("elsewhere")); },
         [&] { fs::rename(work.file("elsewhere"), work.file("albums")); }, RLIM_INFINITY},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        port.messages.clear();
        Album.AlbumModified = true;
        c.spoil();
        {
            // The limit ends with this block, before mend runs and the checks read any file.
            FileSizeLimit limit(c.room);
            EXPECT_FALSE(SaveAlbumFile());
        }
        c.mend();
        EXPECT_EQ(port.messages, std::vector<std::string>{"Unable to save the album file " + path +
                                                          " - the last saved copy is unchanged."});
        EXPECT_TRUE(Album.AlbumModified);
        EXPECT_TRUE(*ReadFileBytes(path) == old);
        // Only the album file may remain in the folder, with nothing left beside it.
        EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(work.file("albums")), {}),
                  std::vector<fs::path>{path});
    }
    EXPECT_TRUE(SaveAlbumFile());
    EXPECT_FALSE(Album.AlbumModified);
    EXPECT_FALSE(*ReadFileBytes(path) == old);
}

TEST_F(AlbumFileTest, TheWindowHearsOfEveryLoadAndSave) {
    const std::string path = work.file("albums/seen.mxa");
    Save("seen");
    RecordingWindow window;
    // The calls expected for a file that opens but is then refused: the package command is hidden
    // because no .mxi file is present.
    const std::vector<std::string> opened = {"package hidden", "caption", "recent " + path};

    // With an .mxi file beside the album, the load reports the package command as shown.
    WriteFileBytes(work.file("albums/seen.mxi"), "MXIF");
    Album.AlbumModified = true;
    ASSERT_TRUE(Load(path));
    EXPECT_EQ(window.calls, (std::vector<std::string>{"package shown", "caption", "recent " + path,
                                                      "show page", "menus"}));
    // A successful load clears the modified mark that was set just before it.
    EXPECT_FALSE(Album.AlbumModified);
    fs::remove(work.file("albums/seen.mxi"));

    // The recent list takes the file before its header is checked.
    WriteFileBytes(path, "not an album");
    window.calls.clear();
    EXPECT_FALSE(Load(path));
    EXPECT_EQ(window.calls, opened);

    // What cannot be opened as a file never reaches the window; a pipe is
    // not waited on.
    for (auto make :
         {+[](const std::string&) {}, +[](const std::string& p) { fs::create_directory(p); },
          +[](const std::string& p) { mkfifo(p.c_str(), 0600); }}) {
        // The three cases are no file, an empty folder and a named pipe, and the path is cleared
        // before each one is made.
        fs::remove(path);
        make(path);
        window.calls.clear();
        port.messages.clear();
        EXPECT_FALSE(Load(path));
        EXPECT_TRUE(window.calls.empty());
        EXPECT_EQ(port.messages,
                  std::vector<std::string>{"Unable to open the album file " + path + "."});
    }
    fs::remove(path);

    window.calls.clear();
    // After the loop the path is free, so the save writes a new file, and the window sees
    // deselect, caption and the recent entry in that order.
    EXPECT_TRUE(SaveAlbumFile());
    EXPECT_EQ(window.calls, (std::vector<std::string>{"deselect", "caption", "recent " + path}));

    // After a page-file failure nothing more is read or written.
    Album.FatalError = true;
    // With FatalError set both calls fail at once: the removed file is not written again and no
    // hook runs.
    window.calls.clear();
    fs::remove(path);
    EXPECT_FALSE(SaveAlbumFile());
    EXPECT_FALSE(LoadAlbumFile());
    EXPECT_FALSE(FileExists(path));
    EXPECT_TRUE(window.calls.empty());
}

// Names and texts beyond Windows-1252 survive save and open (as UTF-8).
TEST_F(AlbumFileTest, ACyrillicFolderPictureAndTitleSurviveSaveAndOpen) {
    const std::string folder = work.file("albums/Марки");
    fs::create_directory(folder);
    auto stamp = TAlbumObject::Create(okRectangle);
    stamp->ImagePath = folder + "/Россия 1857.bmp";
    Album.PageObjects.push_back(std::move(stamp));
    Album.AlbumTitle = "Марки России";
    Album.AlbumComments = "Grüße";
    SetAlbumPath(folder + "/a.mxa");
    ASSERT_TRUE(SaveAlbumFile());

    ASSERT_TRUE(Load(folder + "/a.mxa"));
    // AlbumFolder comes from the path and ends with a slash.
    EXPECT_EQ(Album.AlbumFolder, folder + "/");
    EXPECT_EQ(Album.AlbumTitle, "Марки России");
    EXPECT_EQ(Album.AlbumComments, "Grüße");
    ASSERT_EQ(Album.PageObjects.size(), 1u);
    EXPECT_EQ(Album.PageObjects[0]->ImagePath, folder + "/Россия 1857.bmp");
    EXPECT_TRUE(port.messages.empty());
}

// Names are case-sensitive here: the file opens and saves as spelt.
TEST_F(AlbumFileTest, TheExtensionKeepsItsLetterCase) {
    // For each letter case, the renamed file keeps its spelling in AlbumFilePath and loads. Save
    // As under a name of the same case writes identical bytes to that exact name and makes no
    // lower-case copy.
    for (const std::string extension : {".MXA", ".Mxa", ".mxA"}) {
        SCOPED_TRACE(extension);
        const std::string bytes = Save("OLD");
        const std::string file = work.file("albums/OLD" + extension);
        fs::rename(work.file("albums/OLD.mxa"), file);
        SetAlbumPath(file);
        // AlbumName drops the extension whatever its case.
        EXPECT_EQ(Album.AlbumName, "OLD");
        EXPECT_EQ(AlbumFilePath(), file);
        EXPECT_TRUE(Load(file));

        const std::string typed = work.file("albums/New" + extension); // Save As
        SetAlbumPath(typed);
        ASSERT_TRUE(SaveAlbumFile());
        EXPECT_EQ(*ReadFileBytes(typed), bytes);
        EXPECT_FALSE(FileExists(work.file("albums/New.mxa")));
        fs::remove(file);
        fs::remove(typed);
    }
}

// Random 39-byte texts scramble to exactly 117 characters, each in the range 34 to 124, and
// unscramble to the same bytes.
TEST(TrailerScrambler, ThreePrintableCharactersPerCharacterAndBack) {
    std::mt19937 rng(3);
    for (int round = 0; round < 200; ++round) {
        std::string plain(39, '\0');
        for (char& c : plain)
            c = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(rng));
        plain.front() = '0'; // the ends of a trailer are never blank
        plain.back() = '#';
        const std::string scrambled = ScrambleText(plain);
        ASSERT_EQ(scrambled.size(), 117u);
        for (char c : scrambled)
            ASSERT_TRUE(c >= 34 && c <= 124) << int(c);
        ASSERT_EQ(UnscrambleText(scrambled), plain);
    }
    // Blank ends are dropped before scrambling, so all-blank input gives nothing. The unscrambled
    // inputs of 4 and 0 characters shown here both give empty text.
    EXPECT_EQ(ScrambleText(" \t "), "");
    EXPECT_EQ(UnscrambleText(ScrambleText("  abc  ")), "abc");
    EXPECT_EQ(UnscrambleText("abcd"), "");
    EXPECT_EQ(UnscrambleText(""), "");
}

} // namespace
