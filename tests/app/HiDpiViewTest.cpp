#include "MainWindowFixture.h"
#include "app/PageAreaWidget.h"
#include "app/PageViewport.h"
#include "app/RulerWidget.h"
#include "app/StatusPanels.h"
#include "app/StatusTexts.h"
#include "core/Rounding.h"
#include "platform/QtCanvas.h"
#include "render/PageView.h"
#include "render/ViewMapping.h"
#include "render/WholePage.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QWindow>
#include <cmath>

// This program runs on screens scaled by QT_SCALE_FACTOR (ctest runs it at
// 2, 1.5 and 1.25, and once on two screens of different ratios): the page view
// must draw at the screen's device pixels and take the pointer to the same
// millimetres as at one device pixel per window pixel.

namespace {

namespace fs = std::filesystem;

double Ratio() {
    return qApp->devicePixelRatio();
}
bool WholeRatio() {
    return Ratio() == std::floor(Ratio());
}

class HiDpiViewTest : public MainWindowTest {
protected:
    TPageViewport& Open() {
        fs::copy_file(DataPath("sample.mxa"), work.file("sample.mxa"));
        fs::copy_file(DataPath("sample.mxi"), work.file("sample.mxi"));
        TMountrix& w = Start({work.file("sample.mxa")});
        Settings.BaseZeroAlign = false; // rulers and coordinates from the page's corner
        w.resize(1000, 800);
        Shown(); // the window lays itself out for its first picture
        TPageViewport& v = w.Viewport();
        v.FormResize();
        return v;
    }
    TPageAreaWidget& PageArea() { return *window->findChild<TPageAreaWidget*>(); }
    // What the page area shows, in device pixels.
    QImage Shown() { return PageArea().grab().toImage().convertToFormat(QImage::Format_RGB32); }
    QString CoordsPanel() { return window->findChild<TStatusPanels*>()->Panel(0); }
    // The page and the one-pixel edge lines around it as the window shows
    // them, against the headless drawing at the screen's resolution.
    void ExpectShownAsDrawnHeadless(int percent, const std::string& what) {
        const int x = ViewMap().PageOffsetX, y = ViewMap().PageOffsetY;
        const int w = ViewMap().VisibleWidth, h = ViewMap().VisibleHeight;
        const QImage shown = Shown();
        TPageView headless;
        ViewWholePage(headless, percent / 100.0, ViewMap().ScreenDPI, 10);
        const QImage drawn =
            platform::CanvasImage(*PaintPageArea(headless)).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shown.copy(x - 1, y - 1, w + 2, h + 2), drawn.copy(9, 9, w + 2, h + 2)) << what;
    }
    void MoveTo(WindowPoint client) {
        const QPointF local(client.X - ViewMap().PageAreaLeft(),
                            client.Y - ViewMap().PageAreaTop());
        QMouseEvent move(QEvent::MouseMove, local, PageArea().mapToGlobal(local), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&PageArea(), &move);
    }
};

// The screen mapping the window had with one device pixel per window pixel:
// the same window layout, the page drawn at window pixels.
ScreenMapping AtRatioOne(const ScreenMapping& scaled, const ViewState& view) {
    ScreenMapping m = scaled;
    m.SetScreen(m.WindowDPI(), 1);
    m.PageAreaWidth = view.PageAreaWidth;
    m.PageAreaHeight = view.PageAreaHeight;
    m.VisibleWidth = view.VisibleWidth;
    m.VisibleHeight = view.VisibleHeight;
    m.PageOffsetX = view.PageOffsetX;
    m.PageOffsetY = view.PageOffsetY;
    return m;
}

TEST_F(HiDpiViewTest, ThePageIsDrawnAtTheScreensDevicePixels) {
    ASSERT_GT(Ratio(), 1) << "run with QT_SCALE_FACTOR set";
    TPageViewport& v = Open();
    EXPECT_DOUBLE_EQ(ViewMap().DevicePixelRatio, Ratio());
    EXPECT_DOUBLE_EQ(ViewMap().ScreenDPI, ViewMap().WindowDPI() * Ratio());
    EXPECT_DOUBLE_EQ(ViewMap().PixelsPerMM, ViewMap().ScreenDPI * ViewMap().Zoom / 25.4);
    EXPECT_EQ(window->PageView().PageBuffer().Width(), ViewMap().VisibleWidth);
    EXPECT_NEAR(ViewMap().VisibleWidth, v.View.VisibleWidth * Ratio(), 1);
    // The page area's picture covers the widget's device pixels (where a
    // window pixel edge falls inside a device pixel, the part pixel too).
    const QSize shown = Shown().size();
    EXPECT_NEAR(shown.width(), ViewMap().PageAreaWidth, 1);
    EXPECT_NEAR(shown.height(), ViewMap().PageAreaHeight, 1);
    EXPECT_LE(ViewMap().PageOffsetY + ViewMap().VisibleHeight, shown.height());
}

TEST_F(HiDpiViewTest, TheWindowShowsThePageAsTheHeadlessRendererAtTheScreenResolution) {
    TPageViewport& v = Open();
    for (int page : {0, 1}) {
        window->SwitchToPage(page);
        for (int percent : {50, 75}) {
            v.mmZoomerClick(percent);
            if (v.View.FullPageHeight > v.View.PageAreaHeight) continue; // only whole pages
            ExpectShownAsDrawnHeadless(percent, "page " + std::to_string(page + 1) + " at " +
                                                    std::to_string(percent) + "%");
        }
    }
}

