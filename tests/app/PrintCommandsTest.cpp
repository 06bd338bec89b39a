#include "../render/PrintAlbum.h"
#include "MainWindowFixture.h"
#include "app/MainMenus.h"
#include "core/TextFile.h"
#include "document/AlbumFile.h"
#include "render/PrintJob.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <regex>

// Printing from the main window, with the print dialog scripted.

namespace {

class PrintCommandsTest : public MainWindowTest {
protected:
    ScriptedPrintService printing; // installed before the window starts
};

TEST_F(PrintCommandsTest, PrintsTheChosenPagesAndComesBackToThePageShown) {
    TMountrix& w = Start({DataPath("sample.mxa")});
    ASSERT_GT(Album.PageCount, 3);
    ASSERT_EQ(Album.CurrentPage, 0);
    // The sample's third page is landscape: it prints in a second document.
    printing.choice = platform::PrintDialogChoice{true, 2, 3, 2};
    port.answers = {YesNoCancel::Yes};
    printing.printer.log.clear();
    w.Menus().mmPrint->trigger();
    EXPECT_EQ(port.questions.front(), "Ready to print selected page(s) - Continue ?");
    const std::string& log = printing.printer.log;
    // Two copies: two sheets in the portrait document, then two in the landscape one.
    EXPECT_TRUE(std::regex_match(log, std::regex(R"(P\[\d\d\]L\[\d\d\])"))) << log;
    EXPECT_EQ(Album.CurrentPage, 0);
    EXPECT_FALSE(PaintSuspended);
}

// Keys pressed while the job runs (it lets the window handle events
// between pages) start nothing: no page is deleted or left.
TEST_F(PrintCommandsTest, CommandsWaitWhileAJobRuns) {
    TMountrix& w = Start({DataPath("sample.mxa")});
    w.show();
    auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(&w, key, modifiers);
    };
    const int pages = Album.PageCount;

    int sheets = 0;
    printing.printer.onSheet = [&] {
        ++sheets;
        press(Qt::Key_PageDown);
        press(Qt::Key_Delete, Qt::ShiftModifier);
    };
    printing.choice = platform::PrintDialogChoice{true, 1, 3, 2};
    port.answers = {YesNoCancel::Yes};
    w.Menus().mmPrint->trigger();
    printing.printer.onSheet = nullptr;
    EXPECT_EQ(sheets, 6);
    EXPECT_EQ(port.questions.size(), 1u) << "no command asked anything";
    EXPECT_EQ(Album.PageCount, pages);
    EXPECT_EQ(Album.CurrentPage, 0);

    // Once the job is over the keys work again.
    press(Qt::Key_PageDown);
    EXPECT_EQ(Album.CurrentPage, 1);
}

// The job draws copies at printer resolution; the page it leaves behind is
// the page as it was, so saving again writes the same bytes. Titles are
// measured on the screen at its zoom: the page is shown once at the window's
// zoom before the first save, as a print shows it again afterwards.
TEST_F(PrintCommandsTest, APrintLeavesTheSavedAlbumAsItWas) {
    std::filesystem::copy_file(DataPath("sample.mxa"), work.file("printed.mxa"));
    std::filesystem::copy_file(DataPath("sample.mxi"), work.file("printed.mxi"));
    TMountrix& w = Start({work.file("printed.mxa")});
    w.show();
    w.Menus().mmNext->trigger();
    w.Menus().mmPrevious->trigger();
    ASSERT_TRUE(SaveAlbumFile());
    const auto before = ReadFileBytes(work.file("printed.mxa"));
    ASSERT_TRUE(before);

    printing.choice = platform::PrintDialogChoice{true, 1, 3, 2};
    port.answers = {YesNoCancel::Yes};
    w.Menus().mmPrint->trigger();
    ASSERT_TRUE(SaveAlbumFile());
    EXPECT_TRUE(ReadFileBytes(work.file("printed.mxa")) == before)
        << "the album changed by printing";
}

TEST_F(PrintCommandsTest, ThePreviewPopUpOffersWhatThePageCountAllows) {
    TMountrix& w = Start();
    ASSERT_EQ(Album.PageCount, 1);
    QToolButton* button = nullptr;
    for (QToolButton* b : w.findChildren<QToolButton*>())
        if (b->statusTip() == "View one or more pages in preview mode.") button = b;
    ASSERT_NE(button, nullptr);
    button->click();
    QMenu* pop = nullptr;
    for (QMenu* m : w.findChildren<QMenu*>())
        if (m->actions().size() == 3 && m->actions()[2]->text() == "Multiple Pages") pop = m;
    ASSERT_NE(pop, nullptr);
    EXPECT_TRUE(pop->actions()[0]->isEnabled());
    EXPECT_FALSE(pop->actions()[1]->isEnabled());
    EXPECT_FALSE(pop->actions()[2]->isEnabled());
    pop->hide();
}

} // namespace
