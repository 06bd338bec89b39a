/*
 * Tests the help commands on a main window started by the MainWindowTest fixture. Help documents
 * must reach a RecordingShell, and failures must come back as messages through the scripted port.
 * The keyboard reference must list exactly the menu bar's shortcuts. RefreshHelpFiles must copy
 * shipped help files into the work directory. For the shortcut check, CollectShortcuts walks the
 * menus recursively and ReferenceShortcuts reads the reference rows, each keyed by portable key
 * text, so the two maps can be compared in both directions.
 */
#include "app/HelpCommands.h"

#include "MainWindowFixture.h"
#include "app/HelpFiles.h"
#include "core/TextFile.h"
#include "dialogs/KeyReference.h"
#include "support/RecordingShell.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>
#include <map>
#include <set>

namespace {

namespace fs = std::filesystem;

using HelpCommandsTest = MainWindowTest;

QString WithoutMnemonic(QString text) {
    // Drops each single ampersand that comes before another character, then folds doubled ones:
    // "&File" becomes "File", and "Save && Close" keeps its second ampersand's removal and ends as
    // "Save & Close".
    text.remove(QRegularExpression("&(?=[^&])"));
    return text.replace("&&", "&");
}

QString Mnemonic(const QString& text) {
    // The first ampersand followed by a non-ampersand marks the mnemonic, upper-cased, so "&Help"
    // gives "H"; text with none gives "?".
    const auto match = QRegularExpression("&([^&])").match(text);
    return match.hasMatch() ? match.captured(1).toUpper() : "?";
}

// Every action of a menu and its submenus, with the keyboard reference
// line that would describe it.
void CollectShortcuts(const QMenu* menu, const QString& top, const QString& keys,
                      std::map<QString, QString>& lines) {
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        // The path grows by one mnemonic per menu level, so a "&Keyboard" action under a menu
        // reached by "Alt+H" gets "Alt+H K".
        const QString path = keys + " " + Mnemonic(action->text());
        // A submenu entry gets no line of its own; its actions carry its mnemonic in their path
        // and keep the top-level menu's name.
        if (action->menu()) {
            CollectShortcuts(action->menu(), top, path, lines);
            continue;
        }
        // One line per shortcut of the action; a later action with the same portable key text
        // replaces the earlier line.
        for (const QKeySequence& key : action->shortcuts()) {
            QString operation = WithoutMnemonic(action->text());
            // A trailing "..." is dropped, so "Print..." is listed as "Print".
            operation.remove(QRegularExpression("\\.\\.\\.$"));
            // Comma-separated operation, top menu, key path and shortcut: the form the failure
            // message offers for adding to data/keyref.txt.
            lines[key.toString(QKeySequence::PortableText)] =
                operation + "," + top + "," + path + "," + key.toString(QKeySequence::PortableText);
        }
    }
}

// The shortcuts the reference lists, in the form Qt reads them.
std::map<QString, std::string> ReferenceShortcuts(const std::vector<KeyRefRow>& rows,
                                                  std::vector<std::string>& unreadable) {
    // Keyed by the same portable text as the menu map, so a key matches however Qt normalises the
    // reference's spelling.
    std::map<QString, std::string> keys;
    for (const KeyRefRow& row : rows) {
        // Rows without a shortcut count as neither listed nor unreadable.
        if (row.Shortcut.empty()) continue;
        const QKeySequence key = QKeySequence::fromString(QString::fromStdString(row.Shortcut));
        // A shortcut Qt cannot parse comes back empty, with the marker bytes in its text, or with
        // an unknown first key; such rows are reported rather than dropped.
        if (key.isEmpty() || key.toString().contains("\xEF\xBF\xBD") ||
            key[0].key() == Qt::Key_unknown)
            unreadable.push_back(row.Shortcut);
        else
            keys[key.toString(QKeySequence::PortableText)] = row.Operation;
    }
    return keys;
}

// The shipped keyboard reference names exactly the shortcuts the menus
// carry. When a command is added to a menu, its line goes into
// data/keyref.txt; the message below spells the lines out.
TEST_F(HelpCommandsTest, TheKeyboardReferenceListsEveryMenuShortcutAndNoOther) {
    TMountrix& w = Start();
    std::map<QString, QString> menuLines;
    // Each top-level menu starts its actions' paths with "Alt+" and its own mnemonic.
    for (QAction* top : w.menuBar()->actions())
        if (top->menu())
            CollectShortcuts(top->menu(), WithoutMnemonic(top->text()),
                             "Alt+" + Mnemonic(top->text()), menuLines);

    const auto rows = ReadKeyReference(DataPath(KeyRefFileName));
    // The rows are read from the data directory, not the work directory, so this checks the file
    // that ships.
    ASSERT_TRUE(rows) << "data/keyref.txt cannot be read";
    std::vector<std::string> unreadable;
    const auto listed = ReferenceShortcuts(*rows, unreadable);

    std::string missing, extra;
    // Missing entries are written as ready-made reference lines; extra ones name the operation and
    // key the reference gives.
    for (const auto& [key, line] : menuLines)
        if (!listed.count(key)) missing += "\n    " + line.toStdString();
    for (const auto& [key, operation] : listed)
        if (!menuLines.count(key)) extra += "\n    " + operation + " (" + key.toStdString() + ")";
    for (const std::string& text : unreadable)
        extra += "\n    unreadable shortcut \"" + text + "\"";
    EXPECT_TRUE(missing.empty()) << "Menu shortcuts missing from data/keyref.txt; add lines like:"
                                 << missing;
    EXPECT_TRUE(extra.empty()) << "data/keyref.txt lists shortcuts that no menu carries:" << extra;
    // Keeps the test from passing vacuously if no menu action carried a shortcut.
    EXPECT_FALSE(menuLines.empty());
}

