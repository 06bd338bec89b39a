#pragma once

#include "app/KindEntries.h"
#include "editing/MouseEditor.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <array>

class QAction;
class QMenu;
class QMouseEvent;
class QWidget;
class TPageView;
class TPageViewport;
class TPopupMenus;
class TToolBox;
struct TMainMenus;
struct ViewWidgets;

// The editing commands of the main window: the tool box, the Edit and
// Object menu items for tools, selection, order, groups, locks, paste and
// delete, the context menus, the window's editing keys, and the mouse on
// the page, which goes to the page editor (TMouseEditor).
class TEditCommands : public QObject {
    Q_OBJECT
public:
    TEditCommands(const TMainMenus& menus, const ViewWidgets& widgets, TPageViewport& viewport,
                  TPageView& pageView);
    ~TEditCommands() override;

    TMouseEditor Editor;

    // Stops watching the application's events; the window calls it first
    // thing when it goes, since its parts (the tools state among them) go
    // before this child object does.
    void StopWatchingEvents();

    // Edit menu.
    QAction* mmSelectAll = nullptr;
    QAction* mmSelectNone = nullptr;
    QAction* mmInverse = nullptr;
    QAction* mmPaste = nullptr;
    QAction* mmDelete = nullptr;
    QAction* mmSendBack = nullptr;
    QAction* mmBringFront = nullptr;
    // Object menu: New (Tag 0 to 7), groups and locks.
    std::array<QAction*, KindToolCount> NewItems{}; // mmRectangle .. mmLine, VerticalLine1
    QAction* mmGroup = nullptr;
    QAction* mmUngroup = nullptr;
    QAction* mmUngroupAll = nullptr;
    QAction* mmLocks = nullptr;
    // Insert for Undo while no menu item has it; else null.
    QAction* UndoKey = nullptr;

    TToolBox* ToolBox = nullptr;
    TPopupMenus* Popups = nullptr;

    // A mouse position on the page area as the editor's window point.
    WindowPoint EditorPoint(const QMouseEvent* event) const;
    void MouseDown(QMouseEvent* event);
    void MouseMove(QMouseEvent* event);
    void MouseUp(QMouseEvent* event);

    void mmLocksClick();

    // Shows the editor's outlines (move, resize, place; rubber band).
    void ShowFeedback();
    void SetPageCursor(int cursor);
    void ShowPopup(int popup, WindowPoint at);
    void ShowTool();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenus(const TMainMenus& menus);
    void ConnectPopups(const TMainMenus& menus);
    bool InterruptsDrag(const QObject* watched, const QEvent* event) const;

    const ViewWidgets& w;
    TPageViewport& viewport;
    TPageView& pageView;
};
