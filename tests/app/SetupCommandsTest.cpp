/*
 * Drives the page setup and preferences dialogs through the main window. Each WhenShown handler
 * fills the dialog's named widgets and closes it, after which the test reads the global Album and
 * Settings. The tests cover which tab each key, action or button opens, and that an accepted page
 * setup rebuilds border and titles as one undoable change. They also check that preferences reach
 * the settings file while the title and password reach the saved album, and what survives Cancel.
 */
#include "app/SetupCommands.h"

#include "MainWindowFixture.h"
#include "ModalScript.h"
#include "app/AlbumFileCommands.h"
#include "app/EditCommands.h"
#include "app/PageViewport.h"
#include "app/PopupMenus.h"
#include "dialogs/PageSetup.h"
#include "dialogs/Prefs.h"
#include "editing/EditorSession.h"
#include "editing/PageSetupEdit.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <functional>

namespace {

class SetupCommandsTest : public MainWindowTest {
protected:
    // A fixed window size and FormResize give the viewport its layout before any command runs.
    TMountrix& Open(std::vector<std::string> parameters = {}) {
        TMountrix& w = Start(std::move(parameters));
        w.resize(1000, 800);
        w.Viewport().FormResize();
        return w;
    }
    TSetupCommands& Commands() { return *window->findChild<TSetupCommands*>(); }
    // The outer top-left of each page-border corner in page order, compared across changes to see
    // the border move and return.
    static std::vector<std::array<double, 2>> Border() {
        std::vector<std::array<double, 2>> corners;
        for (const auto& o : Album.PageObjects)
            if (o->Kind == okPageBorderCorner) corners.push_back({o->OuterLeft, o->OuterTop});
        return corners;
    }
};

// Gives -1 if the dialog never shows; the handler rejects the dialog so the command returns.
template <typename Dialog> int TabShownBy(const std::function<void()>& command) {
    int tab = -1;
    WhenShown<Dialog>([&tab](Dialog& d) {
        tab = Named<QTabWidget>(d, "PC")->currentIndex();
        d.reject();
    });
    command();
    return tab;
}

TEST_F(SetupCommandsTest, EveryWayInOpensItsTab) {
    TMountrix& w = Open();
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    TSetupCommands& c = Commands();
    // Each key yields a closure that reactivates the window just before its click.
    auto key = [&w](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        return [&w, k, m] {
            // A closed dialog leaves no window active here.
            w.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
            QTest::keyClick(&w, k, m);
        };
    };
    auto trigger = [](QAction* a) { return [a] { a->trigger(); }; };
    EXPECT_EQ(TabShownBy<TdlgPageSetup>(key(Qt::Key_E, Qt::ControlModifier)), 2)
        << "Ctrl+E: titles";
    EXPECT_EQ(TabShownBy<TdlgPageSetup>(key(Qt::Key_Return)), 1) << "Enter: margins";
    EXPECT_EQ(TabShownBy<TPrefs>(key(Qt::Key_R, Qt::ControlModifier)), 2) << "Ctrl+R: grids";
    EXPECT_EQ(TabShownBy<TdlgPageSetup>(key(Qt::Key_F3, Qt::ShiftModifier)), 0);
    EXPECT_EQ(TabShownBy<TPrefs>(trigger(c.ObjectText1)), 1);
    EXPECT_EQ(TabShownBy<TPrefs>(trigger(c.Album1)), 3);
    EXPECT_EQ(TabShownBy<TPrefs>(trigger(c.mmPref)), 0);
    // The palette button opens the dialog itself; the tool-bar button only carries the page setup
    // action.
    auto* palettePage = w.findChild<QToolButton*>("btPage");
    ASSERT_TRUE(palettePage);
    EXPECT_EQ(TabShownBy<TdlgPageSetup>([palettePage] { palettePage->click(); }), 0);
    auto* toolBarPage = w.findChild<QToolButton*>("tbPage");
    ASSERT_TRUE(toolBarPage);
    EXPECT_EQ(toolBarPage->defaultAction(), c.mmPageSetup);
    EXPECT_TRUE(w.EditCommands().Popups->PopPage->actions().contains(c.Titles1));
}

TEST_F(SetupCommandsTest, OkRebuildsThePageAndUndoTakesItBack) {
    Open();
    const auto before = Border();
    ASSERT_EQ(before.size(), 4u);
    WhenShown<TdlgPageSetup>([](TdlgPageSetup& d) {
        // A left margin of 40 and a border of 3 put the content edge at 40 + 3 = 43.
        Type(Named<QLineEdit>(d, "ebLeft"), "40");
        Type(Named<QLineEdit>(d, "ebBorder"), "3");
        Named<QRadioButton>(d, "rbT2")->setChecked(true);
        Named<QLineEdit>(d, "ebPrimary")->setText("Great Britain");
        Named<QComboBox>(d, "coHair")->setCurrentIndex(3);
        Named<QPushButton>(d, "btOkay")->click();
    });
    Commands().mmPageSetupClick(1);
    EXPECT_EQ(Settings.Hairline, 3);
    EXPECT_DOUBLE_EQ(Album.PageDesc.LeftMargin, 40);
    EXPECT_DOUBLE_EQ(Album.ContentLeft, 43);
    EXPECT_DOUBLE_EQ(Border()[0][0], 40) << "the border moved with the margin";
    EXPECT_TRUE(std::any_of(Album.PageObjects.begin(), Album.PageObjects.end(),
                            [](const auto& o) { return o->Kind == okPageTitle; }));
    EXPECT_TRUE(Album.AlbumModified);
    ASSERT_TRUE(window->Session()->History.CanUndo());

    // Undo restores the 25.4 margin, the four original corners, and a page without titles.
    window->Session()->Undo();
    EXPECT_DOUBLE_EQ(Album.PageDesc.LeftMargin, 25.4);
    EXPECT_EQ(Border(), before);
    EXPECT_TRUE(std::none_of(Album.PageObjects.begin(), Album.PageObjects.end(),
                             [](const auto& o) { return o->Kind == okPageTitle; }));
}

TEST_F(SetupCommandsTest, PreferencesReachTheSettingsFileAndThePasswordTheAlbum) {
    Open();
    WhenShown<TPrefs>([](TPrefs& d) {
        Type(Named<QLineEdit>(d, "ebWidth"), "52.5");
        Named<QTabWidget>(d, "PC")->setCurrentIndex(3);
        Type(Named<QLineEdit>(d, "ebTitle"), "Swiss Cantons");
        Type(Named<QLineEdit>(d, "ebPassword"), "Basel1845");
        Named<QPushButton>(d, "btOkay")->click();
    });
    Commands().mmPrefClick(0);
    // Answers the save dialog that SaveAsCommand shows.
    port.saveFiles.push_back(work.file("cantons.mxa"));
    ASSERT_TRUE(SaveAsCommand());
    // The window is closed and settings reset, so 52.5 can only come back from the settings file.
    window.reset();

    ResetSettings();
    // Answers the password prompt shown when the album opens.
    port.typedPasswords.push_back("Basel1845");
    Open({work.file("cantons.mxa")});
    EXPECT_DOUBLE_EQ(Settings.DefaultWidth[0], 52.5) << "read back from the settings file";
    EXPECT_EQ(port.storedPasswords, std::vector<std::string>{"Basel1845"});
    // The album name comes from the saved file's name.
    EXPECT_EQ(Album.AlbumName, "cantons");
    EXPECT_EQ(Album.AlbumTitle, "Swiss Cantons");
}

TEST_F(SetupCommandsTest, CancelledPreferencesKeepTheOldDefaultsButTheNewTitle) {
    Open();
    const ColorRef fill = Settings.DefaultFillColor[0];
    WhenShown<TPrefs>([](TPrefs& d) {
        Type(Named<QLineEdit>(d, "ebWidth"), "70");
        // Settings changed while the dialog is open return to their old values on Cancel, as does
        // the typed width, which stays 45.
        Settings.DefaultFillColor[0] = RGB(1, 2, 3);
        Type(Named<QLineEdit>(d, "ebTitle"), "Kept");
        Named<QPushButton>(d, "btCancel")->click();
    });
    Commands().mmPrefClick(0);
    EXPECT_EQ(Settings.DefaultFillColor[0], fill);
    EXPECT_DOUBLE_EQ(Settings.DefaultWidth[0], 45);
    // The title typed before Cancel is kept.
    EXPECT_EQ(Album.AlbumTitle, "Kept");
}

TEST_F(SetupCommandsTest, AlbumPropertiesAreAChangeAndANewAlbumHasNoPassword) {
    Open();
    // OK with nothing typed leaves the album unmodified.
    WhenShown<TPrefs>([](TPrefs& d) { Named<QPushButton>(d, "btOkay")->click(); });
    Commands().mmPrefClick(3);
    EXPECT_FALSE(Album.AlbumModified) << "nothing typed, nothing changed";

    WhenShown<TPrefs>([](TPrefs& d) {
        Type(Named<QLineEdit>(d, "ebTitle"), "Swiss Cantons");
        Type(Named<QLineEdit>(d, "ebPassword"), "Basel1845");
        Named<QPushButton>(d, "btCancel")->click();
    });
    Commands().mmPrefClick(3);
    EXPECT_TRUE(Album.AlbumModified) << "the properties stay after Cancel and are a change";

    // A new album starts with an empty password.
    window->StartNewAlbum();
    EXPECT_EQ(Album.AlbumPassword, "");
}

} // namespace
