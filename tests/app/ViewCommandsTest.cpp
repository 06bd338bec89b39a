/*
 * Drives the main window's page viewport on the sample album. Open copies sample.mxa, and its .mxi
 * package under the same stem, into the working folder, starts with that file as the parameter,
 * sizes the window to 1000 by 800 and re-lays out the view, so the view mapping has known sizes.
 * ClientPointAt turns a page point in mm into a client point through ViewMap, letting tests click
 * at page places. The tests cover the caption and page navigation, the detail toggle, thumbnail
 * clicks, zoom commands, the auto-repeat timer, view toggles, status bar text in a comma locale,
 * and a pixel comparison of the window against the headless renderer.
 */
#include "MainWindowFixture.h"
#include "app/MainMenus.h"
#include "app/PageViewport.h"
#include "app/StatusPanels.h"
#include "app/StatusTexts.h"
#include "core/Rounding.h"
#include "platform/QtCanvas.h"
#include "render/PageView.h"
#include "render/ViewMapping.h"
#include "render/WholePage.h"
#include "support/LocaleScope.h"

#include <QAction>
#include <QPainter>

namespace {

namespace fs = std::filesystem;

// The main window on the sample album, laid out in a window of known size.
class ViewCommandsTest : public MainWindowTest {
protected:
    TPageViewport& Open(const std::string& albumName = "sample.mxa") {
        fs::copy_file(DataPath("sample.mxa"), work.file(albumName));
        // The package is copied under the album's stem, so "Europe.MXA" gets "Europe.mxi" beside
        // it.
        fs::copy_file(DataPath("sample.mxi"),
                      work.file(fs::path(albumName).stem().string() + ".mxi"));
        TMountrix& w = Start({work.file(albumName)});
        w.resize(1000, 800);
        w.centralWidget()->resize(1000, 760);
        TPageViewport& v = w.Viewport();
        // The sizes are set directly rather than through a shown window, so the layout is
        // recomputed explicitly.
        v.FormResize();
        return v;
    }
    // A client point over page point (x, y) mm.
    QPointF ClientPointAt(double x, double y) {
        // A zero-size rectangle at the point gives that point's pixel, which WindowPointOf then
        // maps to client coordinates.
        const platform::Rect r = PixelRectFromRealRect(ViewMap(), {x, y, x, y});
        const WindowPoint p = WindowPointOf(ViewMap(), {r.Left, r.Top});
        return {p.X, p.Y};
    }
};

TEST_F(ViewCommandsTest, TheSampleOpensFromTheCommandLineWithItsNameInTheCaption) {
    Open();
    EXPECT_GT(Album.PageCount, 1);
    EXPECT_EQ(window->windowTitle(),
              QString("Mountrix - [sample:Page 1 of %1]").arg(Album.PageCount));
    EXPECT_FALSE(window->Menus().mmPrevious->isEnabled());
    EXPECT_TRUE(window->Menus().mmNext->isEnabled());
    // Page indexes are zero-based, so PageCount - 1 is the last page, where Next is disabled.
    window->SwitchToPage(Album.PageCount - 1);
    EXPECT_EQ(window->windowTitle(),
              QString("Mountrix - [sample:Page %1 of %1]").arg(Album.PageCount));
    EXPECT_FALSE(window->Menus().mmNext->isEnabled());
}

TEST_F(ViewCommandsTest, AnUpperCaseExtensionOnTheCommandLineIsAccepted) {
    Open("Europe.MXA");
    EXPECT_EQ(Album.AlbumName, "Europe");
    EXPECT_TRUE(port.messages.empty());
}

// Sets 75% with origin Y at 40 mm. A click off the page does nothing. A click on the page switches
// to zoom 3.0 centred on the point within 0.5 mm, and the next toggle restores the zoom and both
// origins exactly.
TEST_F(ViewCommandsTest, TheDetailToggleGoesBackExactly) {
    TPageViewport& v = Open();
    v.mmZoomerClick(75);
    ViewMap().ViewOriginY = 40;
    v.FormResize();
    const double zoom = ViewMap().Zoom, originX = ViewMap().ViewOriginX,
                 originY = ViewMap().ViewOriginY;

    v.DetailToggleAt(QPoint(2, 2)); // off the page: nothing
    EXPECT_FALSE(v.DetailActive);
    EXPECT_DOUBLE_EQ(ViewMap().Zoom, zoom);

    v.DetailToggleAt(ClientPointAt(100, 120));
    EXPECT_TRUE(v.DetailActive);
    EXPECT_DOUBLE_EQ(ViewMap().Zoom, 3.0);
    EXPECT_NEAR(ViewMap().ViewOriginX + v.View.VisibleWidthMM / 2, 100, 0.5);
    EXPECT_NEAR(ViewMap().ViewOriginY + v.View.VisibleHeightMM / 2, 120, 0.5);

    // This click is off the page and still ends the detail view, so leaving it does not depend on
    // where the click lands.
    v.DetailToggleAt(QPoint(2, 2));
    EXPECT_FALSE(v.DetailActive);
    EXPECT_DOUBLE_EQ(ViewMap().Zoom, zoom);
    EXPECT_DOUBLE_EQ(ViewMap().ViewOriginX, originX);
    EXPECT_DOUBLE_EQ(ViewMap().ViewOriginY, originY);
}

// At 300%, a click on the thumbnail's last pixel must put the origin at page size minus visible
// size. The 0.005 tolerance allows the rounding to hundredths, and the LE checks forbid any
// overshoot.
TEST_F(ViewCommandsTest, AThumbnailClickNearTheBottomRightShowsThatCornerAndNoMore) {
    TPageViewport& v = Open();
    v.mmZoomerClick(300);
    v.ThumbMouseDown(v.View.ThumbPageWidth - 1, v.View.ThumbPageHeight - 1);
    // At the far corner, to the hundredth, and never past the page's edge.
    const double limitX = Album.PageWidthMM - v.View.VisibleWidthMM;
    const double limitY = Album.PageHeightMM - v.View.VisibleHeightMM;
    EXPECT_NEAR(ViewMap().ViewOriginX, limitX, 0.005);
    EXPECT_NEAR(ViewMap().ViewOriginY, limitY, 0.005);
    EXPECT_LE(ViewMap().ViewOriginX, limitX);
    EXPECT_LE(ViewMap().ViewOriginY, limitY);
}

// The view starts fitted to the page, and Zoom In takes the next rung above the fitted zoom while
// unchecking Fit Page. In the custom box, "20" is out of range and keeps the zoom but still
// switches to explicit mode; "25.5" gives 0.255. Both prompts are recorded.
TEST_F(ViewCommandsTest, ZoomCommandsAndTheCustomZoomBox) {
    TPageViewport& v = Open();
    EXPECT_TRUE(window->Menus().ZoomerPage->isChecked());
    const double fitted = ViewMap().Zoom;
    v.tbZoomInClick(true);
    EXPECT_DOUBLE_EQ(ViewMap().Zoom, ZoomStepIn(fitted));
    EXPECT_FALSE(window->Menus().ZoomerPage->isChecked());

    port.inputs = {std::string("20"), std::string("25.5")};
    v.mmZoomerClick(1000);
    EXPECT_DOUBLE_EQ(ViewMap().Zoom, ZoomStepIn(fitted)); // out of range: kept
    EXPECT_EQ(v.View.FitMode, fmExplicitZoom);
    v.mmZoomerClick(1000);
    EXPECT_DOUBLE_EQ(ViewMap().Zoom, 0.255);
    EXPECT_EQ(port.prompts, (std::vector<std::string>{"Custom Page Scale", "Custom Page Scale"}));

    v.ZoomerWidthClick();
    EXPECT_TRUE(window->Menus().ZoomerWidth->isChecked());
    EXPECT_EQ(ViewMap().VisibleWidth, ViewMap().PageAreaWidth);
}

// StartRepeat steps once at once and arms a 5 ms interval. The first tick sets 250 ms and the
// second 50 ms, neither of them stepping; from then on each tick steps once, so the origin goes
// ScrollStepY, ScrollStepY, 2 × ScrollStepY.
TEST_F(ViewCommandsTest, TheAutoRepeatWaitsAQuarterSecondThenStepsEveryFiftyMilliseconds) {
    TPageViewport& v = Open();
    v.mmZoomerClick(300);
    v.StartRepeat(ScrollCommand::Down);
    EXPECT_DOUBLE_EQ(ViewMap().ViewOriginY, v.View.ScrollStepY); // once at the press
    EXPECT_EQ(v.Timer1.interval(), 5);
    v.Timer1Timer();
    EXPECT_EQ(v.Timer1.interval(), 250);
    v.Timer1Timer();
    EXPECT_EQ(v.Timer1.interval(), 50);
    EXPECT_DOUBLE_EQ(ViewMap().ViewOriginY, v.View.ScrollStepY); // no step while starting
    v.Timer1Timer();
    EXPECT_DOUBLE_EQ(ViewMap().ViewOriginY, 2 * v.View.ScrollStepY);
    v.StopRepeat();
    EXPECT_FALSE(v.Timer1.isActive());
}

// Hiding the rulers widens the page area by ScrollBarSize, which is the ruler width when they are
// shown, as the last check confirms.
TEST_F(ViewCommandsTest, ViewTogglesGiveThePageTheRoom) {
    TPageViewport& v = Open();
    const int areaWidth = ViewMap().PageAreaWidth;
    v.miViewRulersClick();
    EXPECT_EQ(ViewMap().RulerWidth, 0);
    EXPECT_FALSE(window->Menus().miViewRulers->isChecked());
    EXPECT_EQ(ViewMap().PageAreaWidth, areaWidth + v.ScrollBarSize);
    v.miViewToolBoxClick();
    EXPECT_EQ(ViewMap().ToolPanelWidth, 0);
    EXPECT_FALSE(Settings.ShowToolBox);
    v.miViewToolBarClick();
    EXPECT_EQ(ViewMap().ToolBarHeight, 0);
    v.miViewRulersClick();
    EXPECT_EQ(ViewMap().RulerWidth, v.ScrollBarSize);
    EXPECT_TRUE(window->Menus().miViewRulers->isChecked());
}

// With BaseZeroAlign on, positions count from the content corner with one decimal, and 20.25 must
// show as "20.2". A point in the margin empties panel 0 and sets the ruler mark to -1. The box X
// is relative to the content while W is shown as given, and a zero box leaves "H:" with no value.
TEST_F(ViewCommandsTest, CoordinatesCountFromTheContentOriginAndTheBoxFromThePage) {
    TPageViewport& v = Open();
    Settings.BaseZeroAlign = true;
    v.UpdateCoords(Album.ContentLeft + 10, Album.ContentTop + 20.25);
    EXPECT_EQ(window->findChild<TStatusPanels*>()->Panel(0), "10.0 : 20.2");
    EXPECT_GE(v.RulerMarkX, 0);
    v.UpdateCoords(1, 1); // in the margin: cleared
    EXPECT_EQ(window->findChild<TStatusPanels*>()->Panel(0), "");
    EXPECT_EQ(v.RulerMarkX, -1);
    v.UpdateBoxSize(Album.ContentLeft + 5, Album.ContentTop, 40, 30);
    EXPECT_EQ(window->findChild<TStatusPanels*>()->Panel(1), "X: 5.0");
    EXPECT_EQ(window->findChild<TStatusPanels*>()->Panel(3), "W: 40.0");
    v.UpdateBoxSize(0, 0, 0, 0);
    EXPECT_EQ(window->findChild<TStatusPanels*>()->Panel(4), "H:");
}

// On a desktop whose numbers take a decimal comma the status bar still
// shows full stops, so that "x,y" reads as two numbers; before the pointer
// reaches the page the pointer panel is empty.
TEST_F(ViewCommandsTest, StatusBarNumbersReadTheSameInEveryLocale) {
    LocaleScope comma(',');
    TPageViewport& v = Open();
    const TStatusPanels& bar = *window->findChild<TStatusPanels*>();
    EXPECT_EQ(bar.Panel(0), "");
    // With BaseZeroAlign off, page coordinates show as given: 12.25 shows "12.2" and 45.75 shows
    // "45.8".
    Settings.BaseZeroAlign = false;
    v.UpdateCoords(12.25, 45.75);
    EXPECT_EQ(bar.Panel(0), "12.2 : 45.8");
    v.UpdateBoxSize(20.5, 30, 40, 30);
    EXPECT_EQ(bar.Panel(1), "X: 20.5");
    // A thumbnail point at 50, 80 mm in thumbnail pixels. Panel 5 must equal ThumbPointText and
    // hold one comma, the separator, and two full stops, the decimal points.
    const int x = static_cast<int>(50 * v.View.ThumbPixelsPerMM),
              y = static_cast<int>(80 * v.View.ThumbPixelsPerMM);
    v.ThumbMouseDown(x, y);
    EXPECT_EQ(bar.Panel(5).toStdString(),
              ThumbPointText(x / v.View.ThumbPixelsPerMM, y / v.View.ThumbPixelsPerMM));
    EXPECT_EQ(bar.Panel(5).count(','), 1);
    EXPECT_EQ(bar.Panel(5).count('.'), 2);
}

} // namespace

