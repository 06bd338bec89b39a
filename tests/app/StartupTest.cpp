/*
 * Tests how the main window starts and ends, through the MainWindowTest fixture. Start() creates
 * the window, optionally with command-line parameters, and window.reset() destroys it; the first
 * test shows that destruction is when the settings file appears. The recording port collects
 * messages, questions and termination requests, and hands out the answers scripted in
 * port.answers, so each test sets those answers before the action that asks. Tests that loop over
 * cases clear what they read from the port, or count from a saved value, so one case's records do
 * not leak into the next. The cases cover first-run defaults, bad settings or data files,
 * command-line parameters, restoring defaults, closing a modified album and recovering unsaved
 * pages.
 */
#include "MainWindowFixture.h"
#include "app/MainMenus.h"
#include "config/SettingsFile.h"
#include "core/ReplacingFile.h"
#include "core/TextFile.h"
#include "document/PageStore.h"
#include "document/Session.h"
#include "editing/EditorWindow.h"

#include <QAction>
#include <algorithm>

namespace {

namespace fs = std::filesystem;

using StartupTest = MainWindowTest;

// Removing DATA first makes the start find no page store. The settings file is checked absent
// before reset and present after it, which shows it is written only when the window is destroyed.
TEST_F(StartupTest, AFirstStartTakesEveryDefaultAndWritesTheSettingsAtTheEnd) {
    fs::remove_all(work.file("DATA"));
    TMountrix& w = Start();
    EXPECT_TRUE(w.FormReady);
    EXPECT_TRUE(fs::is_directory(work.file("DATA")));        // made before anything is read
    EXPECT_TRUE(fs::exists(work.file("DATA/T0000000.PAG"))); // the empty first page is written
    EXPECT_EQ(w.windowTitle(), "Mountrix - [Untitled:Page 1 of 1]");
    EXPECT_DOUBLE_EQ(Settings.GridSpacing, 5);
    EXPECT_EQ(port.messages.size(), 0u);
    EXPECT_FALSE(fs::exists(work.file(SettingsFileName)));
    window.reset();
    EXPECT_TRUE(fs::exists(work.file(SettingsFileName)));
}

TEST_F(StartupTest, ASettingsFileOfAnotherVersionIsDeletedAndTheRunEnds) {
    // The version values only need to differ from the running build's. The start must then show
    // one message, request termination once, delete the file and leave FormReady false.
    WriteTextLines(work.file(SettingsFileName), {"[Version]", "Major=11002", "Minor=23001"});
    TMountrix& w = Start();
    EXPECT_FALSE(w.FormReady);
    EXPECT_EQ(port.messages, std::vector<std::string>{
                                 "Your mountrix.ini file is corrupt. Please restart Mountrix."});
    EXPECT_EQ(port.terminations, 1);
    EXPECT_FALSE(fs::exists(work.file(SettingsFileName)));
    window.reset();
    EXPECT_FALSE(fs::exists(work.file(SettingsFileName))); // a failed start writes nothing
}

// Each case first restores the data files, clears the port's record and the pending termination
// request, and only then applies its own damage, so it starts from a clean, complete set.
TEST_F(StartupTest, MissingOrDamagedDataFilesEndTheRun) {
    struct Case {
        const char* name;
        std::function<void(const TempDir&)> damage;
        std::vector<std::string> messages;
    } cases[] = {
        {"no BORDERS.INI", [](const TempDir& d) { fs::remove(d.file("BORDERS.INI")); }, {}},
        {"corrupt sizes.txt",
         [](const TempDir& d) {
             // This single CIRCLES entry is what the code must reject, giving only the combined
             // corruption message without a missing-file message.
             WriteTextLines(d.file("sizes.txt"), {"[CIRCLES]", "Tiny,4.5,4.5"});
         },
         {"The INI file or the sizes file for Mountrix is corrupt."}},
    };
    // The missing-file message contains the fixture's working path, known only at run time, so it
    // is filled in after the aggregate initialiser instead of inside it.
    cases[0].messages = {"Unable to find file " + work.file("BORDERS.INI") + ".",
                         "The INI file or the sizes file for Mountrix is corrupt."};
    for (auto& c : cases) {
        ProvideDataFiles();
        port.messages.clear();
        port.terminations = 0;
        // Clears the termination request left by the previous case's failed start, so the count of
        // 1 below belongs to this case alone.
        ResetTerminationRequest();
        c.damage(work);
        TMountrix& w = Start();
        EXPECT_FALSE(w.FormReady) << c.name;
        EXPECT_EQ(port.messages, c.messages) << c.name;
        EXPECT_EQ(port.terminations, 1) << c.name;
        window.reset();
        // A start that ended on bad data files must not write settings when the window is
        // destroyed.
        EXPECT_FALSE(fs::exists(work.file(SettingsFileName))) << c.name;
    }
}

TEST_F(StartupTest, AfterAFatalPageFileErrorNothingMoreIsWritten) {
    TMountrix& w = Start();
    // Once the page files are gone, LoadPage fails. Exit must then leave FatalError set, and
    // destruction must recreate neither the settings file nor DATA.
    fs::remove_all(work.file("DATA")); // the page files can no longer be read
    EXPECT_FALSE(LoadPage());
    w.mmExitClick();
    EXPECT_TRUE(Album.FatalError);
    EXPECT_FALSE(port.messages.empty());
    EXPECT_GE(port.terminations, 1); // Exit asks to end as well
    window.reset();
    EXPECT_FALSE(fs::exists(work.file(SettingsFileName)));
    EXPECT_FALSE(fs::exists(work.file("DATA")));
}

// An empty list and a two-entry list give no message. A missing album file and a non-album text
// file each give the one apology. In every case the start completes with an Untitled album.
TEST_F(StartupTest, CommandLineVariants) {
    fs::create_directories(work.file("albums"));
    WriteFileBytes(work.file("albums/notes.txt"), "hello");
    struct Case {
        std::vector<std::string> parameters;
        std::vector<std::string> messages;
    } cases[] = {
        {{}, {}},
        {{"a.mxa", "b.mxa"}, {}}, // two parameters: nothing, silently
        {{work.file("albums/gone.mxa")}, {"Sorry, that file can't be opened."}},
        {{work.file("albums/notes.txt")}, {"Sorry, that file can't be opened."}},
    };
    for (const auto& c : cases) {
        port.messages.clear();
        TMountrix& w = Start(c.parameters);
        EXPECT_TRUE(w.FormReady);
        EXPECT_EQ(port.messages, c.messages);
        EXPECT_EQ(Album.AlbumName, "Untitled");
        window.reset();
    }
}

// The first Start and reset write a settings file, so the restore has something to back up.
TEST_F(StartupTest, RestoreDefaultSettingsKeepsABackupAndWritesNothingAtTheEnd) {
    Start();
    window.reset(); // a first run writes the settings file
    const auto previous = ReadFileBytes(work.file(SettingsFileName));
    ASSERT_TRUE(previous.has_value());

    TMountrix& w = Start();
    port.answers = {YesNoCancel::No};
    w.RestoreDefaultSettings1Click();
    EXPECT_TRUE(fs::exists(work.file(SettingsFileName))); // No: nothing happens

    port.answers = {YesNoCancel::Yes};
    w.RestoreDefaultSettings1Click();
    EXPECT_EQ(port.messages.back(),
              "Default settings will take effect the next time you start Mountrix.");
    EXPECT_FALSE(fs::exists(work.file(SettingsFileName)));
    // The backup must hold, byte for byte, the settings file that was in place before the restore.
    EXPECT_EQ(ReadFileBytes(work.file("mountrix.bak")), previous);
    w.mmExitClick();
    window.reset();
    // After a Yes, neither Exit nor destruction may write the current settings back, since that
    // would undo the restore.
    EXPECT_FALSE(fs::exists(work.file(SettingsFileName)));
}

// Cancel, and Yes whose save dialog returns nullopt, both keep the window open with the album
// still modified. No closes without writing. Yes with a chosen file closes and writes Kept.mxa.
TEST_F(StartupTest, ClosingAModifiedAlbumAsksToSaveItFirst) {
    const std::string kept = work.file("Kept.mxa");
    struct Case {
        const char* what;
        YesNoCancel answer;
        std::optional<std::string> file; // chosen in the save dialog
        bool closed;
    } cases[] = {
        {"Cancel", YesNoCancel::Cancel, std::nullopt, false},
        {"Save with the save dialog cancelled", YesNoCancel::Yes, std::nullopt, false},
        {"Don't Save", YesNoCancel::No, std::nullopt, true},
        {"Save", YesNoCancel::Yes, kept, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TMountrix& w = Start();
        EXPECT_FALSE(w.Menus().Revert1->isEnabled());
        // Marking the album modified is what enables Revert, as checked on either side of this
        // call.
        w.SetAMod(true);
        EXPECT_TRUE(w.Menus().Revert1->isEnabled());
        port.questions.clear();
        port.answers = {c.answer};
        port.saveFiles = {c.file};
        // close() returns whether the window accepted being closed, which is compared with the
        // case's expected outcome.
        EXPECT_EQ(w.close(), c.closed);
        EXPECT_EQ(port.questions, std::vector<std::string>{"Save changes to Untitled?"});
        EXPECT_EQ(Album.AlbumModified, !c.closed);
        EXPECT_EQ(FileExists(kept), c.file.has_value());
        // What the user chose not to save is not offered again at the next start.
        EXPECT_EQ(ReadSessionRecord(Album.PageFolder()).has_value(), !c.closed);
        // Clears the modified flag so the window is destroyed with nothing left pending between
        // cases.
        w.SetAMod(false);
        window.reset();
    }
}

} // namespace

// The first run saves one rectangle to the page store, marks the album modified and destroys the
// window without saving the album. The next start must ask exactly one recovery question counting
// 1 page. Yes brings the rectangle back and leaves the album modified; No leaves no rectangle and
// an unmodified album.
TEST_F(StartupTest, AStartAfterARunWithUnsavedChangesOffersToRecoverThem) {
    for (const YesNoCancel answer : {YesNoCancel::Yes, YesNoCancel::No}) {
        Start();
        Album.PageObjects.push_back(TAlbumObject::Create(okRectangle));
        ASSERT_TRUE(SavePage());
        CurrentEditorWindow().SetAMod(true);
        window.reset(); // ended without saving the album

        port.questions.clear();
        port.answers = {answer};
        TMountrix& w = Start();
        ASSERT_EQ(port.questions.size(), 1u);
        EXPECT_EQ(port.questions[0],
                  "The last run of Mountrix ended with unsaved changes to an album that was "
                  "never saved.\nRecover its 1 page into a new album? No discards them.");
        EXPECT_TRUE(w.FormReady);
        const auto mounts = std::count_if(Album.PageObjects.begin(), Album.PageObjects.end(),
                                          [](const auto& o) { return o->Kind == okRectangle; });
        EXPECT_EQ(mounts, answer == YesNoCancel::Yes ? 1 : 0);
        EXPECT_EQ(Album.AlbumModified, answer == YesNoCancel::Yes);
        port.answers = {YesNoCancel::No}; // Don't Save
        w.mmExitClick();
        window.reset();
    }
}

// A directory at the page object file's temporary path blocks the replacing write, so the page
// save during Exit fails. Each answer shows one message and the question. No keeps the run going
// with painting active; Yes adds one termination and suspends painting.
TEST_F(StartupTest, ExitLetsTheUserStayWhenThePageCannotBeWritten) {
    TMountrix& w = Start();
    Album.PageObjects.push_back(TAlbumObject::Create(okRectangle));
    fs::create_directory(
        ReplacingFile::TemporaryPath(work.file("DATA/T0000000.OBJ"))); // in the way of the page
    for (const YesNoCancel answer : {YesNoCancel::No, YesNoCancel::Yes}) {
        port.messages.clear();
        port.questions.clear();
        port.answers = {answer};
        // The same window serves both answers, so terminations are counted relative to the value
        // before this Exit.
        const int terminations = port.terminations;
        w.mmExitClick();
        EXPECT_EQ(port.messages.size(), 1u);
        EXPECT_EQ(port.questions,
                  std::vector<std::string>{"The current page could not be written - end Mountrix "
                                           "anyway and lose its latest changes?"});
        EXPECT_EQ(port.terminations, terminations + (answer == YesNoCancel::Yes ? 1 : 0));
        EXPECT_EQ(PaintSuspended, answer == YesNoCancel::Yes);
    }
}
