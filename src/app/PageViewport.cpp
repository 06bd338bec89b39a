/*
 * Lays out the main window's view widgets around the page area and paints that area from two
 * pictures: a kept bitmap of the whole area and the page view's PageBuffer. FormResize is the hub:
 * zoom, fit, scroll, thumbnail and show/hide commands change the shared ScreenMapping and View
 * state, then call it to lay out the page, resize the buffer, place the widgets and repaint unless
 * NoInvalidate holds. Between paints three regions record announced buffer changes, parts held
 * only in PageBuffer and moved outlines, so only what the window exposes is painted afresh. Status
 * panels, ruler marks and help text follow the pointer.
 */
#include "app/PageViewport.h"

#include "app/Cursors.h"
#include "app/DevicePainting.h"
#include "app/PageAreaWidget.h"
#include "app/RulerWidget.h"
#include "app/ScrollPanel.h"
#include "app/StatusPanels.h"
#include "app/ThumbnailWidget.h"
#include "app/ToolBarPanel.h"
#include "config/Settings.h"
#include "core/DeviceMapping.h"
#include "core/Rounding.h"
#include "core/UserPort.h"
#include "document/AlbumState.h"
#include "platform/Canvas.h"
#include "platform/QtCanvas.h"
#include "render/BorderPatterns.h"
#include "render/PageView.h"

#include <QCursor>
#include <QPainter>

namespace {

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}

// How many separate parts of the page area may be shown from PageBuffer.
constexpr int MaxPartsInBuffer = 16;

// QRect's right and bottom are inclusive and the platform rectangle's are exclusive, so
// QRect(0,0,10,5) becomes {0,0,10,5}, not {0,0,9,4}.
platform::Rect ToRect(const QRect& r) {
    return {r.left(), r.top(), r.right() + 1, r.bottom() + 1};
}

} // namespace

TPageViewport::TPageViewport(const ViewWidgets& widgets, TPageView& view)
    : w(widgets), pageView(view) {
    // The precise timer keeps the short 5, 250 and 50 ms intervals of the scroll repeat close to
    // their values.
    Timer1.setTimerType(Qt::PreciseTimer);
    connect(&Timer1, &QTimer::timeout, this, &TPageViewport::Timer1Timer);
}

TPageViewport::~TPageViewport() = default;

double TPageViewport::PageWidth() const {
    return Album.PageWidthMM;
}
double TPageViewport::PageHeight() const {
    return Album.PageHeightMM;
}

bool TPageViewport::AdoptScreen() {
    const double ratio = w.PageArea->devicePixelRatioF();
    const double dpi = w.Client->logicalDpiX();
    ScreenMapping& m = pageView.Mapping();
    // Compared with the mapping's stored ratio and DPI, so a repeated call on the same screen
    // returns false and changes nothing.
    if (ratio == m.DevicePixelRatio && dpi == m.WindowDPI()) return false;
    m.SetScreen(dpi, ratio);
    pageView.SpoilBackDrop();
    return true;
}

void TPageViewport::FormResize() {
    if (!PaintingAllowed() || PageWidth() <= 0 || PageHeight() <= 0) return;
    AdoptScreen();
    ViewFrame frame;
    frame.ClientWidth = w.Client->width();
    frame.ClientHeight = w.Client->height();
    frame.StatusBarHeight = w.SBar->height();
    frame.VScrollBarWidth = frame.HScrollBarHeight = ScrollBarSize;
    frame.ThumbWidth = w.Thumb->width();
    frame.ThumbHeight = w.Thumb->height();
    // A window too small to show any page keeps its last layout.
    const ScreenMapping& m = pageView.Mapping();
    // The page area left over: a client 800 wide with tool panel 30, ruler 17 and scroll bar 17
    // leaves 736; under 40 either way, nothing changes.
    const int areaWidth = frame.ClientWidth - m.ToolPanelWidth - m.RulerWidth - ScrollBarSize;
    const int areaHeight = frame.ClientHeight - frame.StatusBarHeight - m.ToolBarHeight -
                           m.RulerHeight - ScrollBarSize;
    if (areaWidth < 40 || areaHeight < 40) return;

    // m refers to the page view's mapping, so after this call it holds the new zoom, visible size
    // and offsets used below.
    LayoutPageView(View, frame, pageView.Mapping(), PageWidth(), PageHeight());
    pageView.ResizeBuffer(m.VisibleWidth, m.VisibleHeight);
    DrawThumb();
    PlaceWidgets();
    w.ToolBar->SetZoomLabel(Text(ZoomLabel(m.Zoom)));
    RescaleBorders(pageView.Mapping());
    if (FirstLayoutPending) {
        FirstLayoutPending = false;
        if (FirstLayout) FirstLayout();
    }
    // NoInvalidate lets zoom commands lay out several times and repaint only at their last call.
    if (!NoInvalidate) RepaintView();
}

