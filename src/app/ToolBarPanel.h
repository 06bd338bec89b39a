#pragma once

#include <QFrame>
#include <functional>

class QAction;
class QHBoxLayout;
class QLabel;
class QMenu;
class QToolButton;
struct TMainMenus;

// The tool bar along the top of the window: save, edit, page and zoom
// buttons, the zoom level box that pops up the zoom menu, and the grid
// field that pops up the grid choices.
class TToolBarPanel : public QFrame {
    Q_OBJECT
public:
    TToolBarPanel(const TMainMenus& menus, QWidget* parent);

    void SetZoomLabel(const QString& text);
    void SetGridLabel(const QString& text);
    // A button for a command, placed after the ones added before it, ahead
    // of the page buttons; `groupStart` leaves a gap before it.
    QToolButton* AddCommandButton(QAction* action, const QIcon& icon, const QString& name,
                                  bool groupStart);
    // The grid field (caption and value), and what a press on it does.
    QWidget* GridField() const { return shpGrid; }
    std::function<void()> OnGridMouseDown;
    QString ZoomLabel() const;
    // Right edge of the next-page button: the window is never narrower.
    int NextPageRight() const;

    QToolButton* tbOpen = nullptr;
    QToolButton* tbNextPage = nullptr;
    QToolButton* tbPrevPage = nullptr;
    QToolButton* tbZoomIn = nullptr;
    QToolButton* tbZoomOut = nullptr;
    QToolButton* tbPrint = nullptr;
    QToolButton* tbOnePage = nullptr; // pops up the page preview's modes

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QFrame* shpPageScale;
    QLabel* lblPageScale;
    QHBoxLayout* row;
    int commandsAt = 0; // where the next command button goes
    QFrame* shpGrid;
    QLabel* lblGrid;
    QMenu* zoomPop;
};