TEST_F(HiDpiViewTest, APointOfTheWindowMeansTheSameMillimetresAsAtRatioOne) {
    TPageViewport& v = Open();
    v.mmZoomerClick(75);
    const ScreenMapping scaled = ViewMap();
    // Whole window pixels: where the pointer can be at one device pixel per window pixel.
    const std::vector<WindowPoint> points = {{300, 200}, {301, 203}, {455, 377}, {612, 598}};
    for (const WindowPoint& p : points) {
        ViewMap() = AtRatioOne(scaled, v.View);
        const RealPoint one = PageMMAt(ViewMap(), p);
        const double snappedX = AlignPixel(ViewMap(), p.X, false),
                     snappedY = AlignPixel(ViewMap(), p.Y, true);
        ViewMap() = scaled;

        const RealPoint mm = PageMMAt(ViewMap(), p);
        if (WholeRatio()) {
            EXPECT_NEAR(mm.X, one.X, 1e-9) << p.X;
            EXPECT_NEAR(mm.Y, one.Y, 1e-9) << p.Y;
            EXPECT_DOUBLE_EQ(AlignPixel(ViewMap(), p.X, false), snappedX) << p.X;
            EXPECT_DOUBLE_EQ(AlignPixel(ViewMap(), p.Y, true), snappedY) << p.Y;
            // The pointer there shows the same place in the status bar.
            MoveTo(p);
            EXPECT_EQ(CoordsPanel(),
                      QString::fromStdString(CoordsText(Round2(one.X), Round2(one.Y))));
        } else {
            // A window pixel edge may fall inside a device pixel: the pointer
            // finds the device pixel next to it.
            EXPECT_NEAR(mm.X, one.X, ViewMap().MMPerPixel + 1e-9) << p.X;
            EXPECT_NEAR(mm.Y, one.Y, ViewMap().MMPerPixel + 1e-9) << p.Y;
        }
    }
}

TEST_F(HiDpiViewTest, RulerTicksKeepTheirSpacingOnScreenAndSitOnThePagesPixels) {
    Open().mmZoomerClick(100);
    const TRulerWidget& ruler = *window->findChildren<TRulerWidget*>().front();
    const QImage& picture = ruler.Picture();
    ASSERT_EQ(picture.width(), ViewMap().PageAreaWidth);
    // The tick of every whole millimetre on the page's own pixel column,
    // at least four window pixels apart.
    const int row = 1;
    std::vector<int> ticks;
    for (int x = ViewMap().PageOffsetX; x < ViewMap().PageOffsetX + ViewMap().VisibleWidth; ++x)
        if (picture.pixelColor(x, row) == Qt::black) ticks.push_back(x);
    ASSERT_GT(ticks.size(), 10u);
    for (size_t i = 1; i < ticks.size(); ++i)
        EXPECT_GE(ticks[i] - ticks[i - 1], 4 * Ratio() - 1);
    for (int mm : {10, 20, 30}) {
        const int column =
            RoundUp((mm - ViewMap().ViewOriginX) * ViewMap().PixelsPerMM) + ViewMap().PageOffsetX;
        EXPECT_EQ(picture.pixelColor(column, row), QColor(Qt::black)) << mm;
    }
}

TEST_F(HiDpiViewTest, FeedbackOutlinesAreOneDevicePixelWideAndLeaveNothingBehind) {
    TPageViewport& v = Open();
    v.mmZoomerClick(100);
    const QImage before = Shown();
    const int left = ViewMap().OriginPixelX() + 30, top = ViewMap().OriginPixelY() + 40;
    const platform::Rect frame{left, top, left + 25, top + 12};
    v.ShowFeedbackFrame(frame);
    const QImage with = Shown();
    // The ring of the frame's outermost pixels is inverted, nothing else.
    const int x0 = 30 + ViewMap().PageOffsetX, y0 = 40 + ViewMap().PageOffsetY;
    int changed = 0;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x) {
            const bool ring = x >= x0 && x < x0 + 25 && y >= y0 && y < y0 + 12 &&
                              (x == x0 || x == x0 + 24 || y == y0 || y == y0 + 11);
            if (with.pixel(x, y) != before.pixel(x, y)) ++changed;
            if (ring) {
                EXPECT_EQ(with.pixel(x, y) & 0xFFFFFF, ~before.pixel(x, y) & 0xFFFFFF)
                    << x << " " << y;
            }
        }
    EXPECT_EQ(changed, 2 * 25 + 2 * 12 - 4);

    // A band reaching past the page shows only its edges on the page.
    v.ShowFeedbackFrame({});
    v.ShowBand({ViewMap().OriginPixelX() - 50, top, left, top + 12});
    const QImage band = Shown();
    EXPECT_NE(band.pixel(x0 - 1, y0 + 5), before.pixel(x0 - 1, y0 + 5)); // right edge
    EXPECT_EQ(band.pixel(ViewMap().PageOffsetX - 1, y0),
              before.pixel(ViewMap().PageOffsetX - 1, y0));
    v.ShowBand({});
    EXPECT_EQ(Shown(), before);
}

} // namespace

namespace {

// Run on two offscreen screens side by side, the second with twice the
// device pixels of the first (see the test list).
TEST_F(HiDpiViewTest, AWindowMovedToAScreenOfAnotherRatioDrawsForIt) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2);
    TPageViewport& v = Open();
    v.mmZoomerClick(50);
    window->show();
    for (QScreen* screen : {screens[1], screens[0]}) {
        window->windowHandle()->setScreen(screen);
        window->move(screen->geometry().topLeft() + QPoint(20, 20));
        QApplication::processEvents();
        Shown(); // the first picture on the new screen
        EXPECT_EQ(ViewMap().DevicePixelRatio, screen->devicePixelRatio());
        EXPECT_EQ(window->PageView().PageBuffer().PixelsPerInchX(),
                  96 * screen->devicePixelRatio());
        ExpectShownAsDrawnHeadless(50, screen->name().toStdString());
    }
}

} // namespace
