/*
 * Builds throwaway albums with MakePrintAlbum and opens TPrevu in three ways: directly, through
 * its modal Run, or from the page-reorganising dialog's view buttons. Modal windows are scripted
 * by zero-delay timers that fire inside their event loops. The checks cover clamping of the
 * preview grid, captions and page picking, and that previewing leaves the editor's current page
 * and whole screen mapping as they were. The print progress window takes its confirmation answers
 * from the scripted port, which also records each question it is asked.
 */
#include "../render/PrintAlbum.h"
#include "ModalScript.h"
#include "dialogs/ChangePages.h"
#include "dialogs/NumberOfImages.h"
#include "dialogs/PagePreview.h"
#include "dialogs/PrintProgressDialog.h"
#include "editing/EditorWindow.h"
#include "render/BorderPatterns.h"
#include "render/PageView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// The preview windows, the rows-and-columns dialog and the print progress
// window, driven as the user drives them.

namespace {

// Sends one key press per character, with the character as both key code and text. Each character
// then goes through the edit's own key handling separately, unlike a single setText.
void TypeText(QLineEdit* edit, const QString& text) {
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
    }
}

class PreviewDialogs : public RenderTest {
protected:
    // Holds queued answers for confirmation prompts and records the questions asked; the progress
    // test fills and reads both.
    ScriptedUserPort port;
};

// An editor window whose page view the test can look at.
struct ViewWindow : EditorWindow {
    TPageView view;
    TPageView& PageView() override { return view; }
};

// Each case starts from 4 x 4. 3 x 2 is kept. 11 across is refused, and 8 x 9 (72 cells) is
// refused, leaving both at 4. An empty across keeps its 4 while down takes 2. A zero leaves both
// at 4. 8 x 8, exactly 64 cells, is kept.
TEST_F(PreviewDialogs, ImageCountsStayWithinTenAndSixtyFourCells) {
    struct Case {
        std::string across, down;
        int x, y;
    } cases[] = {{"3", "2", 3, 2}, {"11", "2", 4, 4}, {"8", "9", 4, 4},
                 {"", "2", 4, 2},  {"0", "5", 4, 4},  {"8", "8", 8, 8}};
    for (const Case& c : cases) {
        Settings.PreviewX = Settings.PreviewY = 4;
        ApplyImageCounts(c.across, c.down);
        EXPECT_EQ(Settings.PreviewX, c.x) << c.across << " x " << c.down;
        EXPECT_EQ(Settings.PreviewY, c.y) << c.across << " x " << c.down;
    }

    Settings.PreviewX = 3;
    TNumi dialog;
    auto* across = dialog.findChild<QLineEdit*>("ebAcross");
    EXPECT_EQ(across->text(), "3");
    across->clear();
    TypeText(across, "a5-12"); // digits only, two at most
    // From "a5-12" the letter and the minus are dropped, and only the first two digits, 5 and 1,
    // are kept.
    EXPECT_EQ(across->text(), "51");
    EXPECT_TRUE(dialog.findChild<QPushButton*>("btOkay")->isDefault());
}

