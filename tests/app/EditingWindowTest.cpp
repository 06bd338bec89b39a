#include "MainWindowFixture.h"
#include "../dialogs/ModalScript.h"

#include "app/EditCommands.h"
#include "app/MainMenus.h"
#include "app/PageAreaWidget.h"
#include "app/PageViewport.h"
#include "app/StatusPanels.h"
#include "app/ToolBox.h"
#include "core/Rounding.h"
#include "core/TextFile.h"
#include "dialogs/TallyraDialog.h"
#include "editing/UndoStore.h"
#include "support/ScriptedClipboard.h"
#include "render/ViewMapping.h"

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

// The main window on a new album, driven by mouse events on its page area
// as a user would.
class EditingWindowTest : public MainWindowTest {
protected:
    TMountrix& Open(std::vector<std::string> parameters = {}) {
        TMountrix& w = Start(std::move(parameters));
        w.resize(1000, 800);
        w.centralWidget()->resize(1000, 760);
        w.Viewport().FormResize();
        Settings.GridSpacing = NoGridSpacing;
        return w;
    }
    QWidget* Area() { return window->findChild<TPageAreaWidget*>(); }
    // The page area's point over page point (x, y) mm.
    QPoint At(double x, double y) {
        const platform::Rect r = RectFromRealRect({x, y, x, y});
        return QPoint(r.Left, r.Top) - Area()->pos();
    }
    void Send(QEvent::Type type, QPoint p, Qt::MouseButton button = Qt::LeftButton) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, p, Area()->mapToGlobal(p), button, held, Qt::NoModifier);
        QApplication::sendEvent(Area(), &event);
    }
    // The objects placed by the user (the page decoration is made of objects
    // too, at the front of the list).
    static std::vector<TAlbumObject*> Placed() {
        std::vector<TAlbumObject*> placed;
        for (auto& o : Album.PageObjects)
            if (!IsDecoration(o->Kind)) placed.push_back(o.get());
        return placed;
    }
    void DragOnPage(double x0, double y0, double x1, double y1) {
        Send(QEvent::MouseButtonPress, At(x0, y0));
        Send(QEvent::MouseMove, At((x0 + x1) / 2, (y0 + y1) / 2));
        Send(QEvent::MouseMove, At(x1, y1));
        Send(QEvent::MouseButtonRelease, At(x1, y1));
    }
};

TEST_F(EditingWindowTest, APageBuiltWithTheMouseIsSavedAndReadBack) {
    TMountrix& w = Open();
    TEditCommands& edit = w.EditCommands();
    edit.ToolBox->Tools[0]->click();
    EXPECT_EQ(edit.Editor.Tools.ToolMode, 0);
    EXPECT_TRUE(edit.ToolBox->Tools[0]->isChecked());
    Settings.PresizeShape[0] = false;
    DragOnPage(50, 50, 80, 70);
    ASSERT_EQ(Placed().size(), 1u);
    EXPECT_FALSE(edit.ToolBox->Tools[0]->isChecked());
    const double placedLeft = Placed()[0]->OuterLeft;
    DragOnPage(60, 60, 80, 90);
    EXPECT_NEAR(Placed()[0]->OuterLeft, placedLeft + 20, 0.3);
    const double movedLeft = Placed()[0]->OuterLeft, movedTop = Placed()[0]->OuterTop;
    EXPECT_TRUE(Album.AlbumModified);
    EXPECT_TRUE(w.Menus().Revert1->isEnabled());

    // A second mount, then both selected and one deleted again.
    edit.NewItems[1]->trigger();
    DragOnPage(120, 50, 150, 80);
    ASSERT_EQ(Placed().size(), 2u);
    edit.mmSelectAll->trigger();
    EXPECT_EQ(Album.SelectedCount, 2);
    EXPECT_TRUE(edit.mmGroup->isEnabled());
    // A click on a selected object keeps the selection (it may start a
    // move); a click on empty space clears it first.
    for (const QPoint p : {At(135, 65), At(100, 150), At(135, 65)}) {
        Send(QEvent::MouseButtonPress, p);
        Send(QEvent::MouseButtonRelease, p);
    }
    EXPECT_EQ(Album.SelectedCount, 1);
    edit.mmDelete->trigger();
    ASSERT_EQ(Placed().size(), 1u);

    port.saveFiles.push_back(work.file("built.mxa"));
    w.Menus().mmSave->trigger();
    EXPECT_FALSE(Album.AlbumModified);
    window.reset();
    Album.PageObjects.clear();
    Open({work.file("built.mxa")});
    ASSERT_EQ(Placed().size(), 1u);
    EXPECT_EQ(Placed()[0]->Kind, okRectangle);
    EXPECT_DOUBLE_EQ(Placed()[0]->OuterLeft, movedLeft);
    EXPECT_DOUBLE_EQ(Placed()[0]->OuterTop, movedTop);
}

// The outline of a drag is the page's picture inverted along its edge and
// leaves the picture as it was when the drag ends.
TEST_F(EditingWindowTest, TheDragOutlineInvertsThePageUnderIt) {
    TMountrix& w = Open();
    TEditCommands& edit = w.EditCommands();
    Settings.PresizeShape[0] = false;
    edit.Editor.tbSquareClick(0);
    DragOnPage(50, 50, 80, 70);
    Send(QEvent::MouseButtonPress, At(60, 60));
    Send(QEvent::MouseMove, At(90, 60));
    ASSERT_TRUE(edit.Editor.FrameShown);
    const ScreenMapping& m = ScreenMap;
    const QPoint corner(edit.Editor.FrameRect.Left - m.OriginPixelX() + m.PageOffsetX,
                        edit.Editor.FrameRect.Top - m.OriginPixelY() + m.PageOffsetY);
    const QPoint inside = corner + QPoint(3, 3);
    QImage during = Area()->grab().toImage();
    EXPECT_EQ(during.pixelColor(corner), QColor(Qt::black));
    EXPECT_EQ(during.pixelColor(inside), QColor(Qt::white));
    Send(QEvent::MouseButtonRelease, At(90, 60));
    EXPECT_FALSE(edit.Editor.FrameShown);
    QApplication::processEvents();
    QImage after = Area()->grab().toImage();
    EXPECT_EQ(after.pixelColor(corner + QPoint(0, 10)), QColor(Qt::white));
}

