#pragma once

#include <QObject>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;
class TAligner;
class TPositioning;
class TPopupMenus;
class TToolBarPanel;

// The property, positioning and picture commands of the selected objects.
// The menus, tool bar buttons, pop-up items and keys all call these.

// Properties: the shape, text object or line dialog for the selection, all
// of one class, in front of `owner` (the active window when null). `tag` 1
// opens the shape dialog on its Text page.
void MP1PropClick(QWidget* owner, int tag = 0);
// Positioning of the selected objects by typed coordinates, in the
// window's Positioning dialog (made at the first use, then kept) on
// `positioning`, whose choices outlive an opening.
void MP1PositionClick(QWidget& window, TPositioning& positioning);
// "Text..." and Ctrl+T: the shape dialog on its Text page, when only shapes
// are selected; nothing otherwise.
void QuickTextClick(QWidget* owner);
// Pictures of the selected shapes: `tag` 0 chooses a file for all of them,
// 1 removes them.
void DefineImageClick(int tag);

// The Object menu's items for these commands, the tool bar's and the
// alignment palette's buttons, the context menus' items and Ctrl+T, and
// their wiring; the dialogs belong to `window`.
class TPropertyCommands : public QObject {
    Q_OBJECT
public:
    TPropertyCommands(QWidget* window, QMenuBar* bar, TPositioning& positioning);
    ~TPropertyCommands() override;

    QAction* mmProps = nullptr;
    QAction* Positioning1 = nullptr;
    QAction* mmImageAdd = nullptr;
    QAction* mmImageRemove = nullptr;
    QAction* QuickText = nullptr; // "Text...", Ctrl+T in the window
    QAction* tbProp = nullptr;    // the tool bar's Properties, on the Text page
    QAction* tbImage = nullptr;

    // Properties, Positions and Picture on the tool bar; Prop and Pos on
    // the palette.
    void AddButtons(TToolBarPanel& bar, TAligner& aligner);
    // Properties... (not in the menu of mixed classes), Positioning..., and
    // in the shape menu Text... and the Image submenu with `adjustAspect`.
    void AddToContextMenus(TPopupMenus& popups, QMenu* adjustAspect);

private:
    QWidget* window; // owns the dialogs
    TPositioning& positioning;
};
