#include "MainWindowFixture.h"
#include "app/ArrangeCommands.h"
#include "app/EditCommands.h"
#include "app/MainMenus.h"
#include "app/PageAreaWidget.h"
#include "app/PageViewport.h"
#include "app/PopupMenus.h"
#include "app/RulerWidget.h"
#include "app/StatusPanels.h"
#include "app/ThumbnailWidget.h"
#include "app/ToolBox.h"
#include "core/Rounding.h"
#include "core/TextFile.h"
#include "core/UserPort.h"
#include "dialogs/Aligner.h"
#include "dialogs/ModalScript.h"
#include "dialogs/PositionDialog.h"
#include "dialogs/ShapeProps.h"
#include "dialogs/TallyraDialog.h"
#include "dialogs/TextObjectDialog.h"
#include "editing/EditorSession.h"
#include "editing/MenuState.h"
#include "render/ViewMapping.h"
#include "support/PlainBmp.h"
#include "support/ScriptedClipboard.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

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
        const platform::Rect r = RectFromRealRect(ViewMap(), {x, y, x, y});
        return QPoint(r.Left, r.Top) - Area()->pos();
    }
    void Send(QEvent::Type type, QPoint p, Qt::MouseButton button = Qt::LeftButton) {
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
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
    void Click(double x, double y, Qt::MouseButton button = Qt::LeftButton) {
        Send(QEvent::MouseButtonPress, At(x, y), button);
        Send(QEvent::MouseButtonRelease, At(x, y), button);
    }
    // A presized rectangle whose frame starts at (x, y) mm, selected.
    TAlbumObject* PlaceRectangle(double x, double y) {
        Settings.PresizeShape[0] = true;
        window->EditCommands().NewItems[0]->trigger();
        Click(x, y);
        return Placed().back();
    }
    // `count` mounts of 20 x 15 mm in a row from (50, 50) mm, 30 mm apart.
    void PlaceSmallMounts(int count) {
        Settings.DefaultWidth[0] = 20;
        Settings.DefaultHeight[0] = 15;
        for (int i = 0; i < count; ++i)
            PlaceRectangle(50 + 30 * i, 50);
        ASSERT_EQ(Placed().size(), static_cast<size_t>(count));
    }
    // A text object placed at (x, y) mm through its dialog.
    TAlbumObject* PlaceText(double x, double y) {
        WhenShown<TdlgTextObject>([](TdlgTextObject& d) {
            Named<QPlainTextEdit>(d, "Memo1")->setPlainText("Airmail");
            Named<QPushButton>(d, "btOkay")->click();
        });
        window->EditCommands().NewItems[5]->trigger();
        Click(x, y);
        return Placed().back();
    }
    // The pages on which shape dialogs opened while `action` ran; each is
    // closed at once.
    static std::vector<int> ShapeDialogsDuring(const std::function<void()>& action) {
        std::vector<int> pages;
        QTimer watch;
        watch.setInterval(5);
        QObject::connect(&watch, &QTimer::timeout, [&pages] {
            auto* dialog = qobject_cast<TShapeProps*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) return;
            pages.push_back(dialog->ShownPage());
            dialog->reject();
        });
        watch.start();
        action();
        return pages;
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
    EXPECT_EQ(edit.Editor.Tools().Mode(), 0);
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

// Any key command pressed while the button is held on the page ends the drag
// first, as Esc does: nothing is left half placed, the release that follows
// does nothing, and no object without size is kept on any page.
TEST_F(EditingWindowTest, AKeyCommandDuringADragEndsItCleanly) {
    TMountrix& w = Open();
    TEditCommands& edit = w.EditCommands();
    w.show();
    w.Menus().InsertItems[0]->trigger();
    w.Menus().mmFirst->trigger();
    ASSERT_EQ(Album.PageNames.size(), 2u);
    Settings.PresizeShape[0] = false;
    // Each round starts on the first page with one mount, (50, 50) to (80, 70).
    auto freshPage = [&] {
        w.Menus().mmFirst->trigger();
        edit.mmSelectAll->trigger();
        edit.mmDelete->trigger();
        window->Session()->History.Clear();
        edit.Editor.tbSquareClick(0);
        DragOnPage(50, 50, 80, 70);
    };
    freshPage();
    ASSERT_EQ(Placed().size(), 1u);
    const TAlbumObject mount = *Placed()[0];
    const QPoint handle =
        At(mount.OuterLeft + mount.OuterWidth, mount.OuterTop + mount.OuterHeight) - QPoint(1, 1);

    struct Drag {
        const char* name;
        std::function<void()> start;
    };
    const std::vector<Drag> drags = {
        {"placement",
         [&] {
             edit.NewItems[0]->trigger();
             Send(QEvent::MouseButtonPress, At(100, 100));
         }},
        {"move", [&] { Send(QEvent::MouseButtonPress, At(60, 60)); }},
        {"resize",
         [&] {
             Click(60, 60);
             Send(QEvent::MouseMove, handle, Qt::NoButton);
             Send(QEvent::MouseButtonPress, handle);
         }},
        {"band", [&] { Send(QEvent::MouseButtonPress, At(40, 90)); }},
    };
    using Keys = std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>;
    const std::vector<Keys> commands = {
        {{Qt::Key_A, Qt::ControlModifier}, {Qt::Key_Delete, Qt::NoModifier}},
        {{Qt::Key_Z, Qt::ControlModifier}},
        {{Qt::Key_PageDown, Qt::NoModifier}},
        {{Qt::Key_Escape, Qt::NoModifier}}};
    // Every object of both pages has a size, and the mount its own.
    auto pagesSound = [&] {
        bool sound = true;
        for (QAction* page : {w.Menus().mmLast, w.Menus().mmFirst}) {
            page->trigger();
            for (const TAlbumObject* o : Placed())
                sound = sound && o->FrameWidth > 0 && o->FrameHeight > 0 &&
                        o->OuterWidth == mount.OuterWidth && o->OuterHeight == mount.OuterHeight;
        }
        return sound;
    };
    for (const Drag& drag : drags)
        for (const Keys& keys : commands) {
            const std::string what =
                std::string(drag.name) + " " + QKeySequence(keys[0].first).toString().toStdString();
            freshPage();
            drag.start();
            Send(QEvent::MouseMove, At(120, 110));
            ASSERT_TRUE(edit.Editor.DragActive()) << what;
            w.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
            for (const auto& [key, modifiers] : keys)
                QTest::keyClick(&w, key, modifiers);
            EXPECT_FALSE(edit.Editor.DragActive()) << what;
            EXPECT_FALSE(edit.Editor.FrameOutline() || edit.Editor.BandOutline()) << what;
            EXPECT_EQ(edit.Editor.Tools().Mode(), tmNone) << what;
            Send(QEvent::MouseMove, At(130, 120));
            Send(QEvent::MouseButtonRelease, At(130, 120));
            EXPECT_TRUE(pagesSound()) << what;
        }
}

// A mount with a border band, pulled by its left handle past its right
// edge, stops where its frame reaches the smallest width and stays inside.
TEST_F(EditingWindowTest, ABorderedMountResizedByItsLeftHandleStaysInPlace) {
    TMountrix& w = Open();
    Settings.DefaultBorderStyle[0] = 13;
    Settings.ND_Outside = 2;
    Settings.DefaultWidth[0] = 45;
    Settings.DefaultHeight[0] = 30;
    TAlbumObject& mount = *PlaceRectangle(150, 100);
    ASSERT_GT(mount.OuterWidth, mount.FrameWidth);
    const double right = mount.OuterLeft + mount.OuterWidth;
    const QPoint handle =
        At(mount.OuterLeft, mount.OuterTop + mount.OuterHeight / 2) + QPoint(1, 0);
    Send(QEvent::MouseMove, handle, Qt::NoButton);
    ASSERT_EQ(w.EditCommands().Editor.HandleUnderPointer(), 4);
    Send(QEvent::MouseButtonPress, handle);
    Send(QEvent::MouseMove, At(right + 40, mount.OuterTop + 10));
    Send(QEvent::MouseButtonRelease, At(right + 40, mount.OuterTop + 10));
    EXPECT_NEAR(mount.FrameWidth, 5, 0.3);
    EXPECT_NEAR(mount.OuterLeft + mount.OuterWidth, right, 0.01);
    EXPECT_LE(Round2(mount.OuterLeft + mount.OuterWidth),
              Round2(Album.ContentLeft + Album.ContentWidth));
}

// With several objects selected the help line counts them, and a property
// dialog says how many objects it changes.
TEST_F(EditingWindowTest, TheSelectionCountIsShown) {
    TMountrix& w = Open();
    PlaceSmallMounts(3);
    w.EditCommands().mmSelectAll->trigger();
    EXPECT_EQ(window->findChild<TStatusPanels*>()->Panel(5), "3 objects selected");
    QString caption;
    WhenShown<TShapeProps>([&caption](TShapeProps& d) {
        caption = d.windowTitle();
        d.reject();
    });
    w.findChild<QAction*>("mmProps")->trigger();
    EXPECT_EQ(caption, "Shape Object Properties - 3 objects");
    Click(85, 55);
    EXPECT_EQ(Album.SelectedCount, 1);
    EXPECT_EQ(window->findChild<TStatusPanels*>()->Panel(5), "");
}

// Ungroup All is a change of the album, even with nothing selected.
TEST_F(EditingWindowTest, UngroupAllMarksTheAlbumModified) {
    TMountrix& w = Open();
    PlaceSmallMounts(2);
    w.EditCommands().mmSelectAll->trigger();
    w.EditCommands().mmGroup->trigger();
    ASSERT_EQ(Placed()[1]->GroupId, Placed()[0]->GroupId);
    w.EditCommands().mmSelectNone->trigger();
    w.SetAMod(false);
    w.EditCommands().mmUngroupAll->trigger();
    EXPECT_TRUE(Album.AlbumModified);
    EXPECT_EQ(Placed()[0]->GroupId, -1);
}

// The palette open when the run ends is open again at the next start,
// whether the window's close box or Exit ends it; on the way out the
// application closes every window left, the palette among them.
TEST_F(EditingWindowTest, ThePaletteOpenAtTheEndComesBackAtTheNextStart) {
    for (const bool byExit : {false, true}) {
        TMountrix& w = Open();
        w.show();
        w.Menus().mmAligner->trigger();
        ASSERT_TRUE(w.Arrange().Aligner().isVisible());
        if (byExit)
            w.mmExitClick();
        else
            w.close();
        w.Arrange().Aligner().close();
        window.reset();
        ResetTerminationRequest();
        Settings.ShowAlign = false;
        TMountrix& again = Open();
        EXPECT_TRUE(Settings.ShowAlign) << byExit;
        again.show();
        EXPECT_TRUE(
            QTest::qWaitFor([&again] { return again.Arrange().Aligner().isVisible(); }, 1000))
            << byExit;
        // Closed by the user, it stays closed.
        again.Arrange().Aligner().close();
        window.reset();
        Open();
        EXPECT_FALSE(Settings.ShowAlign) << byExit;
    }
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
    ASSERT_TRUE(edit.Editor.FrameOutline());
    const ScreenMapping& m = ViewMap();
    const QPoint corner(edit.Editor.FrameOutline()->Left - m.OriginPixelX() + m.PageOffsetX,
                        edit.Editor.FrameOutline()->Top - m.OriginPixelY() + m.PageOffsetY);
    const QPoint inside = corner + QPoint(3, 3);
    QImage during = Area()->grab().toImage();
    EXPECT_EQ(during.pixelColor(corner), QColor(Qt::black));
    EXPECT_EQ(during.pixelColor(inside), QColor(Qt::white));
    Send(QEvent::MouseButtonRelease, At(90, 60));
    EXPECT_FALSE(edit.Editor.FrameOutline());
    QApplication::processEvents();
    QImage after = Area()->grab().toImage();
    EXPECT_EQ(after.pixelColor(corner + QPoint(0, 10)), QColor(Qt::white));
}

// What a part of the window shows on the screen, read back.
QImage Shown(TMountrix& w, const QWidget& part) {
    QApplication::processEvents();
    const QRect r(part.mapTo(&w, QPoint(0, 0)), part.size());
    return w.screen()->grabWindow(w.winId()).toImage().copy(r).convertToFormat(
        QImage::Format_RGB32);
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
    auto screen = [&] { return Shown(w, *Area()); };
    // The first mount is moved under the diamond's corner and over the last
    // one, with its handles; then away again.
    for (const auto& [from, to] :
         {std::pair{QPointF(60, 60), QPointF(55, 85)}, {QPointF(55, 85), QPointF(90, 40)}}) {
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

// A mount that lies over one neighbour and under another is dragged and
// dropped, at 100 % and at 300 %: the page area and the thumbnail show
// what a full paint of each shows, and so they do after the drop is taken
// back.
TEST_F(EditingWindowTest, ADropBetweenNeighboursShowsWhatAFullPaintShowsAtEachZoom) {
    TMountrix& w = Open();
    w.show();
    // Three mounts overlapping in a stair: the middle one over the first
    // and under the last. A tool's click on a mount picks it, so they are
    // placed apart and dragged together.
    Settings.DefaultWidth[0] = 20;
    Settings.DefaultHeight[0] = 15;
    TAlbumObject* under = PlaceRectangle(50, 50);
    TAlbumObject* moved = PlaceRectangle(50, 80);
    TAlbumObject* over = PlaceRectangle(50, 110);
    DragOnPage(55, 85, 67, 61);
    DragOnPage(55, 115, 79, 67);
    ASSERT_EQ(Placed(), (std::vector{under, moved, over}));
    ASSERT_NEAR(moved->FrameLeft, 62, 1);
    ASSERT_NEAR(over->FrameTop, 62, 1);
    const auto expectFullPaintShown = [&](const char* after) {
        SCOPED_TRACE(after);
        const QImage page = Shown(w, *Area()), thumb = Shown(w, *w.findChild<TThumbnail*>());
        w.PageView().SpoilBackDrop();
        w.Viewport().RepaintView();
        EXPECT_TRUE(page == Shown(w, *Area()));
        w.Viewport().DrawThumb();
        EXPECT_TRUE(thumb == Shown(w, *w.findChild<TThumbnail*>()));
    };
    for (const int zoom : {1, 3}) {
        SCOPED_TRACE("zoom " + std::to_string(zoom));
        w.Viewport().mmZoomerClick(zoom * 100);
        ScreenMapping& m = ViewMap();
        m.ViewOriginX = m.ViewOriginY = zoom > 1 ? 40 : 0; // the stair in view
        w.Viewport().FormResize();
        // The press lands on the part of the middle mount that the last
        // does not cover: left of it, halfway down.
        const platform::Rect mine = PixelRectOf(*moved, m), above = PixelRectOf(*over, m);
        ASSERT_LT(mine.Left + 4, above.Left);
        ASSERT_GT(mine.Bottom, above.Top);
        const platform::Point pixel{(mine.Left + above.Left) / 2, (mine.Top + above.Top) / 2};
        const WindowPoint client = WindowPointOf(m, pixel);
        const QPoint from(static_cast<int>(client.X - m.PageAreaLeft()),
                          static_cast<int>(client.Y - m.PageAreaTop()));
        ASSERT_TRUE(Area()->rect().contains(from));
        const int step = static_cast<int>(4 * m.PixelsPerMM / m.DevicePixelRatio);
        const QPoint to = from + QPoint(step, step);
        const double left = moved->OuterLeft, top = moved->OuterTop;

        // Each step is shown before the next, as on a screen, so that the
        // drop is drawn by the redraw after an edit, not by a full paint
        // still pending from the zoom.
        for (const auto& [type, at] : {std::pair{QEvent::MouseButtonPress, from},
                                       {QEvent::MouseMove, (from + to) / 2},
                                       {QEvent::MouseMove, to},
                                       {QEvent::MouseButtonRelease, to}}) {
            QApplication::processEvents();
            Send(type, at);
        }
        ASSERT_TRUE(moved->Selected);
        EXPECT_FALSE(under->Selected || over->Selected);
        EXPECT_NEAR(moved->OuterLeft - left, 4, 0.5);
        EXPECT_NEAR(moved->OuterTop - top, 4, 0.5);
        EXPECT_EQ(Placed(), (std::vector{under, moved, over}));
        expectFullPaintShown("the drop");

        w.Menus().mmUndo->trigger();
        EXPECT_DOUBLE_EQ(moved->OuterLeft, left);
        EXPECT_DOUBLE_EQ(moved->OuterTop, top);
        expectFullPaintShown("its undo");
    }
}

// Every menu item, pop-up item and button of the menu states shows the
// state the album, the history and the view call for.
void ExpectMenusFollow(TMountrix& w) {
    MenuInputs in = CurrentMenuInputs();
    in.FitMode = w.Viewport().View.FitMode;
    for (const char* group : MenuStateGroups)
        for (const MenuItemState& state : MenuStates(group, in)) {
            const QString name = QString::fromStdString(state.Item);
            for (const QAction* action : w.findChildren<QAction*>(name))
                EXPECT_EQ(state.Checked ? action->isChecked() : action->isEnabled(), state.On)
                    << state.Item;
            for (const QWidget* widget : w.findChildren<QWidget*>(name)) {
                const auto* button = qobject_cast<const QAbstractButton*>(widget);
                if (state.Checked && button)
                    EXPECT_EQ(button->isChecked(), state.On) << state.Item;
                else if (!state.Checked)
                    EXPECT_EQ(widget->isEnabled(), state.On) << state.Item;
            }
        }
}

TEST_F(EditingWindowTest, TheMenusFollowADropItsUndoAndTheSelection) {
    TMountrix& w = Open();
    PlaceSmallMounts(2);
    ExpectMenusFollow(w);
    DragOnPage(55, 55, 65, 100);
    ASSERT_TRUE(w.Menus().mmUndo->isEnabled());
    ExpectMenusFollow(w);
    w.Menus().mmUndo->trigger();
    ASSERT_TRUE(w.Menus().mmRedo->isEnabled());
    ExpectMenusFollow(w);
    Click(150, 150); // empty space: nothing selected
    ASSERT_EQ(Album.SelectedCount, 0);
    ExpectMenusFollow(w);
    Send(QEvent::MouseButtonPress, At(40, 40)); // a band round both
    Send(QEvent::MouseMove, At(120, 80));
    Send(QEvent::MouseButtonRelease, At(120, 80));
    ASSERT_EQ(Album.SelectedCount, 2);
    ExpectMenusFollow(w);
}

// The pointer's marks on the rulers follow a rubber band and go when it is let go.
TEST_F(EditingWindowTest, TheRulerMarksGoWhenADragEnds) {
    Open();
    const auto rulers = window->findChildren<TRulerWidget*>();
    ASSERT_EQ(rulers.size(), 2);
    Send(QEvent::MouseButtonPress, At(40, 40));
    Send(QEvent::MouseMove, At(90, 80));
    for (const TRulerWidget* ruler : rulers)
        EXPECT_GE(ruler->Mark(), 0);
    Send(QEvent::MouseButtonRelease, At(90, 80));
    for (const TRulerWidget* ruler : rulers)
        EXPECT_EQ(ruler->Mark(), -1);
}

TEST_F(EditingWindowTest, ToolsAndTheirCursorsEndWithARightClick) {
    TMountrix& w = Open();
    TEditCommands& edit = w.EditCommands();
    edit.NewItems[7]->trigger();
    EXPECT_EQ(edit.Editor.Tools().Mode(), 6);
    EXPECT_TRUE(edit.Editor.Tools().VerticalLine());
    EXPECT_TRUE(edit.ToolBox->Tools[7]->isChecked());
    EXPECT_EQ(Area()->cursor().shape(), Qt::BitmapCursor);
    Send(QEvent::MouseButtonPress, At(60, 60), Qt::RightButton);
    Send(QEvent::MouseButtonRelease, At(60, 60), Qt::RightButton);
    EXPECT_EQ(edit.Editor.Tools().Mode(), tmNone);
    EXPECT_EQ(Area()->cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(Placed().empty());
}

// The import from Tallyra end to end: the stamp's line on the clipboard,
// the Edit menu item, the dialog, and the click that places the mount.
TEST_F(EditingWindowTest, AStampFromTallyraIsPlacedAtTheNextClick) {
    ScriptedClipboard clipboard;
    WriteFileBytes(work.file("12a.bmp"), PlainBmp(40, 30, Qt::darkGreen));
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
    WhenShown<TTallyra>([](TTallyra& d) { Named<QPushButton>(d, "btCancel")->click(); });
    item->trigger();
    EXPECT_EQ(edit.Editor.Tools().Mode(), 1);

    WhenShown<TTallyra>([](TTallyra& d) {
        EXPECT_TRUE(Named<QCheckBox>(d, "cbImage")->isEnabled());
        Named<QRadioButton>(d, "rb11")->setChecked(true); // catalogue number above
        Named<QRadioButton>(d, "rb22")->setChecked(true); // denomination below
        Named<QRadioButton>(d, "rb33")->setChecked(true); // alternate number inside
        Named<QPushButton>(d, "btOkay")->click();
    });
    item->trigger();
    EXPECT_EQ(edit.Editor.Tools().Mode(), tmImport);
    EXPECT_EQ(Area()->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(window->findChild<TStatusPanels*>()->Panel(5), "Click to place Tallyra object.");
    EXPECT_EQ(Settings.CatTag, 0);
    EXPECT_EQ(Settings.AltTag, 2);
    EXPECT_FALSE(Album.AlbumModified);

    Send(QEvent::MouseButtonPress, At(60, 60));
    Send(QEvent::MouseButtonRelease, At(60, 60));
    EXPECT_EQ(edit.Editor.Tools().Mode(), tmNone);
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
    const double left = mount.OuterLeft + mount.PictureLeft,
                 top = mount.OuterTop + mount.PictureTop;
    const platform::Rect r = RectFromRealRect(
        ViewMap(), {left, top, left + mount.PictureWidth, top + mount.PictureHeight});
    const QPoint centre = QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2) - Area()->pos();
    EXPECT_EQ(Area()->grab().toImage().pixelColor(centre), QColor(Qt::darkGreen));

    w.Menus().mmUndo->trigger();
    EXPECT_TRUE(Placed().empty());

    // A clipboard without a stamp says so and arms nothing.
    clipboard.text = "just some text";
    item->trigger();
    EXPECT_EQ(port.messages.back(), "There is no Tallyra information available.");
    EXPECT_EQ(edit.Editor.Tools().Mode(), tmNone);
}

// Every item that the menu states name is on the window under that name,
// so that none is left out of a refresh.
TEST_F(EditingWindowTest, EveryItemOfTheMenuStatesIsOnTheWindow) {
    TMountrix& w = Open();
    for (const char* group : MenuStateGroups)
        for (const MenuItemState& state : MenuStates(group, MenuInputs{})) {
            const QString name = QString::fromStdString(state.Item);
            EXPECT_FALSE(w.findChildren<QAction*>(name).isEmpty() &&
                         w.findChildren<QWidget*>(name).isEmpty())
                << state.Item;
        }
}

TEST_F(EditingWindowTest, PropertyButtonsFollowTheSelection) {
    TMountrix& w = Open();
    std::vector<QWidget*> buttons;
    for (const char* name : {"tbProp", "tbPos", "tbImage"}) {
        buttons.push_back(w.findChild<QToolButton*>(name));
        ASSERT_NE(buttons.back(), nullptr) << name;
        EXPECT_FALSE(buttons.back()->isEnabled()) << name;
        EXPECT_FALSE(buttons.back()->statusTip().isEmpty() && buttons.back()->toolTip().isEmpty())
            << name;
    }
    PlaceRectangle(50, 50);
    for (QWidget* button : buttons)
        EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();
    Click(150, 150); // empty space: nothing selected
    for (QWidget* button : buttons)
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
}

// The tool bar's Properties opens the shape dialog on its Text page, the
// menu item on its General page.
TEST_F(EditingWindowTest, TheToolBarPropertiesButtonOpensTheTextPage) {
    TMountrix& w = Open();
    PlaceRectangle(50, 50);
    const auto button = [&] { w.findChild<QToolButton*>("tbProp")->click(); };
    const auto item = [&] { w.findChild<QAction*>("mmProps")->trigger(); };
    EXPECT_EQ(ShapeDialogsDuring(button), std::vector<int>{1});
    EXPECT_EQ(ShapeDialogsDuring(item), std::vector<int>{0});
}

// Ctrl+T opens the shape texts only when nothing but shapes is selected; a
// mixed selection gets neither a dialog nor the mixed-classes message.
TEST_F(EditingWindowTest, CtrlTOpensTheShapeTextsForShapesAlone) {
    TMountrix& w = Open();
    w.show();
    auto press = [&] {
        return ShapeDialogsDuring([&] {
            w.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
            QTest::keyClick(&w, Qt::Key_T, Qt::ControlModifier);
        });
    };
    PlaceText(100, 50);
    PlaceRectangle(50, 50);
    w.EditCommands().mmSelectAll->trigger();
    EXPECT_EQ(press(), std::vector<int>{});
    EXPECT_TRUE(port.messages.empty());
    Click(150, 150);
    Click(55, 55); // the rectangle alone
    ASSERT_EQ(Album.SelectedCount, 1);
    EXPECT_EQ(press(), std::vector<int>{1});
}

// A right click opens the menu of the classes selected, holding the
// property items; the items follow the selection and the page copy.
TEST_F(EditingWindowTest, ContextMenusOfferThePropertyAndPageItemsByTheirRules) {
    TMountrix& w = Open();
    TPopupMenus& popups = *w.EditCommands().Popups;
    auto texts = [](QMenu* menu) {
        QStringList out;
        for (QAction* a : menu->actions())
            if (!a->isSeparator()) out << a->text().remove('&');
        return out;
    };
    auto item = [&](QMenu* menu, const QString& text) -> QAction* {
        for (QAction* a : menu->actions())
            if (a->text().remove('&') == text) return a;
        ADD_FAILURE() << text.toStdString();
        return nullptr;
    };
    const auto shapeItems = texts(popups.Objects[PopShape].Menu);
    for (const char* text :
         {"Properties...", "Text...", "Positioning...", "Image", "Copy", "Cut", "Delete"})
        EXPECT_TRUE(shapeItems.contains(text)) << text;
    EXPECT_EQ(shapeItems.front(), "Properties...");
    EXPECT_FALSE(texts(popups.Objects[PopCombo].Menu).contains("Properties..."));
    EXPECT_TRUE(texts(popups.Objects[PopCombo].Menu).contains("Positioning..."));
    EXPECT_FALSE(texts(popups.Objects[PopText].Menu).contains("Text..."));

    PlaceRectangle(50, 50);
    Click(55, 55, Qt::RightButton);
    QMenu* shape = popups.Objects[PopShape].Menu;
    EXPECT_TRUE(shape->isVisible());
    EXPECT_TRUE(item(shape, "Properties...")->isEnabled());
    EXPECT_TRUE(item(shape, "Page Align")->isEnabled());
    EXPECT_FALSE(item(shape, "Object Align")->isEnabled()); // one unit
    shape->hide();

    Click(150, 150, Qt::RightButton);
    EXPECT_TRUE(popups.PopPage->isVisible());
    EXPECT_FALSE(popups.PPPO->isEnabled());
    EXPECT_FALSE(popups.PastePage->isEnabled());
    popups.CopyPage->trigger();
    popups.PopPage->hide();
    Click(150, 150, Qt::RightButton);
    EXPECT_TRUE(popups.PastePage->isEnabled());
    popups.PopPage->hide();
}

// A text object placed with the tool gets its text in the dialog; Cancel
// places nothing.
TEST_F(EditingWindowTest, ANewTextObjectGetsItsTextInTheDialog) {
    Open();
    const TAlbumObject* text = PlaceText(60, 60);
    ASSERT_EQ(Placed().size(), 1u);
    EXPECT_EQ(text->TextBlob.Text, "<Airmail>\t");
    WhenShown<TdlgTextObject>(
        [](TdlgTextObject& d) { Named<QPushButton>(d, "btCancel")->click(); });
    window->EditCommands().NewItems[5]->trigger();
    Click(60, 100);
    EXPECT_EQ(Placed().size(), 1u);
    EXPECT_EQ(window->EditCommands().Editor.Tools().Mode(), tmNone);
}

// A picture added or removed is part of the album: closing must offer to
// save it.
TEST_F(EditingWindowTest, PictureCommandsMarkTheAlbumModified) {
    TMountrix& w = Open();
    PlaceRectangle(50, 50)->SetImagePath(DataPath("MISSING.BMP"));
    w.SetAMod(false);
    for (QAction* a : w.menuBar()->findChildren<QAction*>())
        if (a->text() == "&Remove") a->trigger(); // Object > Image > Remove
    EXPECT_TRUE(Album.AlbumModified);
    EXPECT_TRUE(w.Menus().Revert1->isEnabled());
}

// The palette's Prop and Pos buttons run the commands of the selection.
TEST_F(EditingWindowTest, ThePalettePropAndPosButtonsRunTheCommands) {
    TMountrix& w = Open();
    TAligner& palette = w.Arrange().Aligner();
    auto* prop = palette.findChild<QToolButton*>("btProp");
    auto* pos = palette.findChild<QToolButton*>("btPos");
    ASSERT_TRUE(prop && pos);
    EXPECT_EQ(ShapeDialogsDuring([&] { prop->click(); }), std::vector<int>{}); // nothing selected
    PlaceRectangle(50, 50);
    EXPECT_EQ(ShapeDialogsDuring([&] { prop->click(); }), std::vector<int>{0});
    bool positioned = false;
    WhenShown<TPosi>([&positioned](TPosi& d) {
        positioned = true;
        d.reject();
    });
    pos->click();
    EXPECT_TRUE(positioned);
}

} // namespace
