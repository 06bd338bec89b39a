/*
 * Wires the arrange and edit actions of the main menus, the arrange panel, the align palette and
 * the grid pop-up to the editing functions. The constructor connects each action and panel
 * callback, builds the grid pop-up, adds the tool bar buttons and context-menu entries, and
 * finally watches the main window's events. The event filter records when the main window closes,
 * so that closing by the user can be told apart from closing at exit, and it brings the palette
 * back after the first show. Settings.ShowAlign, the mmAligner check mark and the palette's
 * visibility are kept in step by ShowAligner and HideAligner.
 */
#include "app/ArrangeCommands.h"

#include "app/ArrangePanel.h"
#include "app/EditCommands.h"
#include "app/MainMenus.h"
#include "app/PageViewport.h"
#include "app/PopupMenus.h"
#include "app/ToolBarPanel.h"
#include "config/Settings.h"
#include "core/DeviceMapping.h"
#include "core/UserPort.h"
#include "dialogs/Aligner.h"
#include "dialogs/ArrangeGlyphs.h"
#include "editing/Alignment.h"
#include "editing/ClipboardCommands.h"
#include "editing/EditorWindow.h"
#include "editing/Nudge.h"
#include "editing/Sizing.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

TArrangeCommands::TArrangeCommands(QWidget& window, const TMainMenus& menus,
                                   const ViewWidgets& widgets, TEditCommands& editing,
                                   const ScreenMapping& view)
    : QObject(&window), window(window), menus(menus), widgets(widgets), view(view),
      aligner(new TAligner(&window)), panel(new TArrangePanel(widgets.ToolPanel)),
      tbGridPOP(new QMenu(&window)) {
    // Connecting with this as context ends each connection when this object is destroyed.
    auto on = [this](QAction* action, auto handler) {
        connect(action, &QAction::triggered, this, handler);
    };
    on(menus.mmUndo, [] { mmUndoClick(); });
    on(menus.mmRedo, [] { mmRedoClick(); });
    // mmCopyClick takes 0 for Copy and 1 for Cut.
    on(menus.mmCopy, [] { mmCopyClick(0); });
    on(menus.mmCut, [] { mmCopyClick(1); });
    // Each item is captured by pointer, and its tag is read when it is triggered; that tag picks
    // the alignment or nudge.
    for (QAction* item : menus.AlignItems)
        on(item, [item] { tbAlign2Click(ItemTag(item)); });
    for (QAction* item : menus.MoveItems)
        on(item, [item] { Nud1Click(ItemTag(item)); });
    on(menus.mmSameW, [] { ResizeObjects(true); });
    on(menus.mmSameH, [] { ResizeObjects(false); });
    for (QAction* item : menus.AspectItems)
        on(item, [item] { AspectRateClick(ItemTag(item)); });
    on(menus.mmAligner, [this] { mmAlignerClick(); });

    panel->OnAlign = [](int tag) { tbAlign2Click(tag); };
    panel->OnNudge = [](int tag) { Nud1Click(tag); };
    // A click on the nudge field opens the same grid pop-up, but aimed at the nudge step.
    panel->OnNudgeFieldClicked = [this] {
        PopUpGridChoices(GridTarget::Nudge, panel->NudgeField());
    };

    aligner->OnAlign = [](int tag) { tbAlign2Click(tag); };
    // Closed by the user, the palette stays closed at the next start. When
    // the run ends, the window goes first (its close box) or the application
    // closes every window on its way out (Exit): then the palette was open
    // at the end and comes back.
    aligner->OnClosed = [this] {
        // this-> names the members: the bare names would be the constructor's parameters, which
        // the lambda does not capture.
        if (TerminationRequested() || (mainWindowClosed && !this->window.isVisible())) return;
        this->menus.mmAligner->setChecked(false);
        Settings.ShowAlign = false;
    };

    widgets.ToolBar->OnGridMouseDown = [this] {
        // Written as this->widgets for the same reason: the widgets parameter is not captured.
        PopUpGridChoices(GridTarget::Grid, this->widgets.ToolBar->GridField());
    };
    BuildGridPopup();
    AddToolBarButtons(editing.mmPaste);
    AddToContextMenus(editing);

    // The filter is installed last, so it sees window events only after every action and callback
    // is connected.
    window.installEventFilter(this);
}

// The palette comes back at start-up when it was open at the last exit,
// once the main window is on the screen.
bool TArrangeCommands::eventFilter(QObject* watched, QEvent* event) {
    // Recorded so that OnClosed can tell a palette closed by the window's own close from one
    // closed by the user.
    if (watched == &window && event->type() == QEvent::Close) mainWindowClosed = true;
    if (watched == &window && event->type() == QEvent::Show && !mainWindowShown) {
        mainWindowShown = true;
        // A zero-delay timer runs after the Show event has been handled. Because this is its
        // context, the call is dropped if this object is gone by then.
        QTimer::singleShot(0, this, [this] {
            if (Settings.ShowAlign && !aligner->isVisible()) ShowAligner();
        });
    }
    // The event is always passed on and never filtered out.
    return QObject::eventFilter(watched, event);
}

// The aligner, the panel and the grid pop-up all have Qt parents, which delete them, so the
// destructor has nothing left to free.
TArrangeCommands::~TArrangeCommands() = default;