void TPageViewport::PlaceWidgets() {
    const ScreenMapping& m = pageView.Mapping();
    const int cw = w.Client->width(), ch = w.Client->height();
    // Status bar at the bottom, tool bar at the top, tool panel down the left between them; rulers
    // and page area start where those end.
    const int statusTop = ch - w.SBar->height();
    w.SBar->setGeometry(0, statusTop, cw, w.SBar->height());
    w.ToolBar->setGeometry(0, 0, cw, w.ToolBar->sizeHint().height());
    w.ToolPanel->setGeometry(0, m.ToolBarHeight, w.ToolPanel->width(), statusTop - m.ToolBarHeight);
    const int left = m.ToolPanelWidth + m.RulerWidth, top = m.ToolBarHeight + m.RulerHeight;
    w.CBT1->setGeometry(m.ToolPanelWidth, m.ToolBarHeight, m.RulerWidth, m.RulerHeight);
    w.CBT1->setVisible(m.RulerWidth != 0);
    w.HRuler->setGeometry(left, m.ToolBarHeight, View.PageAreaWidth, m.RulerHeight);
    w.VRuler->setGeometry(m.ToolPanelWidth, top, m.RulerWidth, View.PageAreaHeight);
    w.HRuler->setVisible(m.RulerWidth != 0);
    w.VRuler->setVisible(m.RulerWidth != 0);
    w.PageArea->setGeometry(left, top, View.PageAreaWidth, View.PageAreaHeight);
    ResizeScrolls();
}

void TPageViewport::ResizeScrolls() {
    const ScreenMapping& m = pageView.Mapping();
    const int cw = w.Client->width(), statusTop = w.Client->height() - w.SBar->height();
    w.SBV->setVisible(View.VScrollWidth != 0);
    w.SBH->setVisible(View.HScrollHeight != 0);
    // The corner box exists only when both scroll panels show; c then shortens each panel so
    // neither runs under it.
    const bool corner = View.VScrollWidth != 0 && View.HScrollHeight != 0;
    w.CBT2->setVisible(corner);
    const int c = corner ? ScrollBarSize : 0;
    w.CBT2->setGeometry(cw - c, statusTop - c, c, c);
    // E.g. client 800 wide, tool panel 30, both panels shown at size 17: the horizontal one starts
    // at x 30 and is 753 wide.
    w.SBH->setGeometry(m.ToolPanelWidth, statusTop - ScrollBarSize, cw - m.ToolPanelWidth - c,
                       ScrollBarSize);
    w.SBV->setGeometry(cw - ScrollBarSize, m.ToolBarHeight, ScrollBarSize,
                       statusTop - m.ToolBarHeight - c);
}

void TPageViewport::RepaintView() {
    fullPaintPending = true;
    w.PageArea->update();
    DrawRulers();
}

