/*
 * Connects the main window's Qt widgets, menus and events to the page editor held in Editor. The
 * constructor creates the tool box and the context menus, builds the Edit and Object items and
 * installs an application-wide event filter; the mouse handlers convert Qt events to the editor's
 * button, key and point types, and the show methods carry the editor's state back to the cursor,
 * outlines, pop-ups and tool box. The filter ends an active drag before any interrupting event
 * reaches its target and updates the help line when Shift changes. StopWatchingEvents must run
 * before the window's parts go, since the filter reaches the tools state.
 */
#include "app/EditCommands.h"

#include "app/Cursors.h"
#include "app/MainMenus.h"
#include "app/PageAreaWidget.h"
#include "app/PageViewport.h"
#include "app/PopupMenus.h"
#include "app/ThumbnailWidget.h"
#include "app/ToolBox.h"
#include "dialogs/LocksDialog.h"
#include "document/AlbumState.h"
#include "editing/ClipboardCommands.h"
#include "editing/EditingState.h"
#include "editing/EditorWindow.h"
#include "editing/Groups.h"
#include "editing/PageGeometry.h"
#include "editing/SelectionCommands.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <algorithm>

namespace {

// Any button other than left and right, side buttons included, is reported as Middle; for a
// release, Qt's button() is the released button.
MouseButton ButtonOf(const QMouseEvent* event) {
    switch (event->button()) {
    case Qt::LeftButton:
        return MouseButton::Left;
    case Qt::RightButton:
        return MouseButton::Right;
    default:
        return MouseButton::Middle;
    }
}

// Only Shift and Ctrl reach the editor; Alt and Meta are dropped.
KeyState KeysOf(const QMouseEvent* event) {
    return {event->modifiers().testFlag(Qt::ShiftModifier),
            event->modifiers().testFlag(Qt::ControlModifier)};
}

} // namespace

// The QObject parent is the client widget, so this object is deleted along with it.
TEditCommands::TEditCommands(const TMainMenus& menus, const ViewWidgets& widgets,
                             TPageViewport& viewport, TPageView& pageView)
    : QObject(widgets.Client), Editor(pageView, viewport.Tools), w(widgets), viewport(viewport),
      pageView(pageView) {
    ToolBox = new TToolBox(w.ToolPanel);
    // The tool box's callbacks hand their tags to the editor unchanged.
    ToolBox->OnTool = [this](int tag) { Editor.tbSquareClick(tag); };
    ToolBox->OnObjectSet = [this](int tag) { Editor.tbHSetClick(tag); };
    // The thumbnail sits under the tool buttons.
    QRect thumb = w.Thumb->geometry();
    // Must follow the tool box's creation, since Bottom() gives where its buttons end; the
    // thumbnail keeps its size and left edge and starts 6 pixels lower.
    thumb.moveTop(ToolBox->Bottom() + 6);
    w.Thumb->setGeometry(thumb);

    Popups = new TPopupMenus(w.Client);
    // BuildMenus must come before ConnectPopups, which connects the context items to mmDelete,
    // mmLocks and the other actions BuildMenus creates.
    BuildMenus(menus);
    ConnectPopups(menus);
    // On the application rather than one widget, so key, mouse and window events of every window
    // pass through eventFilter.
    qApp->installEventFilter(this);
}

TEditCommands::~TEditCommands() {
    StopWatchingEvents();
}

void TEditCommands::StopWatchingEvents() {
    qApp->removeEventFilter(this);
}