void TArrangeCommands::AddToolBarButtons(QAction* paste) {
    TToolBarPanel& bar = *widgets.ToolBar;
    bar.AddCommandButton(menus.mmUndo, EditGlyph(EditGlyphKind::Undo), "tbUndo", true);
    bar.AddCommandButton(menus.mmRedo, EditGlyph(EditGlyphKind::Redo), "tbRedo", false);
    bar.AddCommandButton(menus.mmCut, EditGlyph(EditGlyphKind::Cut), "tbCut", true);
    bar.AddCommandButton(menus.mmCopy, EditGlyph(EditGlyphKind::Copy), "tbCopy", false);
    bar.AddCommandButton(paste, EditGlyph(EditGlyphKind::Paste), "tbPaste", false);
    bar.AddCommandButton(menus.mmAligner, EditGlyph(EditGlyphKind::Palette), "tbAligner", true);
}

// Every object menu offers the alignment submenus, Cut and Copy first.
void TArrangeCommands::AddToContextMenus(TEditCommands& editing) {
    // Each insertion goes before the menu's original first action, so the new items keep their
    // insertion order above the menu's own items. On an empty menu, first is null and the items
    // are appended.
    for (const TPopupMenus::ObjectMenu& m : editing.Popups->Objects) {
        QAction* first = m.Menu->actions().value(0);
        // Every object menu's ObjectAlign submenu gets the same QAction objects, so they are
        // shared rather than copied.
        m.ObjectAlign->addActions(menus.ObjectAlign1->actions());
        m.Menu->insertMenu(first, menus.PageAlign1);
        m.Menu->insertMenu(first, m.ObjectAlign);
        m.Menu->insertSeparator(first);
        m.Menu->insertAction(first, menus.mmCopy);
        m.Menu->insertAction(first, menus.mmCut);
    }
}

void TArrangeCommands::BuildGridPopup() {
    const char* const captions[] = {"&No Grid", "1 mm.",  "5 mm.",  "10 mm.",
                                    "15 mm.",   "20 mm.", "25 mm.", "Custom..."};
    auto* group = new QActionGroup(tbGridPOP);
    for (int i = 0; i < 8; ++i) {
        // Items 0 to 6 use their index as the tag ("25 mm." is 6); the eighth item, "Custom...",
        // uses CustomGridTag.
        const int tag = i < 7 ? i : CustomGridTag;
        QAction* item = tbGridPOP->addAction(captions[i]);
        item->setCheckable(true);
        // The action group makes the items exclusive, so checking one unchecks the others.
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, tag] {
            // gridTarget is read at click time, after PopUpGridChoices has set it, so one menu
            // serves both the grid and the nudge step.
            DefineGridClick(gridTarget, tag);
            RefreshGridLabels();
        });
        gridItems.push_back(item);
        // The separator after "No Grid" is kept so it can be hidden together with that item.
        if (i == 0) gridSeparator = tbGridPOP->addSeparator();
    }
}

// The pop-up edits the grid (with "No Grid") or the nudge step (without),
// and shows the item of the current value checked.
void TArrangeCommands::PopUpGridChoices(GridTarget target, QWidget* under) {
    gridTarget = target;
    const bool grid = target == GridTarget::Grid;
    gridItems.front()->setVisible(grid);
    gridSeparator->setVisible(grid);
    const int checked = CheckedGridItem(target);
    // CustomGridTag maps to the eighth item, and any other tag is the index itself: a checked
    // value of 3 checks "10 mm.".
    gridItems[checked == CustomGridTag ? 7 : static_cast<size_t>(checked)]->setChecked(true);
    // The menu opens just below the widget, at its bottom-left corner in screen coordinates.
    tbGridPOP->popup(under->mapToGlobal(under->rect().bottomLeft()));
}

void TArrangeCommands::RefreshGridLabels() {
    widgets.ToolBar->SetGridLabel(QString::fromStdString(GridLabel()));
    panel->SetNudgeLabel(QString::fromStdString(NudgeLabel()));
}

void TArrangeCommands::mmAlignerClick() {
    if (aligner->isVisible())
        HideAligner();
    else
        ShowAligner();
}

void TArrangeCommands::ShowAligner() {
    // Placed limits the positioning to the first showing; later showings keep wherever the user
    // moved the palette.
    if (!aligner->Placed) {
        // Its first showing puts it over the page's top-left corner.
        const ScreenMapping& m = view;
        // The offset is the tool panel plus the ruler, plus 4 pixels, in client coordinates: a
        // 30-pixel panel and a 20-pixel ruler give x = 54.
        const QPoint corner(m.ToolPanelWidth + m.RulerWidth + 4,
                            m.ToolBarHeight + m.RulerHeight + 4);
        aligner->move(widgets.Client->mapToGlobal(corner));
        aligner->Placed = true;
    }
    aligner->show();
    Settings.ShowAlign = true;
    menus.mmAligner->setChecked(true);
    // Focus goes back to the main window after the palette appears.
    window.activateWindow();
}

void TArrangeCommands::HideAligner() {
    // Hiding clears the setting and the check mark, keeping them in step with the palette just as
    // ShowAligner does.
    aligner->hide();
    Settings.ShowAlign = false;
    menus.mmAligner->setChecked(false);
}