namespace {

QImage Crop(const QImage& image, int x, int y, int w, int h) {
    return image.copy(x, y, w, h);
}

// At 50% the whole page fits. The window's page area, painted into an image, is cropped at the
// page offset and compared with a headless drawing made at zoom 0.5 and the same DPI. The crop at
// 10, 10 in the headless image matches the last argument to ViewWholePage.
TEST_F(ViewCommandsTest, TheWindowShowsThePagePixelForPixelAsTheHeadlessRendererDraws) {
    TPageViewport& v = Open();
    for (int page : {0, 1}) {
        window->SwitchToPage(page);
        v.mmZoomerClick(50); // the whole page fits in the window
        ASSERT_EQ(v.View.FullPageWidth, ViewMap().VisibleWidth);
        const int x = ViewMap().PageOffsetX, y = ViewMap().PageOffsetY;
        const int w = ViewMap().VisibleWidth, h = ViewMap().VisibleHeight;
        QImage shown(ViewMap().PageAreaWidth, ViewMap().PageAreaHeight, QImage::Format_RGB32);
        {
            // The painter lives in its own scope so it has finished before the image is read.
            QPainter painter(&shown);
            v.PaintPageArea(painter, shown.rect());
        }

        TPageView headless;
        ViewWholePage(headless, 0.5, ViewMap().ScreenDPI, 10);
        const auto drawn = PaintPageArea(headless);
        const QImage& image = platform::CanvasImage(*drawn);
        EXPECT_EQ(Crop(shown, x, y, w, h), Crop(image, 10, 10, w, h)) << "page " << page + 1;
    }
}

} // namespace