void TEditCommands::BuildMenus(const TMainMenus& menus) {
    auto on = [this](QAction* action, auto handler) {
        connect(action, &QAction::triggered, this, handler);
    };
    QMenu* edit = menus.EditMenu;
    mmPaste = Item(edit, "&Paste", "Paste|Places the copied objects where you click next.",
                   QKeySequence(Qt::CTRL | Qt::Key_V));
    mmDelete = Item(edit, "&Delete", "Delete|Removes the selected objects.", Qt::Key_Delete);
    edit->addSeparator();
    QMenu* select = edit->addMenu("&Select");
    mmSelectAll = Item(select, "&All", "Select All|Selects every object of the page.",
                       QKeySequence(Qt::CTRL | Qt::Key_A));
    mmSelectNone = Item(select, "&None", "Select None|Deselects every object.",
                        QKeySequence(Qt::CTRL | Qt::Key_D));
    mmInverse =
        Item(select, "&Inverse", "Inverse|Selects what is not selected and deselects what is.",
             QKeySequence(Qt::CTRL | Qt::Key_I));
    edit->addSeparator();
    mmSendBack =
        Item(edit, "Send to &Back", "Send to Back|Puts the selected object behind all others.",
             QKeySequence(Qt::CTRL | Qt::Key_B));
    mmBringFront = Item(edit, "Bring to &Front",
                        "Bring to Front|Puts the selected object in front of all others.",
                        QKeySequence(Qt::CTRL | Qt::Key_F));

    QMenu* object = menus.ObjectMenu;
    QMenu* create = object->addMenu("&New");
    for (const KindTool& tool : KindTools()) {
        const int tag = tool.Tag;
        // Tags 0 to 7 get F3 to F10, since Qt's function key codes are consecutive: tag 2 gives
        // F5.
        QAction* item = Item(create, tool.MenuCaption, QString("New|Arms the tool that places it."),
                             QKeySequence(Qt::Key_F3 + tag));
        // NewItems is indexed by tag, so every tag must stay below KindToolCount.
        NewItems[static_cast<size_t>(tag)] = item;
        on(item, [this, tag] { Editor.tbSquareClick(tag); });
    }
    object->addSeparator();
    mmGroup = Item(object, "&Group", "Group|Makes the selected objects one group.",
                   QKeySequence(Qt::CTRL | Qt::Key_G));
    mmUngroup = Item(object, "&Un-group", "Un-group|Dissolves the selected groups.",
                     QKeySequence(Qt::CTRL | Qt::Key_U));
    mmUngroupAll = Item(object, "Un-g&roup All", "Un-group All|Dissolves every group of the page.",
                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_U));
    mmLocks = Item(object, "Selection &Locks...",
                   "Selection Locks|Keeps kinds of objects or the selection from being selected.",
                   QKeySequence(Qt::CTRL | Qt::Key_L));

    // The items whose states follow the selection and the clipboard carry
    // their names, by which the menu states find them.
    for (auto [action, name] : {std::pair{mmPaste, "mmPaste"},
                                {mmDelete, "mmDelete"},
                                {mmSendBack, "mmSendBack"},
                                {mmBringFront, "mmBringFront"},
                                {mmGroup, "mmGroup"},
                                {mmUngroup, "mmUngroup"}})
        action->setObjectName(name);

    // Insert undoes, unless the Undo item already answers to it (two
    // actions on one key would leave both dead).
    const QKeySequence insert(Qt::Key_Insert);
    // Searches all actions owned by the window and its descendants, so only actions created before
    // this point are seen.
    const auto actions = w.Client->window()->findChildren<QAction*>();
    if (std::none_of(actions.begin(), actions.end(),
                     [&](QAction* a) { return a->shortcuts().contains(insert); })) {
        UndoKey = new QAction(w.Client);
        UndoKey->setShortcut(insert);
        // WindowShortcut lets Insert work wherever focus is in the main window, not only on the
        // client widget.
        UndoKey->setShortcutContext(Qt::WindowShortcut);
        w.Client->addAction(UndoKey);
        connect(UndoKey, &QAction::triggered, this, [] { mmUndoClick(); });
    }

    on(mmPaste, [this] { Editor.mmPasteClick(); });
    on(mmDelete, [this] { MP1DeleteClick(); });
    on(mmSelectAll, [this] { mmSelectAllClick(); });
    on(mmSelectNone, [this] { mmSelectNoneClick(); });
    on(mmInverse, [this] { mmInverseClick(); });
    on(mmSendBack, [this] { STOB4Click(); });
    on(mmBringFront, [this] { BTOF4Click(); });
    on(mmGroup, [this] { mmGroupClick(); });
    on(mmUngroup, [this] { mmUngroupClick(); });
    on(mmUngroupAll, [this] { mmUngroupAllClick(); });
    on(mmLocks, [this] { mmLocksClick(); });
}

void TEditCommands::ConnectPopups(const TMainMenus& menus) {
    for (const TPopupMenus::ObjectMenu& m : Popups->Objects) {
        // Each context item triggers the matching main menu action, so both share one handler and
        // one enabled state source.
        connect(m.Delete, &QAction::triggered, mmDelete, &QAction::trigger);
        connect(m.Locks, &QAction::triggered, mmLocks, &QAction::trigger);
        connect(m.Group, &QAction::triggered, mmGroup, &QAction::trigger);
        connect(m.Ungroup, &QAction::triggered, mmUngroup, &QAction::trigger);
        connect(m.SendToBack, &QAction::triggered, mmSendBack, &QAction::trigger);
        connect(m.BringToFront, &QAction::triggered, mmBringFront, &QAction::trigger);
    }
    // The page pop-up's PPPO calls the editor directly, just as mmPaste does.
    connect(Popups->PPPO, &QAction::triggered, this, [this] { Editor.mmPasteClick(); });
    connect(Popups->CopyPage, &QAction::triggered, menus.mmPageCopy, &QAction::trigger);
    connect(Popups->PastePage, &QAction::triggered, menus.mmPagePaste, &QAction::trigger);
}

