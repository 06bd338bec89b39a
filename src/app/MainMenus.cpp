/*
 * Builds the main window's menu bar and stores each action in a TMainMenus member for the rest of
 * the window to connect. Item makes an action from a caption, a "short|long" hint and an optional
 * key. AddTagged fills a menu from a tag list and collects the actions in a vector. ZoomTag and
 * ItemTag read the stored tag back when an action fires. Build appends menus and pushes onto the
 * member vectors without clearing them, so calling it twice duplicates both.
 */
#include "app/MainMenus.h"

#include "dialogs/WebSite.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

// Hints are "short|long": the short part is the tool tip, the long part the
// status bar help.
QAction* Item(QMenu* menu, const QString& caption, const QString& hint, const QKeySequence& key) {
    QAction* action = menu->addAction(caption);
    // A hint without '|' gives a single part, so the tool tip and the status tip are both the
    // whole hint.
    const auto parts = hint.split('|');
    action->setToolTip(parts.front());
    action->setStatusTip(parts.back());
    // An empty key sequence leaves the action without a shortcut rather than clearing one set
    // elsewhere.
    if (!key.isEmpty()) action->setShortcut(key);
    return action;
}

// Zoom items hold a percentage, or 1000 for Custom. An action with no stored data reads as 0.
int ZoomTag(const QAction* item) {
    return item->data().toInt();
}
// This reads the tag set by AddTagged, or the position stored in an Insert Page item.
int ItemTag(const QAction* item) {
    return item->data().toInt();
}

namespace {

struct TaggedItem {
    int tag;
    const char* caption;
    const char* hint;
};

void AddTagged(QMenu* menu, std::vector<QAction*>& items, std::initializer_list<TaggedItem> list) {
    for (const TaggedItem& t : list) {
        // A null caption stands for a separator. It is not pushed onto `items`, so vector
        // positions count only real items and tags do not depend on them.
        if (!t.caption) {
            menu->addSeparator();
            continue;
        }
        QAction* action = Item(menu, t.caption, t.hint);
        action->setData(t.tag);
        items.push_back(action);
    }
}

} // namespace