TEST_F(EditingWindowTest, ToolsAndTheirCursorsEndWithARightClick) {
    TMountrix& w = Open();
    TEditCommands& edit = w.EditCommands();
    edit.NewItems[7]->trigger();
    EXPECT_EQ(edit.Editor.Tools.ToolMode, 6);
    EXPECT_TRUE(edit.Editor.Tools.VerticalLine);
    EXPECT_TRUE(edit.ToolBox->Tools[7]->isChecked());
    EXPECT_EQ(Area()->cursor().shape(), Qt::BitmapCursor);
    Send(QEvent::MouseButtonPress, At(60, 60), Qt::RightButton);
    Send(QEvent::MouseButtonRelease, At(60, 60), Qt::RightButton);
    EXPECT_EQ(edit.Editor.Tools.ToolMode, -1);
    EXPECT_EQ(Area()->cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(Placed().empty());
}

// The import from Tallyra end to end: the stamp's line on the clipboard,
// the Edit menu item, the dialog, and the click that places the mount.
TEST_F(EditingWindowTest, AStampFromTallyraIsPlacedAtTheNextClick) {
    ScriptedClipboard clipboard;
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    image.save(&out, "BMP");
    WriteFileBytes(work.file("12a.bmp"), bytes.toStdString());
    clipboard.text = work.file("12a.bmp") + "~12a~5c & red~24~30~44b\r\nsecond line";

    TMountrix& w = Open();
    TEditCommands& edit = w.EditCommands();
    QAction* item = nullptr;
    for (QAction* action : w.Menus().EditMenu->actions())
        if (action->shortcut() == QKeySequence(Qt::Key_F2)) item = action;
    ASSERT_TRUE(item);
    EXPECT_EQ(item->text(), "&Import from Tallyra...");
    EXPECT_TRUE(item->isEnabled());

    // Cancel changes nothing; the armed tool stays as it was.
    edit.NewItems[1]->trigger();
    WhenShown<TTallyra>([](TTallyra& d) { d.btCancel->click(); });
    item->trigger();
    EXPECT_EQ(edit.Editor.Tools.ToolMode, 1);

    WhenShown<TTallyra>([](TTallyra& d) {
        EXPECT_TRUE(d.cbImage->isEnabled());
        d.rb[0][0]->setChecked(true);  // catalogue number above
        d.rb[1][1]->setChecked(true);  // denomination below
        d.rb[2][2]->setChecked(true);  // alternate number inside
        d.btOK->click();
    });
    item->trigger();
    EXPECT_EQ(edit.Editor.Tools.ToolMode, 104);
    EXPECT_EQ(Area()->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(window->findChild<TStatusPanels*>()->Panel(5), "Click to place Tallyra object.");
    EXPECT_EQ(Settings.CatTag, 0);
    EXPECT_EQ(Settings.AltTag, 2);
    EXPECT_FALSE(Album.AlbumModified);

    Send(QEvent::MouseButtonPress, At(60, 60));
    Send(QEvent::MouseButtonRelease, At(60, 60));
    EXPECT_EQ(edit.Editor.Tools.ToolMode, -1);
    EXPECT_EQ(Area()->cursor().shape(), Qt::ArrowCursor);
    ASSERT_EQ(Placed().size(), 1u);
    const TAlbumObject& mount = *Placed()[0];
    EXPECT_NEAR(mount.FrameLeft, 60, 0.5);
    EXPECT_NEAR(mount.FrameTop, 60, 0.5);
    EXPECT_DOUBLE_EQ(mount.FrameWidth, 24);
    EXPECT_DOUBLE_EQ(mount.FrameHeight, 30);
    EXPECT_EQ(mount.TextBlocks[0].Text, "<12a>\t");
    EXPECT_EQ(mount.TextBlocks[1].Text, "<5c & red>\t");
    EXPECT_EQ(mount.TextBlocks[2].Text, "<44b>\t");
    EXPECT_EQ(mount.ImagePath, work.file("12a.bmp"));
    EXPECT_TRUE(mount.Selected);
    EXPECT_TRUE(Album.AlbumModified);
    EXPECT_TRUE(w.Menus().Revert1->isEnabled());
    EXPECT_TRUE(w.Menus().mmUndo->isEnabled());

    // The mount's picture is on the page at once.
    QApplication::processEvents();
    const double left = mount.OuterLeft + mount.PictureLeft, top = mount.OuterTop + mount.PictureTop;
    const platform::Rect r = RectFromRealRect({left, top, left + mount.PictureWidth, top + mount.PictureHeight});
    const QPoint centre = QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2) - Area()->pos();
    EXPECT_EQ(Area()->grab().toImage().pixelColor(centre), QColor(Qt::darkGreen));

    w.Menus().mmUndo->trigger();
    EXPECT_TRUE(Placed().empty());

    // A clipboard without a stamp says so and arms nothing.
    clipboard.text = "just some text";
    item->trigger();
    EXPECT_EQ(port.messages.back(), "There is no Tallyra information available.");
    EXPECT_EQ(edit.Editor.Tools.ToolMode, -1);
}

}  // namespace