void TPageViewport::PaintPageArea(QPainter& painter, const QRegion& clip) {
    // A window moved to a screen of another resolution is laid out for it
    // first.
    if (AdoptScreen()) FormResize();
    const ScreenMapping& m = pageView.Mapping();
    // The picture is rebuilt whenever the page area's size changes, at least 1 by 1; a new bitmap
    // forces a full paint since it holds nothing yet.
    if (!areaCanvas || areaCanvas->Width() != m.PageAreaWidth ||
        areaCanvas->Height() != m.PageAreaHeight) {
        areaCanvas = platform::Canvas::CreateBitmap(std::max(1, m.PageAreaWidth),
                                                    std::max(1, m.PageAreaHeight), m.ScreenDPI);
        fullPaintPending = true;
    }
    const QRect area(0, 0, areaCanvas->Width(), areaCanvas->Height());
    QRegion deviceClip = clip;
    // The clip comes in window pixels; at a ratio other than 1 each rectangle goes through
    // DeviceRect before being cut to the picture.
    if (m.DevicePixelRatio != 1) {
        deviceClip = QRegion();
        for (const QRect& r : clip)
            deviceClip += DeviceRect(r, m.DevicePixelRatio);
    }
    deviceClip &= area;
    if (fullPaintPending) {
        // A full paint covers everything PageBuffer held, so nothing is left to take from it.
        inBuffer = QRegion();
        pageView.FormPaint(*areaCanvas, ToRect(area), true);
        fullPaintPending = false;
    } else {
        // What an editing command announced is shown straight from
        // PageBuffer; where an outline moved, the page area's picture is
        // still right.
        // Many scattered parts would slow every later paint down: then the
        // earlier ones are taken into the picture.
        if ((inBuffer + pendingCopy).rectCount() > MaxPartsInBuffer) TakeFromBuffer(inBuffer);
        inBuffer += pendingCopy;
        // PageBuffer covers only the visible page, which starts at the page offset in the area, so
        // nothing outside it can be held there.
        inBuffer &= QRect(m.PageOffsetX, m.PageOffsetY, m.VisibleWidth, m.VisibleHeight);
        // Anything else the window asks for is painted afresh. That paint
        // draws whole objects into PageBuffer, beyond what it shows, so the
        // parts shown from there are taken into the picture first.
        const QRegion exposed = deviceClip - pendingCopy - outlineMoves;
        if (!exposed.isEmpty()) {
            TakeFromBuffer(inBuffer);
            // Only the bounding rectangle of the exposed parts is repainted, which may cover more
            // than was asked.
            pageView.FormPaint(*areaCanvas, ToRect(exposed.boundingRect()), true);
        }
    }
    pendingCopy = outlineMoves = QRegion();
    PaintInDevicePixels(painter);
    ShowPicture(painter, deviceClip);
}

void TPageViewport::TakeFromBuffer(const QRegion& parts) {
    const ScreenMapping& m = pageView.Mapping();
    for (const QRect& r : parts)
        pageView.CopyBuffer(*areaCanvas, ToRect(r.translated(-m.PageOffsetX, -m.PageOffsetY)));
    inBuffer -= parts;
}

void TPageViewport::ShowPicture(QPainter& painter, const QRegion& deviceClip) {
    // The outlines invert the picture under them, each pixel once; where
    // both cross they cancel out. They are inverted from the page area's
    // picture alone.
    const QRegion outlines = OutlineEdges(feedbackFrame).xored(OutlineEdges(band));
    // The inversion below reads only the picture, so whatever PageBuffer holds under an outline is
    // copied into the picture first.
    if (!outlines.isEmpty()) TakeFromBuffer(inBuffer & outlines);
    const QImage& picture = platform::CanvasImage(*areaCanvas);
    const QImage& buffer = platform::CanvasImage(pageView.PageBuffer());
    const QPoint offset(pageView.Mapping().PageOffsetX, pageView.Mapping().PageOffsetY);
    // Each piece is copied under a clip of its own rectangle, which Qt
    // copies row by row on this thread; thin pieces shared out among
    // threads would cost more than they save.
    const QRegion plain = deviceClip - outlines;
    // Pieces PageBuffer does not hold come from the picture at the same place.
    for (const QRect& r : plain - inBuffer) {
        painter.setClipRect(r);
        painter.drawImage(r.topLeft(), picture, r);
    }
    // Pieces PageBuffer holds come from it, moved back by the page offset, leaving the picture
    // untouched.
    for (const QRect& r : plain& inBuffer) {
        painter.setClipRect(r);
        painter.drawImage(r.topLeft(), buffer, r.translated(-offset));
    }
    const uchar* const bits = picture.constBits();
    const qsizetype stride = picture.bytesPerLine();
    // Each pixel is read from the picture's rows as a 32-bit QRgb with its colour bits flipped and
    // alpha kept: 0xff102030 becomes 0xffefdfcf.
    for (const QRect& r : deviceClip& outlines) {
        QImage inverted(r.size(), picture.format());
        auto* out = reinterpret_cast<QRgb*>(inverted.bits());
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const auto* in = reinterpret_cast<const QRgb*>(bits + y * stride) + r.left();
            for (int x = 0; x < r.width(); ++x)
                *out++ = in[x] ^ 0x00ffffff;
        }
        painter.setClipRect(r);
        painter.drawImage(r.topLeft(), inverted);
    }
    painter.setClipping(false);
}