TEST_F(HelpCommandsTest, F1OpensTheManualInTheWorkDirectory) {
    RecordingShell shell;
    // The manual must already be in the work directory, since F1 opens it from there.
    WriteFileBytes(work.file(HelpFileName), "%PDF-1.4\n");
    TMountrix& w = Start();
    w.show();
    w.activateWindow();
    // The key click reaches the window's shortcuts only once the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_F1);
    // Exactly one document request, for the work directory's manual, and no message.
    EXPECT_EQ(shell.documents, std::vector<std::string>{work.file(HelpFileName)});
    EXPECT_TRUE(port.messages.empty());
}

TEST_F(HelpCommandsTest, DocumentsThatAreMissingOrDoNotOpenAreReported) {
    const std::string manual = "Mountrix is unable to open the help file.";
    const std::string mouse = "Sorry, no mouse reference is available.";
    // Each help file is tried present and opening, absent (message, no request to the shell), and
    // present but failing to open (message after one request).
    struct Case {
        const char* file;
        bool present;
        bool opens;
        std::function<void(const std::string&)> command;
        std::vector<std::string> messages;
        size_t requests;
    } cases[] = {
        {HelpFileName, true, true, mmHelpClick, {}, 1},
        {HelpFileName, false, true, mmHelpClick, {manual}, 0},
        {HelpFileName, true, false, mmHelpClick, {manual}, 1},
        {MouseRefFileName, true, true, mmMouseClick, {}, 1},
        {MouseRefFileName, false, true, mmMouseClick, {mouse}, 0},
        {MouseRefFileName, true, false, mmMouseClick, {mouse}, 1},
    };
    for (const Case& c : cases) {
        // A fresh shell per case, so its request list starts empty.
        RecordingShell shell;
        shell.documentOpens = c.opens;
        port.messages.clear();
        // Removed first so a file written by the previous case cannot count as present.
        fs::remove(work.file(c.file));
        if (c.present) WriteFileBytes(work.file(c.file), "x");
        c.command(work.path());
        EXPECT_EQ(port.messages, c.messages)
            << c.file << " present " << c.present << " opens " << c.opens;
        ASSERT_EQ(shell.documents.size(), c.requests) << c.file;
        if (c.requests) {
            EXPECT_EQ(shell.documents[0], work.file(c.file));
        }
    }
}

TEST_F(HelpCommandsTest, WithoutTheKeyboardReferenceASorryMessage) {
    // The fixture copies no keyboard reference into the work directory, so the command can only
    // report the message.
    mmKeysClick(work.path(), nullptr);
    EXPECT_EQ(port.messages, std::vector<std::string>{"Sorry, no keyboard help is available."});
}

// Every start brings the program's help files into the work directory:
// missing ones and outdated ones are copied, current ones left alone.
TEST_F(HelpCommandsTest, EveryStartBringsTheHelpFilesUpToDate) {
    TempDir shipped;
    // Lays out an installation: the files at the root of the temporary directory, a bin directory
    // for the program, and share/mountrix linked back to the root.
    for (const char* name : {"mountrix.pdf", "keyref.txt", "mouseref.txt"})
        ASSERT_TRUE(WriteFileBytes(shipped.file(name), std::string("new ") + name));
    // The keyboard reference is outdated, the mouse reference already current, and the manual
    // absent.
    ASSERT_TRUE(WriteFileBytes(work.file("keyref.txt"), "old"));
    ASSERT_TRUE(WriteFileBytes(work.file("mouseref.txt"), "new mouseref.txt"));
    // The current file's time is kept to show the refresh leaves it unwritten.
    const auto unchanged = fs::last_write_time(work.file("mouseref.txt"));
    const fs::path program = fs::path(shipped.path()) / "bin";
    fs::create_directories(program);
    fs::create_directories(fs::path(shipped.path()) / "share");
    fs::create_symlink(shipped.path(), fs::path(shipped.path()) / "share" / "mountrix");

    RefreshHelpFiles(ShippedHelpFiles(program), work.path());
    for (const char* name : {"mountrix.pdf", "keyref.txt", "mouseref.txt"})
        EXPECT_EQ(ReadFileBytes(work.file(name)), std::string("new ") + name);
    EXPECT_EQ(fs::last_write_time(work.file("mouseref.txt")), unchanged);

    // Outside an installation the build tree's files are the shipped ones.
    const std::vector<fs::path> built = ShippedHelpFiles(work.file("nowhere"));
    ASSERT_EQ(built.size(), 3u);
    EXPECT_TRUE(fs::exists(built[1])) << built[1];
}

} // namespace
