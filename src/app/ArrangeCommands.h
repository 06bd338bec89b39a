#pragma once

#include "app/PageViewport.h"
#include "core/DeviceMapping.h"
#include "editing/GridChoice.h"

#include <QObject>
#include <vector>

class QAction;
class QMenu;
class QWidget;
class TAligner;
class TEditCommands;
class TArrangePanel;
struct TMainMenus;

// The arrangement commands of the main window: copy and undo, alignment,
// nudging, same size and aspect from the menus, the tool bar, the tool box
// and the alignment palette; the grid and nudge pop-up.
class TArrangeCommands : public QObject {
    Q_OBJECT
public:
    // `editing` brings the Paste command and the context menus, which get
    // the clipboard, alignment and aspect items; `view` maps the page view,
    // whose corner the alignment palette first shows over.
    TArrangeCommands(QWidget& window, const TMainMenus& menus, const ViewWidgets& widgets,
                     TEditCommands& editing, const ScreenMapping& view);
    ~TArrangeCommands() override;

    // Shows the grid spacing and the nudge step in their fields.
    void RefreshGridLabels();
    // Shows or hides the alignment palette.
    void mmAlignerClick();
    TAligner& Aligner() { return *aligner; }
    QMenu& GridPopup() { return *tbGridPOP; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddToolBarButtons(QAction* paste);
    void AddToContextMenus(TEditCommands& editing);
    void BuildGridPopup();
    void PopUpGridChoices(GridTarget target, QWidget* under);
    void ShowAligner();
    void HideAligner();

    QWidget& window;
    const TMainMenus& menus;
    const ViewWidgets widgets; // a copy: the window's own goes before its children
    const ScreenMapping& view;
    TAligner* aligner;
    TArrangePanel* panel;
    QMenu* tbGridPOP;
    std::vector<QAction*> gridItems; // by Tag order: No Grid, 1 .. 25 mm, Custom
    QAction* gridSeparator = nullptr;
    GridTarget gridTarget = GridTarget::Grid;
    bool mainWindowShown = false;
    // Set once the main window was asked to close (its close box).
    bool mainWindowClosed = false;
};