void TPageViewport::ShowBuffer(const QRect& areaRect) {
    // Kept until the next paint, which shows it from PageBuffer instead of repainting it; only its
    // window pixels are asked for.
    pendingCopy += areaRect;
    w.PageArea->update(WindowRect(areaRect, pageView.Mapping().DevicePixelRatio));
}

void TPageViewport::ShowFeedbackFrame(const platform::Rect& pagePixels) {
    ShowOutline(feedbackFrame, pagePixels);
}

void TPageViewport::ShowBand(const platform::Rect& pagePixels) {
    ShowOutline(band, pagePixels);
}

void TPageViewport::ShowOutline(platform::Rect& shown, const platform::Rect& pagePixels) {
    // Every empty rectangle becomes the same default one, so two empties compare equal and nothing
    // is redrawn.
    const platform::Rect next = pagePixels.IsEmpty() ? platform::Rect{} : pagePixels;
    if (next == shown) return;
    // The page area is drawn again along the old outline, which takes it
    // away, and along the new one; nothing inside them changes.
    const double ratio = pageView.Mapping().DevicePixelRatio;
    const QRegion edges = OutlineEdges(shown) + OutlineEdges(next);
    if (ratio == 1) {
        outlineMoves += edges;
        w.PageArea->update(edges);
    } else {
        // The edges are asked for in window pixels, and outlineMoves gets those window rectangles
        // back in device pixels, so it covers whatever the paint will be asked to redraw.
        QRegion window;
        for (const QRect& edge : edges)
            window += WindowRect(edge, ratio);
        for (const QRect& r : window)
            outlineMoves += DeviceRect(r, ratio);
        w.PageArea->update(window);
    }
    shown = next;
}

QRect TPageViewport::AreaRect(const platform::Rect& r) const {
    const ScreenMapping& m = pageView.Mapping();
    // Page pixels count from the page's origin; subtracting the view origin's pixel and adding the
    // page offset gives area pixels: left 150, origin 100, offset 20 gives 70.
    return {r.Left - m.OriginPixelX() + m.PageOffsetX, r.Top - m.OriginPixelY() + m.PageOffsetY,
            r.Width(), r.Height()};
}

QRegion TPageViewport::OutlineEdges(const platform::Rect& r) const {
    if (r.IsEmpty()) return {};
    const ScreenMapping& m = pageView.Mapping();
    // In the page area's device pixels, with the visible page to clip to.
    const QRect outline = AreaRect(r);
    const QRect page(m.PageOffsetX, m.PageOffsetY, m.VisibleWidth, m.VisibleHeight);
    // An edge off the visible page vanishes, the others are cut to it.
    QRegion edges;
    // QRect bottom and right are inclusive, so a 10 by 5 outline at 0,0 gets rows 0 and 4 and
    // columns 0 and 9.
    for (const QRect& line : {QRect(outline.left(), outline.top(), outline.width(), 1),
                              QRect(outline.left(), outline.bottom(), outline.width(), 1),
                              QRect(outline.left(), outline.top(), 1, outline.height()),
                              QRect(outline.right(), outline.top(), 1, outline.height())})
        edges += line.intersected(page);
    return edges;
}