TEST_F(PreviewDialogs, PickingAPageInTheTiledPreview) {
    MakePrintAlbum(work.path(), std::vector<std::string>(8, "P"));
    // A 3 x 2 grid shows six pages per screen, so eight pages split into screens 1-6 and 7-8, and
    // the next-screen button is disabled on the last one.
    Settings.PreviewX = 3;
    Settings.PreviewY = 2;
    TPrevu window(nullptr, 2, 0);
    window.resize(900, 700);
    window.show();
    // Processing events lets the shown window lay itself out before the sizer and caption are
    // read.
    QApplication::processEvents();
    EXPECT_TRUE(Named<QPushButton>(window, "Sizer")->isVisible());
    EXPECT_EQ(window.windowTitle(), "Pages: 1 to 6 of 8");
    Named<QPushButton>(window, "btNextS")->click();
    EXPECT_EQ(window.windowTitle(), "Pages: 7 to 8 of 8");
    EXPECT_FALSE(Named<QPushButton>(window, "btNextS")->isEnabled());

    // Cells are indexed from the current screen, so on the 7-8 screen cell 1 holds page 8 and cell
    // 3 is empty.
    const PreviewGrid& grid = window.Area()->Grid();
    const platform::Rect second = grid.Cell(1), fourth = grid.Cell(3);
    const QPoint inSecond(second.Left + 5, second.Top + 5);
    QTest::mouseClick(window.Area(), Qt::LeftButton, {}, inSecond);
    EXPECT_EQ(Named<QLabel>(window, "lblSel")->text(), "8");
    // A click in an empty cell leaves the selection on page 8.
    QTest::mouseClick(window.Area(), Qt::LeftButton, {},
                      QPoint(fourth.Left + 5, fourth.Top + 5)); // an empty cell
    EXPECT_EQ(Named<QLabel>(window, "lblSel")->text(), "8");
    // A double-click picks the page and accepts the window. SelectedPage is 7 for the label's 8,
    // so it counts from zero.
    QTest::mouseDClick(window.Area(), Qt::LeftButton, {}, inSecond);
    EXPECT_EQ(window.SelectedPage, 7);
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

TEST_F(PreviewDialogs, ClosingWithoutAPickLeavesTheEditorAsItWas) {
    MakePrintAlbum(work.path(), {"P", "L", "P"});
    Album.CurrentPage = 1;
    LoadPage();
    // The page and the first object get border styles, and the style counts are raised, so the
    // editor has non-empty border patterns to compare after the preview.
    Album.PageDesc.Border.Width = 2;
    Album.PageDesc.Border.Style = 1;
    Settings.ObjectBorderStyles[1].Edge = "S04B02S01";
    Settings.ObjectBorderCount = 2;
    Settings.PageBorderStyles[1].Edge = "S01B01S01";
    Settings.PageBorderCount = 2;
    Album.PageObjects[0]->SetBorderStyle(1);
    ASSERT_TRUE(SavePage());
    // The editor's view at 150 %, scrolled, with its border patterns and
    // the page's pixel rectangles at that zoom.
    ViewWindow editor;
    SetEditorWindow(&editor);
    ScreenMapping& m = editor.view.Mapping();
    m.SetScreenDPI(120);
    m.SetZoom(1.5);
    m.ViewOriginX = 12;
    m.ViewOriginY = 7;
    RescaleBorders(m);
    // A full copy of the mapping, patterns included, taken before the preview opens and compared
    // field by field afterwards.
    const ScreenMapping before = m;
    std::vector<platform::Rect> rects;
    for (const auto& o : Album.PageObjects)
        rects.push_back(PixelRectOf(*o, m));
    EXPECT_FALSE(before.Patterns.PageBorders.empty());

    // Grabbing the area forces a paint, so pages are drawn at preview scale twice, first and last,
    // while the editor's mapping is still set to 150 %.
    QTimer::singleShot(0, [] {
        auto* shown = qobject_cast<TPrevu*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        shown->Area()->grab(); // the first page drawn small
        // End jumps to the last page, 3 of 3.
        QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
        QApplication::sendEvent(shown, &end);
        EXPECT_EQ(shown->windowTitle(), "Pages: 3 to 3 of 3");
        shown->Area()->grab();
        Named<QPushButton>(*shown, "btExit")->click();
    });
    // Leaving with Exit and no page picked makes Run return -1.
    EXPECT_EQ(TPrevu::Run(nullptr, 1, 1), -1);
    SetEditorWindow(nullptr);
    // The editor keeps page 1, the second entry "L", so its landscape orientation is still loaded.
    EXPECT_EQ(Album.CurrentPage, 1);
    EXPECT_EQ(Album.PageDesc.Orientation, "L");
    EXPECT_DOUBLE_EQ(m.Zoom, before.Zoom);
    EXPECT_DOUBLE_EQ(m.PixelsPerMM, before.PixelsPerMM);
    EXPECT_DOUBLE_EQ(m.ScreenDPI, 120);
    EXPECT_DOUBLE_EQ(m.ViewOriginX, 12);
    EXPECT_DOUBLE_EQ(m.ViewOriginY, 7);
    EXPECT_EQ(m.Patterns.PageBorders, before.Patterns.PageBorders);
    EXPECT_EQ(m.Patterns.ObjectBorders, before.Patterns.ObjectBorders);
    EXPECT_EQ(m.Patterns.Lines, before.Patterns.Lines);
    // Each object's pixel rectangle must equal the one computed at 150 % before the preview.
    for (size_t i = 0; i < rects.size(); ++i)
        EXPECT_EQ(PixelRectOf(*Album.PageObjects[i], m), rects[i]) << i;
}

TEST_F(PreviewDialogs, ReorganizingShowsAPageOfEitherListInTheOnePagePreview) {
    MakePrintAlbum(work.path(), {"P", "L", "P"});
    Album.CurrentPage = 0;
    LoadPage();
    // Rows 0 and 2 are selected in LB1 and row 1 is current in LB2. The two captions below show
    // these as pages 3 and 2 of 3.
    TChangePages dialog(3);
    Named<QListWidget>(dialog, "LB1")->item(0)->setSelected(true);
    Named<QListWidget>(dialog, "LB1")->item(2)->setSelected(true);
    Named<QListWidget>(dialog, "LB2")->setCurrentRow(1);
    std::vector<QString> captions;
    auto closePreview = [&captions] {
        auto* shown = qobject_cast<TPrevu*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        captions.push_back(shown->windowTitle());
        Named<QPushButton>(*shown, "btExit")->click();
    };
    // Each timer is armed just before the click that opens a modal preview, so it fires inside
    // that preview's loop, records the caption and closes the preview.
    QTimer::singleShot(0, closePreview);
    Named<QPushButton>(dialog, "btView1")->click(); // the last page selected in the drag list
    QTimer::singleShot(0, closePreview);
    Named<QPushButton>(dialog, "btView2")->click();
    ASSERT_EQ(captions.size(), 2u);
    EXPECT_TRUE(captions[0].contains("3 of 3")) << captions[0].toStdString();
    EXPECT_TRUE(captions[1].contains("2 of 3")) << captions[1].toStdString();
    // Previewing other pages leaves page 0, portrait, loaded in the editor.
    EXPECT_EQ(Album.CurrentPage, 0);
    EXPECT_EQ(Album.PageDesc.Orientation, "P");
}

TEST_F(PreviewDialogs, CancellingThePrintJobAsksFirst) {
    TPRD progress;
    // Cancel stays disabled until JobStarted is called.
    EXPECT_FALSE(Named<QPushButton>(progress, "btCancel")->isEnabled());
    progress.JobStarted();
    EXPECT_TRUE(Named<QPushButton>(progress, "btCancel")->isEnabled());
    // Answers are used in order. No, given to the button, keeps the job running; Yes, given to
    // Escape, cancels it, and the same question is asked both times.
    port.answers = {YesNoCancel::No, YesNoCancel::Yes};
    Named<QPushButton>(progress, "btCancel")->click();
    EXPECT_FALSE(progress.Cancelled());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&progress, &escape); // Escape asks too
    EXPECT_TRUE(progress.Cancelled());
    // After a confirmed cancel the button is disabled again.
    EXPECT_FALSE(Named<QPushButton>(progress, "btCancel")->isEnabled());
    EXPECT_EQ(port.questions, std::vector<std::string>(2, "Cancel print job - Are you sure?"));
    progress.ShowMessage("Copy # 1 Page 2 of 3");
    EXPECT_EQ(Named<QLabel>(progress, "lblMsg")->text(), "Copy # 1 Page 2 of 3");
}

} // namespace
