#include "MainWindowFixture.h"

#include "app/EditCommands.h"
#include "app/MainMenus.h"
#include "app/PageAreaWidget.h"
#include "app/PageViewport.h"
#include "app/RulerWidget.h"
#include "app/ToolBox.h"
#include "core/Rounding.h"
#include "render/ViewMapping.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScreen>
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

// What the window shows after the incremental redraw of a drop is what a
// full paint of the page shows, pixel for pixel: the screen is read back,
// not painted again for the reading.
TEST_F(EditingWindowTest, AfterADropTheScreenShowsWhatAFullPaintShows) {
    TMountrix& w = Open();
    TEditCommands& edit = w.EditCommands();
    w.show();
    Settings.PresizeShape[0] = Settings.PresizeShape[1] = false;
    edit.Editor.tbSquareClick(0);
    DragOnPage(50, 50, 80, 75);
    edit.Editor.tbSquareClick(1);
    DragOnPage(105, 95, 70, 60);
    edit.Editor.tbSquareClick(0);
    DragOnPage(40, 90, 60, 110);
    QApplication::processEvents();
    auto screen = [&] {
        QApplication::processEvents();
        const QRect area(Area()->mapTo(&w, QPoint(0, 0)), Area()->size());
        return w.screen()->grabWindow(w.winId()).toImage().copy(area).convertToFormat(QImage::Format_RGB32);
    };
    // The first mount is moved under the diamond's corner and over the last
    // one, with its handles; then away again.
    for (const auto& [from, to] : {std::pair{QPointF(60, 60), QPointF(55, 85)}, {QPointF(55, 85), QPointF(90, 40)}}) {
        Send(QEvent::MouseButtonPress, At(from.x(), from.y()));
        Send(QEvent::MouseMove, At(to.x(), to.y()));
        const QImage dragging = screen();
        Send(QEvent::MouseButtonRelease, At(to.x(), to.y()));
        const QImage dropped = screen();
        EXPECT_NE(dragging, dropped);
        w.PageView().SpoilBackDrop();
        w.Viewport().RepaintView();
        EXPECT_EQ(dropped, screen());
    }
    ASSERT_EQ(Placed().size(), 3u);
    EXPECT_TRUE(Placed()[0]->Selected);
    EXPECT_NEAR(Placed()[0]->OuterLeft, 80, 1);
}

// The pointer's marks on the rulers follow a rubber band and go when it is let go.
TEST_F(EditingWindowTest, TheRulerMarksGoWhenADragEnds) {
    Open();
    const auto rulers = window->findChildren<TRulerWidget*>();
    ASSERT_EQ(rulers.size(), 2);
    Send(QEvent::MouseButtonPress, At(40, 40));
    Send(QEvent::MouseMove, At(90, 80));
    for (const TRulerWidget* ruler : rulers) EXPECT_GE(ruler->Mark(), 0);
    Send(QEvent::MouseButtonRelease, At(90, 80));
    for (const TRulerWidget* ruler : rulers) EXPECT_EQ(ruler->Mark(), -1);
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

}  // namespace