bool TPageViewport::PagePoint(QPointF client, double& x, double& y) const {
    const RealPoint mm = PageMMAt(pageView.Mapping(), {client.x(), client.y()});
    x = mm.X;
    y = mm.Y;
    return x >= 0 && y >= 0 && x <= PageWidth() && y <= PageHeight();
}

WindowPoint TPageViewport::ClientPoint(QPointF pageAreaPosition) const {
    return {pageAreaPosition.x() + pageView.Mapping().PageAreaLeft(),
            pageAreaPosition.y() + pageView.Mapping().PageAreaTop()};
}

void TPageViewport::ApplyZoom(double zoom) {
    pageView.Mapping().SetZoom(zoom);
    // Switches off page and width fitting, so the next layout uses this zoom.
    View.FitMode = fmExplicitZoom;
}

void TPageViewport::CentreOn(double x, double y) {
    CentreViewOn(View, pageView.Mapping(), x, y, PageWidth(), PageHeight());
}

void TPageViewport::tbZoomInClick(bool zoomIn) {
    if (ShiftDown()) {
        // Zoom click mode: the next click on the page zooms there.
        Tools.ArmZoomClick(zoomIn);
        w.PageArea->setCursor(ProgramCursor(zoomIn ? crZoomIn : crZoomOut));
        UpdatePageHelp();
        return;
    }
    // A plain zoom step ends detail mode, so the next detail toggle zooms in afresh instead of
    // going back.
    DetailActive = false;
    const double zoom =
        zoomIn ? ZoomStepIn(pageView.Mapping().Zoom) : ZoomStepOut(pageView.Mapping().Zoom);
    if (zoom == pageView.Mapping().Zoom) return;
    ApplyZoom(zoom);
    UpdateMenuChecks("SCALE");
    FormResize();
}

void TPageViewport::mmZoomerClick(int tag) {
    // Tags 1 to 999 are percentages (150 gives 1.5); 1000 asks for a custom value, where
    // cancelling leaves everything as it is; any other tag is ignored.
    if (tag >= 1 && tag <= 999) {
        ApplyZoom(tag / 100.0);
    } else if (tag == 1000) {
        const auto text =
            InputBox("Custom Page Scale", "Please enter a value between 25 and 300 percent");
        if (!text) return;
        ApplyZoom(CustomZoom(*text, pageView.Mapping().Zoom));
    } else {
        return;
    }
    UpdateMenuChecks("SCALE");
    FormResize();
}

void TPageViewport::ZoomerPageClick() {
    View.FitMode = fmFitPage;
    UpdateMenuChecks("SCALE");
    FormResize();
}

void TPageViewport::ZoomerWidthClick() {
    View.FitMode = fmFitWidth;
    UpdateMenuChecks("SCALE");
    FormResize();
}

void TPageViewport::MaximumZoom1Click() {
    DetailToggleAt(w.Client->mapFromGlobal(QPointF(QCursor::pos())));
}

void TPageViewport::DetailToggleAt(QPointF client) {
    if (Tools.ZoomClickArmed()) {
        w.PageArea->unsetCursor();
        Tools.DisarmZoomClick();
        UpdatePageHelp();
        return;
    }
    ScreenMapping& m = pageView.Mapping();
    // Leaving detail: zoom back, lay out without repainting, then put back the saved origin so the
    // final layout shows the place from before.
    if (DetailActive) {
        DetailActive = false;
        ApplyZoom(savedZoom);
        UpdateMenuChecks("SCALE");
        NoInvalidate = true;
        FormResize();
        m.ViewOriginX = savedOriginX;
        m.ViewOriginY = savedOriginY;
    } else {
        double x = 0, y = 0;
        // A point off the page leaves zoom, mode and NoInvalidate untouched.
        if (!PagePoint(client, x, y)) return;
        savedZoom = m.Zoom;
        savedOriginX = m.ViewOriginX;
        savedOriginY = m.ViewOriginY;
        DetailActive = true;
        NoInvalidate = true;
        ApplyZoom(3.0);
        FormResize();
        UpdateMenuChecks("SCALE");
        CentreOn(x, y);
    }
    // One last layout, now with a repaint, after the earlier ones were kept silent.
    NoInvalidate = false;
    FormResize();
}

