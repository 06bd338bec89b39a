#pragma once

#include <QFrame>

class QAction;
class QLabel;
class QMenu;
class QToolButton;
struct TMainMenus;

// The tool bar along the top of the window: save, page and zoom buttons,
// the zoom level box that pops up the zoom menu, and the grid and nudge
// labels.
class TToolBarPanel : public QFrame {
    Q_OBJECT
public:
    TToolBarPanel(const TMainMenus& menus, QWidget* parent);

    void SetZoomLabel(const QString& text);
    void SetGridLabel(const QString& text);
    void SetNudgeLabel(const QString& text);
    QString ZoomLabel() const;
    // Right edge of the next-page button: the window is never narrower.
    int NextPageRight() const;

    QToolButton* tbNextPage = nullptr;
    QToolButton* tbPrevPage = nullptr;
    QToolButton* tbZoomIn = nullptr;
    QToolButton* tbZoomOut = nullptr;
    QToolButton* tbPrint = nullptr;
    QToolButton* tbOnePage = nullptr;  // pops up the page preview's modes

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QFrame* shpPageScale;
    QLabel* lblPageScale;
    QLabel* lblGrid;
    QLabel* lblNudge;
    QMenu* zoomPop;
};
