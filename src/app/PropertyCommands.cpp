/*
 * Handles the commands for the selection's properties, positions and pictures, and the actions
 * that trigger them. MP1PropClick edits a scratch copy of the reference object and applies only
 * the fields marked as changed, and MP1PositionClick reuses one Positioning dialog per window. The
 * constructor finds or creates the Object menu, makes every action and connects it. AddButtons and
 * AddToContextMenus then place those same actions, so they need the constructor to have run first.
 */
#include "app/PropertyCommands.h"

#include "app/KindEntries.h"
#include "app/PopupMenus.h"
#include "app/ToolBarPanel.h"
#include "config/Settings.h"
#include "core/UserPort.h"
#include "dialogs/Aligner.h"
#include "dialogs/ArrangeGlyphs.h"
#include "dialogs/PositionDialog.h"
#include "document/AlbumState.h"
#include "editing/ChangedFields.h"
#include "editing/EditingState.h"
#include "editing/EditorWindow.h"
#include "editing/Groups.h"
#include "editing/PictureCommands.h"
#include "editing/Positioning.h"
#include "editing/PropertyEdit.h"
#include "platform/StandardDialogs.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <filesystem>

namespace {

QWidget* OwnerOr(QWidget* owner) {
    // A null owner is replaced by the active window, which is itself null when no window is
    // active.
    return owner ? owner : QApplication::activeWindow();
}

// The window's Positioning dialog, made at its first use.
TPosi& PositionDialogOf(QWidget& window, TPositioning& positioning) {
    // The dialog is looked up as a direct child of the window, so the first call creates it with
    // the window as its parent and later calls reuse it.
    if (auto* dialog = window.findChild<TPosi*>(QString(), Qt::FindDirectChildrenOnly))
        return *dialog;
    auto* dialog = new TPosi(positioning, &window);
    dialog->OnOriginChanged = [] { CurrentEditorWindow().ForceRulers(); };
    return *dialog;
}

void ShowReferenceBox() {
    // Only a single selection updates the box size, since several objects have no single box.
    if (Album.SelectedCount != 1) return;
    if (const TAlbumObject* r = SelectedReference())
        CurrentEditorWindow().UpdateBoxSize(r->OuterLeft, r->OuterTop, r->OuterWidth,
                                            r->OuterHeight);
}

} // namespace

void MP1PropClick(QWidget* owner, int tag) {
    if (Album.SelectedCount == 0) return;
    const SelectionClass selection = ClassOfSelection();
    // Mixed classes have no common dialog, so the user is told and nothing is edited.
    if (selection == SelectionClass::Mixed) {
        InfoMessage(MixedClassesMessage);
        return;
    }
    auto scratch = MakeScratch();
    if (!scratch) return;
    TChangedFields changed;
    // ApplyProperties runs only when the dialog reports OK, and changed tells it which fields to
    // write.
    if (EditProperties(*scratch, tag, OwnerOr(owner), changed)) ApplyProperties(*scratch, changed);
    // This also runs after Cancel and refreshes the box size shown for a single selected object.
    ShowReferenceBox();
}

void MP1PositionClick(QWidget& window, TPositioning& positioning) {
    ClearFlags();
    if (Album.SelectedCount == 0) return;
    const TAlbumObject* source = SelectedReference();
    if (!source) return;
    TPosi& dialog = PositionDialogOf(window, positioning);
    // The kept dialog is refilled from the reference object at every opening, and
    // positioning.Apply runs only on OK.
    dialog.InitStuff(*source);
    if (dialog.exec() == QDialog::Accepted) positioning.Apply();
}

void QuickTextClick(QWidget* owner) {
    // Tag 1 opens the shape dialog on its Text page; any other selection class does nothing.
    if (ClassOfSelection() == SelectionClass::Shapes) MP1PropClick(owner, 1);
}

void DefineImageClick(int tag) {
    if (Album.SelectedCount == 0) return;
    if (tag == 1) {
        // Tag 1 passes an empty path, so the pictures are removed without a file dialog.
        SetPictureOfSelectedShapes({});
        return;
    }
    const auto file = CurrentStandardDialogs().ChoosePicture("Please locate an image file.",
                                                             "Bitmaps|*.bmp", Settings.LoadPath);
    if (!file) return;
    // The chosen file's folder becomes the starting folder for the next picture choice.
    Settings.LoadPath = std::filesystem::path(*file).parent_path().string();
    SetPictureOfSelectedShapes(*file);
}