// Zooms one step about a point: its page mm are taken before the zoom, then the view is centred on
// them at the new scale; off the page nothing happens.
void TPageViewport::ZoomIO(bool zoomIn, QPointF client) {
    double x = 0, y = 0;
    if (!PagePoint(client, x, y)) return;
    const double zoom =
        zoomIn ? ZoomStepIn(pageView.Mapping().Zoom) : ZoomStepOut(pageView.Mapping().Zoom);
    if (zoom == pageView.Mapping().Zoom) return;
    ApplyZoom(zoom);
    NoInvalidate = true;
    FormResize();
    UpdateMenuChecks("SCALE");
    CentreOn(x, y);
    NoInvalidate = false;
    FormResize();
}

void TPageViewport::ScrollCommandClick(ScrollCommand command) {
    // Repaints only when ScrollView reports that the view moved.
    if (ScrollView(View, pageView.Mapping(), command, PageWidth(), PageHeight())) RepaintView();
}

void TPageViewport::StartRepeat(ScrollCommand command) {
    scrollDirection = command;
    ScrollCommandClick(command);
    // The first repeat waits a quarter second, then the view moves every 50 ms.
    Timer1.setInterval(5);
    repeatStarting = true;
    Timer1.start();
}

void TPageViewport::StopRepeat() {
    Timer1.stop();
}

void TPageViewport::Timer1Timer() {
    if (PaintSuspended) {
        Timer1.stop();
        return;
    }
    if (repeatStarting) {
        if (Timer1.interval() == 5) {
            Timer1.setInterval(250);
        } else {
            Timer1.setInterval(50);
            repeatStarting = false;
        }
        return;
    }
    ScrollCommandClick(scrollDirection);
}

void TPageViewport::DrawRulers() {
    if (pageView.Mapping().RulerWidth == 0) {
        w.CBT1->hide();
        return;
    }
    w.HRuler->DrawRuler();
    w.VRuler->DrawRuler();
}

void TPageViewport::DrawThumb() {
    w.Thumb->DrawThumb(View.ThumbPageWidth, View.ThumbPageHeight, View.ThumbPixelsPerMM);
}

void TPageViewport::DrawThumbParts(const std::vector<RealRect>& parts) {
    w.Thumb->DrawThumbParts(View.ThumbPageWidth, View.ThumbPageHeight, View.ThumbPixelsPerMM,
                            parts);
}

void TPageViewport::ThumbMouseDown(int px, int py) {
    // Without a thumbnail scale there is no mapping from its pixels, and the check avoids dividing
    // by zero.
    if (View.ThumbPixelsPerMM <= 0) return;
    const double x = px / View.ThumbPixelsPerMM, y = py / View.ThumbPixelsPerMM;
    if (x < 0 || y < 0 || x > PageWidth() || y > PageHeight()) return;
    CentreOn(x, y);
    // CentreOn moves the origin; FormResize lays out and repaints there, and panel 5 shows the
    // clicked point.
    FormResize();
    w.SBar->SetPanel(5, Text(ThumbPointText(x, y)));
}

void TPageViewport::ThumbMouseMove(int px, int py) {
    if (View.ThumbPixelsPerMM <= 0) return;
    // The pointer's position in quarter grid steps.
    const double q = Settings.GridSpacing / 4;
    double x = px / View.ThumbPixelsPerMM, y = py / View.ThumbPixelsPerMM;
    // Rounds down to a quarter grid step: spacing 10 gives q 2.5, and x 13.2 gives Frac(5.28)
    // 0.28, so x becomes 12.5.
    x -= Frac(x / q) * q;
    y -= Frac(y / q) * q;
    if (x >= 0 && x <= PageWidth() && y >= 0 && y <= PageHeight())
        UpdateCoords(x, y);
    else
        ClearCoords();
}