void TMainMenus::Build(QMenuBar* bar) {
    QMenu* file = bar->addMenu("&File");
    mmNew = Item(file, "&New Album", "New Album|Starts a new, empty album.", QKeySequence::New);
    mmOpen = Item(file, "&Open Album...", "Open|Opens an album file.", QKeySequence::Open);
    RecentFiles1 = file->addMenu("&Recent Files");
    // Four recent-file slots are made with the captions &1 to &4; their order in MRU matches the
    // menu.
    for (int i = 0; i < 4; ++i)
        MRU.push_back(Item(RecentFiles1, QString("&%1").arg(i + 1),
                           "Recent File|Opens this recently used album file."));
    file->addSeparator();
    mmSave = Item(file, "&Save", "Save|Saves the album file.", QKeySequence::Save);
    mmSaveAs = Item(file, "Save &As...", "Save As|Saves the album under a new name.");
    Revert1 = Item(file, "R&evert", "Revert|Goes back to the last saved copy of the album.");
    file->addSeparator();
    mmTrunc = Item(file, "Tr&uncate Album",
                   "Truncate Album|Deletes every page from the page you give to the end.");
    mmPrint = Item(file, "&Print", "Print|Print pages from the current album.",
                   QKeySequence(Qt::CTRL | Qt::Key_P));
    mmPreview =
        Item(file, "Print Pre&view...", "Print Preview|Shows the pages as they will be printed.");
    file->addSeparator();
    mmExit = Item(file, "E&xit", "Exit|Ends Mountrix.");

    EditMenu = bar->addMenu("&Edit");
    QMenu* edit = EditMenu;
    mmUndo =
        Item(edit, "&Undo", "Undo|Takes back the last change.", QKeySequence(Qt::CTRL | Qt::Key_Z));
    mmRedo = Item(edit, "&Redo", "Redo|Does the change taken back last again.",
                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    edit->addSeparator();
    mmCut = Item(edit, "Cu&t", "Cut|Copies the selected objects and removes them from the page.",
                 QKeySequence(Qt::CTRL | Qt::Key_X));
    mmCopy = Item(edit, "&Copy", "Copy|Copies the selected objects, to be pasted on any page.",
                  QKeySequence(Qt::CTRL | Qt::Key_C));

    QMenu* page = bar->addMenu("&Page");
    mmNext =
        Item(page, "&Next Page", "Next Page|Shows the next page of the album.", Qt::Key_PageDown);
    mmPrevious = Item(page, "&Previous Page", "Previous Page|Shows the previous page of the album.",
                      Qt::Key_PageUp);
    mmFirst =
        Item(page, "&First Page", "First Page|Shows the first page of the album.", Qt::Key_Home);
    mmLast = Item(page, "&Last Page", "Last Page|Shows the last page of the album.", Qt::Key_End);
    mmGoto = Item(page, "&Go to...", "Go to|Shows the page with the number you type in.",
                  QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_G));
    page->addSeparator();
    QMenu* insert = page->addMenu("&Insert Page");
    const struct {
        const char* caption;
        const char* hint;
        QKeySequence key;
    } places[] = {
        {"At &End", "Insert Page|Adds an empty page at the end of the album.",
         QKeySequence(Qt::SHIFT | Qt::Key_Insert)},
        {"&After Current", "Insert Page|Adds an empty page after the current page.",
         QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_A)},
        {"&Before Current", "Insert Page|Adds an empty page before the current page.",
         QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_B)},
    };
    // Each item's data is its position, taken from the vector size after the push: At End 0, After
    // Current 1, Before Current 2.
    for (const auto& place : places) {
        InsertItems.push_back(Item(insert, place.caption, place.hint, place.key));
        InsertItems.back()->setData(static_cast<int>(InsertItems.size()) - 1);
    }
    mmDeletePage =
        Item(page, "&Delete Page", "Delete Page|Removes the current page from the album.",
             QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    mmPageClear =
        Item(page, "&Erase Page", "Erase Page|Removes every object from the current page.",
             QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_E));
    mmChangePos = Item(page, "&Reorganize Pages...",
                       "Reorganize Pages|Changes the order of the album's pages.",
                       QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_R));
    page->addSeparator();
    mmPageCopy =
        Item(page, "&Copy", "Copy Page|Keeps a copy of the current page to paste over other pages.",
             QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C));
    mmPagePaste =
        Item(page, "P&aste", "Paste Page|Makes the current page a copy of the copied page.",
             QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_V));
    mmPPaste = Item(page, "Page &Title Paste",
                    "Page Title Paste|Gives the current page the copied page's titles.",
                    QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_T));

    ObjectMenu = bar->addMenu("&Object");
    QMenu* object = ObjectMenu;
    PageAlign1 = object->addMenu("Page &Align");
    // All four align submenus share AlignItems, so only the tag tells them apart. Tags 1 to 6 are
    // the page edges and centres. Tags 300/301 and 400/401 are horizontal and vertical distribute
    // and snap. Tags 100 to 104 and 200 to 204 are the object-align commands.
    AddTagged(PageAlign1->addMenu("&Horizontal"), AlignItems,
              {{1, "Left Edge", "Left Edge|Moves the selection to the left edge of the page."},
               {2, "Page Center", "Page Center|Centres each object horizontally on the page."},
               {3, "Right Edge", "Right Edge|Moves the selection to the right edge of the page."},
               {0, nullptr, nullptr},
               {300, "Distribute", "Distribute|Spaces the objects evenly from left to right."},
               {301, "Snap to Grid", "Snap to Grid|Moves each left edge onto the grid."}});
    AddTagged(
        PageAlign1->addMenu("&Vertical"), AlignItems,
        {{4, "Top Edge", "Top Edge|Moves the selection to the top edge of the page."},
         {5, "Page Center", "Page Center|Centres each object vertically on the page."},
         {6, "Bottom Edge", "Bottom Edge|Moves the selection to the bottom edge of the page."},
         {0, nullptr, nullptr},
         {400, "Distribute", "Distribute|Spaces the objects evenly from top to bottom."},
         {401, "Snap to Grid", "Snap to Grid|Moves each top edge onto the grid."}});
    ObjectAlign1 = object->addMenu("&Object Align");
    AddTagged(
        ObjectAlign1->addMenu("&Horizontal"), AlignItems,
        {{100, "Left Edge", "Left Edge|Aligns the left edges with the reference object."},
         {101, "Center", "Center|Centres the objects horizontally on the reference object."},
         {102, "Right Edge", "Right Edge|Aligns the right edges with the reference object."},
         {0, nullptr, nullptr},
         {103, "Tiled Spacing...",
          "Tiled Spacing|Places the objects one after another right of the reference object."},
         {104, "Grouped Spacing...",
          "Grouped Spacing|Lines the objects up at a gap right of the reference object."}});
    AddTagged(
        ObjectAlign1->addMenu("&Vertical"), AlignItems,
        {{200, "Top Edge", "Top Edge|Aligns the top edges with the reference object."},
         {201, "Center", "Center|Centres the objects vertically on the reference object."},
         {202, "Bottom Edge", "Bottom Edge|Aligns the bottom edges with the reference object."},
         {0, nullptr, nullptr},
         {203, "Tiled Spacing...",
          "Tiled Spacing|Places the objects one below another under the reference object."},
         {204, "Grouped Spacing...",
          "Grouped Spacing|Lines the objects up at a gap below the reference object."}});
    QMenu* move = object->addMenu("&Move");
    // Tags 1 to 8 sit at vector indices 0 to 7, which the arrow-key loop below relies on.
    AddTagged(
        move, MoveItems,
        {{1, "&1: Up and Left", "Up and Left|Nudges the selection up and to the left."},
         {2, "&2: Up", "Up|Nudges the selection up; with nothing selected, scrolls up."},
         {3, "&3: Up and Right", "Up and Right|Nudges the selection up and to the right."},
         {4, "&4: Left",
          "Left|Nudges the selection to the left; with nothing selected, scrolls left."},
         {5, "&5: Right",
          "Right|Nudges the selection to the right; with nothing selected, scrolls right."},
         {6, "&6: Down and Left", "Down and Left|Nudges the selection down and to the left."},
         {7, "&7: Down", "Down|Nudges the selection down; with nothing selected, scrolls down."},
         {8, "&8: Down and Right", "Down and Right|Nudges the selection down and to the right."}});
    // The arrow keys, also with Shift (a page) and Ctrl (to the end) for
    // scrolling when nothing is selected.
    for (const auto& [index, key] :
         {std::pair{1, Qt::Key_Up}, {3, Qt::Key_Left}, {4, Qt::Key_Right}, {6, Qt::Key_Down}})
        MoveItems[static_cast<size_t>(index)]->setShortcuts(
            {QKeySequence(key), QKeySequence(Qt::SHIFT | key), QKeySequence(Qt::CTRL | key)});
    object->addSeparator();
    mmSameW = Item(object, "Same &Width",
                   "Same Width|Gives the selected objects the width of the reference object.",
                   QKeySequence(Qt::CTRL | Qt::Key_W));
    // This item uses Ctrl+Y, since Ctrl+Shift+Z is taken by Redo.
    mmSameH = Item(object, "Same &Height",
                   "Same Height|Gives the selected objects the height of the reference object.",
                   QKeySequence(Qt::CTRL | Qt::Key_Y));
    AdjustAspect = object->addMenu("Adjust As&pect");
    // The tags are not in menu order: Actual Size has tag 2, Make Taller 0 and Make Wider 1, so
    // handlers must go by the tag.
    AddTagged(
        AdjustAspect, AspectItems,
        {{2, "Actual Size", "Actual Size|Sizes the frame to show the picture at its own size."},
         {0, "Make Taller", "Make Taller|Sets the height to the proportions of the picture."},
         {1, "Make Wider", "Make Wider|Sets the width to the proportions of the picture."}});

    QMenu* view = bar->addMenu("&View");
    mmZoomIn =
        Item(view, "Zoom &In",
             "Zoom In|Enlarges the page one step. Shift+click: click the page to zoom in there.");
    mmZoomOut =
        Item(view, "Zoom &Out",
             "Zoom Out|Reduces the page one step. Shift+click: click the page to zoom out there.");
    QMenu* select = view->addMenu("Zoom &Select");
    // The pop-up menu belongs to the bar, not to the View menu; it only receives its actions
    // further down.
    ZoomPop = new QMenu(bar);
    // Each percentage is shown in the caption and hint, and is also stored as the action's data
    // for ZoomTag.
    for (int percent : {300, 200, 150, 100, 75, 67, 50, 33}) {
        QAction* item = Item(select, QString("%1 %").arg(percent),
                             QString("Zoom|Shows the page at %1 %.").arg(percent));
        item->setData(percent);
        ZoomItems.push_back(item);
    }
    QAction* custom =
        Item(select, "Custom...", "Custom Zoom|Shows the page at a scale you type in.");
    // 1000 lies outside the listed percentages, so it marks Custom apart from a real zoom step.
    custom->setData(1000);
    ZoomItems.push_back(custom);
    select->addSeparator();
    ZoomerPage = Item(select, "Fit to &Page", "Fit to Page|Shows the whole page.", Qt::Key_F11);
    ZoomerWidth = Item(select, "Fit to &Width",
                       "Fit to Width|Shows the page across the full width.", Qt::Key_F12);
    ZoomerPage->setCheckable(true);
    ZoomerWidth->setCheckable(true);
    // The same actions are added to the pop-up, so checking Fit to Page in one menu shows in both.
    // This runs after the fit items are created; anything added to the Zoom Select menu later
    // would not appear in the pop-up.
    ZoomPop->addActions(select->actions());
    MaximumZoom1 =
        Item(view, "&Detail Scale Toggle",
             "Detail Scale|Zooms in on the point under the mouse, and back.", Qt::Key_Escape);
    QMenu* preview = view->addMenu("Page Pre&view");
    OnePage1 = Item(preview, "&One Page", "One Page|Previews one page at a time.",
                    QKeySequence(Qt::CTRL | Qt::Key_1));
    mmSideBy = Item(preview, "&Side by Side", "Side by Side|Previews two pages side by side.",
                    QKeySequence(Qt::CTRL | Qt::Key_2));
    mmTiled = Item(preview, "&Tiled", "Tiled|Previews many pages at once.",
                   QKeySequence(Qt::CTRL | Qt::Key_3));
    view->addSeparator();
    miViewToolBar = Item(view, "Tool &Bar", "Tool Bar|Shows or hides the tool bar.",
                         QKeySequence(Qt::SHIFT | Qt::Key_F6));
    miViewToolBox = Item(view, "Tool Bo&x", "Tool Box|Shows or hides the tool box.",
                         QKeySequence(Qt::SHIFT | Qt::Key_F7));
    miViewRulers = Item(view, "&Rulers", "Rulers|Shows or hides the rulers.",
                        QKeySequence(Qt::SHIFT | Qt::Key_F8));
    // The three view toggles and the palette item are checkable, so their checked state can show
    // whether the bar, box, rulers or palette is visible.
    for (QAction* toggle : {miViewToolBar, miViewToolBox, miViewRulers})
        toggle->setCheckable(true);
    mmAligner = Item(view, "&Alignment Palette",
                     "Alignment Palette|Shows or hides the floating alignment palette.",
                     QKeySequence(Qt::SHIFT | Qt::Key_F5));
    mmAligner->setCheckable(true);

    QMenu* help = bar->addMenu("&Help");
    mmHelp = Item(help, "&Contents", "Contents|Opens the Mountrix user manual.", Qt::Key_F1);
    mmKeys = Item(help, "&Keyboard Reference",
                  "Keyboard Reference|Lists every command with its menu keys and shortcut.");
    mmMouse = Item(help, "&Mouse Reference", "Mouse Reference|Shows what the mouse does where.");
    help->addSeparator();
    // The status tip is the web address itself, taken from WebAddress.
    mmVisit = Item(help, "Visit our &web site", QString("Web Site|") + WebAddress);
    help->addSeparator();
    RestoreDefaultSettings1 = Item(
        help, "&Restore Default Settings",
        "Restore Default Settings|Throws away your settings; the next start uses the defaults.");

    // Each object name is the member's own name. The two align entries are named through their
    // submenu's menuAction, so the submenu entry itself carries the name.
    const std::pair<QAction*, const char*> named[] = {{Revert1, "Revert1"},
                                                      {mmNext, "mmNext"},
                                                      {mmPrevious, "mmPrevious"},
                                                      {mmFirst, "mmFirst"},
                                                      {mmLast, "mmLast"},
                                                      {ZoomerPage, "ZoomerPage"},
                                                      {ZoomerWidth, "ZoomerWidth"},
                                                      {miViewToolBar, "miViewToolBar"},
                                                      {miViewToolBox, "miViewToolBox"},
                                                      {miViewRulers, "miViewRulers"},
                                                      {mmUndo, "mmUndo"},
                                                      {mmRedo, "mmRedo"},
                                                      {mmCopy, "mmCopy"},
                                                      {mmCut, "mmCut"},
                                                      {mmSameW, "mmSameW"},
                                                      {mmSameH, "mmSameH"},
                                                      {PageAlign1->menuAction(), "PageAlign1"},
                                                      {ObjectAlign1->menuAction(), "ObjectAlign1"},
                                                      {mmAligner, "mmAligner"},
                                                      {mmTrunc, "mmTrunc"},
                                                      {mmGoto, "mmGoto"},
                                                      {mmChangePos, "mmChangePos"},
                                                      {mmPageClear, "mmPageClear"},
                                                      {mmPageCopy, "mmPageCopy"},
                                                      {mmPagePaste, "mmPagePaste"},
                                                      {mmPPaste, "mmPPaste"},
                                                      {mmSideBy, "mmSideBy"},
                                                      {mmTiled, "mmTiled"}};
    for (const auto& [action, name] : named)
        action->setObjectName(name);
    help->addSeparator();
    // About comes after a second separator, below Restore Default Settings, as the last item of
    // the Help menu.
    mmAbout = Item(help, "&About Mountrix...",
                   "About|Shows the version of Mountrix and of Qt, and the licence.");
}