TPropertyCommands::TPropertyCommands(QWidget* window, QMenuBar* bar, TPositioning& positioning)
    : QObject(window), window(window), positioning(positioning) {
    QMenu* object = nullptr;
    // An existing Object menu is matched by its exact text, ampersand included, so the items join
    // it instead of making a second one.
    for (QAction* action : bar->actions())
        if (action->menu() && action->text() == "&Object") object = action->menu();
    if (!object) {
        // The Object menu goes before View and Help.
        object = new QMenu("&Object", bar);
        QAction* before = nullptr;
        for (QAction* action : bar->actions())
            if (action->text() == "&View" || action->text() == "&Help") {
                before = action;
                break;
            }
        // When neither View nor Help is present, before stays null and insertMenu appends the menu
        // at the end.
        bar->insertMenu(before, object);
    }
    auto item = [object](const QString& caption, const QString& hint,
                         const QKeySequence& key = {}) {
        QAction* action = object->addAction(caption);
        // A hint of the form "Tip|Status" splits into a tooltip and a status tip; a hint without a
        // bar gives both the whole text.
        const auto parts = hint.split('|');
        action->setToolTip(parts.front());
        action->setStatusTip(parts.back());
        if (!key.isEmpty()) action->setShortcut(key);
        return action;
    };
    mmProps = item("&Properties...", "Properties|Change properties of selected object(s).",
                   QKeySequence(Qt::SHIFT | Qt::Key_F1));
    Positioning1 = item("Pos&itioning...", "Positions|Change position(s) of selected object(s).",
                        QKeySequence(Qt::SHIFT | Qt::Key_F2));
    QMenu* image = object->addMenu("I&mage");
    mmImageAdd = image->addAction("&Add/Change...");
    mmImageAdd->setStatusTip("Gives the selected shapes a picture.");
    mmImageRemove = image->addAction("&Remove");
    mmImageRemove->setStatusTip("Removes the pictures of the selected shapes.");
    mmProps->setObjectName("mmProps");
    Positioning1->setObjectName("Positioning1");

    auto command = [this](const QString& caption, const QString& hint, const char* name) {
        auto* action = new QAction(caption, this);
        // section gives the text before the first bar as the tooltip and the rest as the status
        // tip; with no bar the status tip is empty.
        action->setToolTip(hint.section('|', 0, 0));
        action->setStatusTip(hint.section('|', 1));
        if (name) action->setObjectName(name);
        return action;
    };
    QuickText = command("Text...", "Text|Change the texts of the selected shape(s).", "QuickText");
    QuickText->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    // Because the action is added to the window with WindowShortcut, Ctrl+T works anywhere in that
    // window, even where no menu shows the item.
    QuickText->setShortcutContext(Qt::WindowShortcut);
    window->addAction(QuickText);
    tbProp = command("Properties", "Properties|Change properties of selected object(s).", "tbProp");
    tbImage = command("Picture", "Picture|Add or change the picture of the selected shape(s).",
                      "tbImage");

    connect(mmProps, &QAction::triggered, this, [window] { MP1PropClick(window, 0); });
    // The tool-bar Properties passes tag 1, so for shapes it opens on the Text page, unlike the
    // menu item's tag 0.
    connect(tbProp, &QAction::triggered, this, [window] { MP1PropClick(window, 1); });
    connect(QuickText, &QAction::triggered, this, [window] { QuickTextClick(window); });
    connect(tbImage, &QAction::triggered, this, [] { DefineImageClick(0); });
    connect(Positioning1, &QAction::triggered, this,
            [this] { MP1PositionClick(*this->window, this->positioning); });
    connect(mmImageAdd, &QAction::triggered, this, [] { DefineImageClick(0); });
    connect(mmImageRemove, &QAction::triggered, this, [] { DefineImageClick(1); });
}

TPropertyCommands::~TPropertyCommands() = default;

void TPropertyCommands::AddButtons(TToolBarPanel& bar, TAligner& aligner) {
    bar.AddCommandButton(tbProp, EditGlyph(EditGlyphKind::Properties), "tbProp", true);
    bar.AddCommandButton(Positioning1, EditGlyph(EditGlyphKind::Positions), "tbPos", false);
    bar.AddCommandButton(tbImage, EditGlyph(EditGlyphKind::Picture), "tbImage", false);
    // The palette's buttons do nothing without a selection, as the commands.
    aligner.AddCommandButton("Prop", "btProp",
                             "Properties|Change properties of selected object(s).",
                             [this] { MP1PropClick(window, 0); });
    aligner.AddCommandButton("Pos", "btPos", "Positions|Change position(s) of selected object(s).",
                             [this] { MP1PositionClick(*window, positioning); });
}

void TPropertyCommands::AddToContextMenus(TPopupMenus& popups, QMenu* adjustAspect) {
    for (size_t i = 0; i < popups.Objects.size(); ++i) {
        QMenu* menu = popups.Objects[i].Menu;
        QAction* first = menu->actions().value(0);
        // Each item is inserted before the menu's original first item, so the order is Properties,
        // Text, Positioning and a separator above Delete; the combo menu gets no Properties.
        if (i != PopCombo) menu->insertAction(first, mmProps);
        if (i == PopShape) menu->insertAction(first, QuickText);
        menu->insertAction(first, Positioning1);
        menu->insertSeparator(first);
    }
    QMenu* shape = popups.Objects[PopShape].Menu;
    shape->addSeparator();
    QMenu* image = shape->addMenu("Image");
    image->addAction(mmImageAdd);
    image->addAction(mmImageRemove);
    image->addMenu(adjustAspect);
}