void TPageViewport::UpdateCoords(double x, double y) {
    const ScreenMapping& m = pageView.Mapping();
    bool marks = true;
    // With BaseZeroAlign coordinates count from the content's top left; a point left of or above
    // it clears the panel and marks instead.
    if (Settings.BaseZeroAlign) {
        const double u = x - Album.ContentLeft, v = y - Album.ContentTop;
        if (u >= 0 && v >= 0) {
            w.SBar->SetPanel(0, Text(CoordsText(u, v)));
        } else {
            ClearCoords();
            marks = false;
        }
    } else {
        w.SBar->SetPanel(0, Text(CoordsText(x, y)));
    }
    if (marks && m.RulerWidth != 0) {
        // On the device pixel of the page under the point.
        RulerMarkX =
            static_cast<int>(RoundHalfEven((x - m.ViewOriginX) * m.PixelsPerMM)) + m.PageOffsetX;
        RulerMarkY =
            static_cast<int>(RoundHalfEven((y - m.ViewOriginY) * m.PixelsPerMM)) + m.PageOffsetY;
        ShowRulerMarks();
    }
    UpdatePageHelp();
}

void TPageViewport::ClearCoords() {
    w.SBar->SetPanel(0, "");
    EraseRulerMarks();
}

void TPageViewport::EraseRulerMarks() {
    RulerMarkX = -1;
    ShowRulerMarks();
}

void TPageViewport::ShowRulerMarks() {
    // Both marks hide together when RulerMarkX is negative; RulerMarkY is then not looked at.
    w.HRuler->SetMark(RulerMarkX < 0 ? -1 : RulerMarkX);
    w.VRuler->SetMark(RulerMarkX < 0 ? -1 : RulerMarkY);
}

void TPageViewport::UpdateBoxSize(double x, double y, double width, double height) {
    // Shifted to the content origin only for a box with a width; a zero width keeps page
    // coordinates.
    if (Settings.BaseZeroAlign && width != 0) {
        x -= Album.ContentLeft;
        y -= Album.ContentTop;
    }
    const BoxTexts texts = BoxSizeTexts(x, y, width, height);
    w.SBar->SetPanel(1, Text(texts.X));
    w.SBar->SetPanel(2, Text(texts.Y));
    w.SBar->SetPanel(3, Text(texts.W));
    w.SBar->SetPanel(4, Text(texts.H));
}

void TPageViewport::UpdatePageHelp() {
    // Only an armed tool's help follows the Shift key; asking the display
    // server which keys are held costs a round trip.
    if (Tools.Armed()) Tools.SetShiftHeld(ShiftDown());
    if (const auto text = PageHelpText(Tools, Album.SelectedCount))
        w.SBar->SetPanel(5, Text(*text));
}

void TPageViewport::miViewToolBarClick() {
    Settings.ShowToolBar = !Settings.ShowToolBar;
    w.ToolBar->setVisible(Settings.ShowToolBar);
    pageView.Mapping().ToolBarHeight = Settings.ShowToolBar ? w.ToolBar->sizeHint().height() : 0;
    FormResize();
    UpdateMenuChecks("VISI");
}

void TPageViewport::miViewToolBoxClick() {
    Settings.ShowToolBox = !Settings.ShowToolBox;
    w.ToolPanel->setVisible(Settings.ShowToolBox);
    pageView.Mapping().ToolPanelWidth = Settings.ShowToolBox ? w.ToolPanel->width() : 0;
    FormResize();
    UpdateMenuChecks("VISI");
}

void TPageViewport::miViewRulersClick() {
    ScreenMapping& m = pageView.Mapping();
    const bool show = m.RulerWidth == 0;
    // The mapping's ruler size is the toggle: the scroll bar thickness when shown, 0 when hidden,
    // and layout reads RulerWidth for visibility.
    m.RulerWidth = m.RulerHeight = show ? ScrollBarSize : 0;
    w.CBT1->setVisible(show);
    Settings.ShowRulers = show;
    FormResize();
    UpdateMenuChecks("VISI");
}
