#pragma once

#include "app/StatusTexts.h"
#include "app/ViewLayout.h"
#include "platform/Geometry.h"
#include "render/ViewMapping.h"

#include <QObject>
#include <QPointF>
#include <QRegion>
#include <QTimer>
#include <functional>
#include <memory>

class QPainter;
class QWidget;
class TPageAreaWidget;
class TPageView;
class TRulerWidget;
class TScrollPanel;
class TStatusPanels;
class TThumbnail;
class TToolBarPanel;

namespace platform {
class Canvas;
}

// The child widgets of the main window's client area that the view lays out.
struct ViewWidgets {
    QWidget* Client = nullptr;
    TToolBarPanel* ToolBar = nullptr;
    QWidget* ToolPanel = nullptr;
    TThumbnail* Thumb = nullptr;
    QWidget* CBT1 = nullptr; // corner between the rulers
    QWidget* CBT2 = nullptr; // corner between the scroll panels
    TRulerWidget* HRuler = nullptr;
    TRulerWidget* VRuler = nullptr;
    TPageAreaWidget* PageArea = nullptr;
    TScrollPanel* SBH = nullptr;
    TScrollPanel* SBV = nullptr;
    TStatusPanels* SBar = nullptr;
};

// The page view of the main window: how the page is scaled, scrolled and
// laid out between the tool bar, tool box, rulers, scroll panels and status
// bar; the zoom commands, the rulers, the thumbnail and the status panels.
class TPageViewport : public QObject {
    Q_OBJECT
public:
    TPageViewport(const ViewWidgets& widgets, TPageView& pageView);
    ~TPageViewport() override;

    ViewState View;
    int ScrollBarSize = 17;
    bool NoInvalidate = false;
    bool DetailActive = false;
    ToolState Tools; // the armed tool and the mouse's doing, for the help line
    // The pointer's marks on the rulers, in the page area's device pixels
    // (where the page's own pixels are); -1: no marks.
    int RulerMarkX = -1;
    int RulerMarkY = -1;

    // Called with the menu group to refresh ("SCALE", "VISI") and once at
    // the first layout after start-up.
    std::function<void(const char* group)> UpdateMenuChecks;
    std::function<void()> FirstLayout;
    bool FirstLayoutPending = false;

    void FormResize();
    void ResizeScrolls();
    // Takes over the resolution and device pixel ratio of the screen the
    // window is on; true when they changed (the window moved to another
    // screen), and the view must then be laid out again.
    bool AdoptScreen();

    // Zoom commands.
    void tbZoomInClick(bool zoomIn);
    void mmZoomerClick(int tag);
    void ZoomerPageClick();
    void ZoomerWidthClick();
    // The detail toggle: leaves a zoom click mode, or zooms to 300 % on the
    // point under the mouse, or goes back to the zoom and place before.
    void MaximumZoom1Click();
    void DetailToggleAt(QPointF client);
    void ZoomIO(bool zoomIn, QPointF client);

    // Scrolling, once or with the auto-repeat of a held button.
    void ScrollCommandClick(ScrollCommand command);
    void StartRepeat(ScrollCommand command);
    void StopRepeat();
    void Timer1Timer();

    void DrawRulers();
    void DrawThumb();
    void DrawThumbParts(const std::vector<RealRect>& parts);
    void ThumbMouseDown(int x, int y);
    void ThumbMouseMove(int x, int y);

    void UpdateCoords(double x, double y);
    void UpdateBoxSize(double x, double y, double width, double height);
    void UpdatePageHelp();
    void ClearCoords();
    void EraseRulerMarks();

    void miViewToolBarClick();
    void miViewToolBoxClick();
    void miViewRulersClick();

    // The page area's paint of the region `clip` (window pixels): the page
    // area's picture is kept between paints; what the page view announced
    // is shown from PageBuffer, where an outline came or went the picture
    // is still right, and anything else asked for is painted afresh. Then
    // the picture is shown where asked, with the feedback outlines over it.
    // Drawn in device pixels, one to a screen pixel.
    void PaintPageArea(QPainter& painter, const QRegion& clip);
    // A changed part of the page area, in its device pixels, to be shown.
    void ShowBuffer(const QRect& areaRect);
    void RepaintView();

    // The inverted outlines over the page while the mouse drags, in page
    // pixels: the frame of a move, a resize or a placement, and the rubber
    // band. An empty rectangle shows none. They are one device pixel wide,
    // on the rectangle's outermost pixels (right and bottom exclusive), and
    // only the edges on the visible page are drawn, clipped to it.
    void ShowFeedbackFrame(const platform::Rect& pagePixels);
    void ShowBand(const platform::Rect& pagePixels);

    // A client point (window pixels) as page mm, through the view's one
    // conversion between window and page pixels; false when it lies off the page.
    bool PagePoint(QPointF client, double& x, double& y) const;
    // The client point of a position on the page area widget.
    WindowPoint ClientPoint(QPointF pageAreaPosition) const;

    QTimer Timer1;

private:
    void ApplyZoom(double zoom);
    void CentreOn(double x, double y);
    void PlaceWidgets();
    void ShowRulerMarks();
    void ShowOutline(platform::Rect& shown, const platform::Rect& pagePixels);
    // The page area's picture where asked (device pixels), the feedback
    // outlines inverted over it.
    void ShowPicture(QPainter& painter, const QRegion& deviceClip);
    // Copies these parts of the page area from PageBuffer into its picture.
    void TakeFromBuffer(const QRegion& parts);
    // Page pixels as the page area's device pixels.
    QRect AreaRect(const platform::Rect& pagePixels) const;
    // The edges of an outline in the page area's device pixels, each cut to
    // the visible page (corners once).
    QRegion OutlineEdges(const platform::Rect& pagePixels) const;
    double PageWidth() const;
    double PageHeight() const;

    ViewWidgets w;
    TPageView& pageView;
    std::unique_ptr<platform::Canvas> areaCanvas; // the page area's picture
    QRegion pendingCopy; // announced buffer changes not yet shown (device pixels)
    // Parts of the page area whose picture PageBuffer holds and the area's
    // picture not yet: a change is copied once, to the screen, and into
    // the picture only before PageBuffer is painted beyond what it shows.
    QRegion inBuffer;
    QRegion outlineMoves; // where outlines came or went since the last paint (device pixels)
    platform::Rect feedbackFrame, band; // page pixels
    bool fullPaintPending = true;
    ScrollCommand scrollDirection = ScrollCommand::Left;
    bool repeatStarting = false;
    double savedZoom = 1, savedOriginX = 0, savedOriginY = 0;
};