void TEditCommands::mmLocksClick() {
    // Ask returns an empty optional when dismissed, and then no locks change; the second argument
    // tells it whether anything is selected.
    if (const auto choice = TLocks::Ask(KindLocks(), Album.SelectedCount > 0, w.Client->window()))
        ApplySelectionLocks(*choice);
}

WindowPoint TEditCommands::EditorPoint(const QMouseEvent* event) const {
    return viewport.ClientPoint(event->position());
}

void TEditCommands::MouseDown(QMouseEvent* event) {
    Editor.FormMouseDown(ButtonOf(event), KeysOf(event), EditorPoint(event));
}

void TEditCommands::MouseMove(QMouseEvent* event) {
    Editor.FormMouseMove(KeysOf(event), EditorPoint(event));
}

void TEditCommands::MouseUp(QMouseEvent* event) {
    Editor.FormMouseUp(ButtonOf(event), KeysOf(event), EditorPoint(event));
}

// The view keeps the outlines on screen and inverts them over the page
// area's picture; the editor's state says which are to show.
void TEditCommands::ShowFeedback() {
    // With no outline from the editor, an empty rectangle is passed in its place.
    viewport.ShowFeedbackFrame(Editor.FrameOutline().value_or(platform::Rect{}));
    viewport.ShowBand(Editor.BandOutline().value_or(platform::Rect{}));
}

void TEditCommands::SetPageCursor(int cursor) {
    switch (cursor) {
    case 0:
        // 0 removes the page area's own cursor, so it shows its parent's.
        w.PageArea->unsetCursor();
        break;
    case crSizeNWSE:
        w.PageArea->setCursor(Qt::SizeFDiagCursor);
        break;
    case crSizeNESW:
        w.PageArea->setCursor(Qt::SizeBDiagCursor);
        break;
    case crSizeNS:
        w.PageArea->setCursor(Qt::SizeVerCursor);
        break;
    case crSizeWE:
        w.PageArea->setCursor(Qt::SizeHorCursor);
        break;
    default:
        // Any other number goes to ProgramCursor, which gives the arrow for numbers outside 1 to
        // 13.
        w.PageArea->setCursor(ProgramCursor(cursor));
    }
}

void TEditCommands::ShowPopup(int popup, WindowPoint at) {
    // States and checks are refreshed just before showing, so the menu matches the current
    // selection and clipboard.
    Popups->UpdateStates();
    viewport.UpdateMenuChecks("CCP");
    QMenu* menu =
        popup == PopPage ? Popups->PopPage : Popups->Objects[static_cast<size_t>(popup)].Menu;
    // The point is in client coordinates and is mapped to global screen coordinates, which popup()
    // takes.
    menu->popup(w.Client->mapToGlobal(QPointF(at.X, at.Y)).toPoint());
}

void TEditCommands::ShowTool() {
    ToolBox->ShowTool(Editor.Tools().Mode(), Editor.Tools().VerticalLine());
}

// Whether the event brings a command while the left button is held on the
// page: a key other than a modifier (a shortcut or the window's own keys),
// a second button, the wheel, or a dialog or another window taking over.
bool TEditCommands::InterruptsDrag(const QObject* watched, const QEvent* event) const {
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
        switch (static_cast<const QKeyEvent*>(event)->key()) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
            // Modifiers alone never interrupt, so a drag can go on with Shift or Ctrl held or
            // released.
            return false;
        default:
            return true;
        }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        return true;
    case QEvent::WindowBlocked:
    case QEvent::WindowDeactivate:
        // The filter sees these events for every window, so only the main window's own blocking or
        // deactivation counts.
        return watched == w.Client->window();
    default:
        return false;
    }
}

// Every command first ends a drag on the page, so that no command finds the
// page in the middle of one. Esc only ends it. Holding or letting go of
// Shift switches the help line at once while a tool or a drag is active.
bool TEditCommands::eventFilter(QObject* watched, QEvent* event) {
    if (InterruptsDrag(watched, event) && Editor.DragActive()) {
        Editor.AbortDrag();
        if (event->type() == QEvent::ShortcutOverride &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            // Accepting the ShortcutOverride and returning true keeps Esc from reaching any
            // shortcut or widget, so Esc ends the drag and nothing more; other interrupting events
            // go on to their targets after the drag is aborted.
            event->accept();
            return true;
        }
    }
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Shift &&
        !static_cast<QKeyEvent*>(event)->isAutoRepeat() &&
        (Editor.Tools().Armed() || Editor.DragActive())) {
        viewport.Tools.SetShiftHeld(event->type() == QEvent::KeyPress);
        viewport.UpdatePageHelp();
    }
    // Apart from the Esc case above, no event is consumed here.
    return QObject::eventFilter(watched, event);
}
