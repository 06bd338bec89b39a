#include "app/MainMenus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

// Hints are "short|long": the short part is the tool tip, the long part the
// status bar help.
QAction* Item(QMenu* menu, const QString& caption, const QString& hint, const QKeySequence& key = {}) {
    QAction* action = menu->addAction(caption);
    const auto parts = hint.split('|');
    action->setToolTip(parts.front());
    action->setStatusTip(parts.back());
    if (!key.isEmpty()) action->setShortcut(key);
    return action;
}

}  // namespace

int ZoomTag(const QAction* item) { return item->data().toInt(); }

void TMainMenus::Build(QMenuBar* bar) {
    QMenu* file = bar->addMenu("&File");
    mmNew = Item(file, "&New Album", "New Album|Starts a new, empty album.", QKeySequence::New);
    mmOpen = Item(file, "&Open Album...", "Open|Opens an album file.", QKeySequence::Open);
    RecentFiles1 = file->addMenu("&Recent Files");
    for (int i = 0; i < 4; ++i)
        MRU.push_back(Item(RecentFiles1, QString("&%1").arg(i + 1), "Recent File|Opens this recently used album file."));
    file->addSeparator();
    mmSave = Item(file, "&Save", "Save|Saves the album file.", QKeySequence::Save);
    mmSaveAs = Item(file, "Save &As...", "Save As|Saves the album under a new name.");
    Revert1 = Item(file, "R&evert", "Revert|Goes back to the last saved copy of the album.");
    file->addSeparator();
    mmTrunc = Item(file, "Tr&uncate Album", "Truncate Album|Deletes every page from the page you give to the end.");
    file->addSeparator();
    mmExit = Item(file, "E&xit", "Exit|Ends Mountrix.");

    QMenu* page = bar->addMenu("&Page");
    mmNext = Item(page, "&Next Page", "Next Page|Shows the next page of the album.", Qt::Key_PageDown);
    mmPrevious = Item(page, "&Previous Page", "Previous Page|Shows the previous page of the album.", Qt::Key_PageUp);
    mmFirst = Item(page, "&First Page", "First Page|Shows the first page of the album.", Qt::Key_Home);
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
        {"At &End", "Insert Page|Adds an empty page at the end of the album.", QKeySequence(Qt::SHIFT | Qt::Key_Insert)},
        {"&After Current", "Insert Page|Adds an empty page after the current page.",
         QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_A)},
        {"&Before Current", "Insert Page|Adds an empty page before the current page.",
         QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_B)},
    };
    for (const auto& place : places) {
        InsertItems.push_back(Item(insert, place.caption, place.hint, place.key));
        InsertItems.back()->setData(static_cast<int>(InsertItems.size()) - 1);
    }
    mmDeletePage = Item(page, "&Delete Page", "Delete Page|Removes the current page from the album.",
                        QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    mmPageClear = Item(page, "&Erase Page", "Erase Page|Removes every object from the current page.",
                       QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_E));
    mmChangePos = Item(page, "&Reorganize Pages...", "Reorganize Pages|Changes the order of the album's pages.",
                       QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_R));
    page->addSeparator();
    mmPageCopy = Item(page, "&Copy", "Copy Page|Keeps a copy of the current page to paste over other pages.",
                      QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C));
    mmPagePaste = Item(page, "P&aste", "Paste Page|Makes the current page a copy of the copied page.",
                       QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_V));
    mmPPaste = Item(page, "Page &Title Paste", "Page Title Paste|Gives the current page the copied page's titles.",
                    QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_T));

    QMenu* view = bar->addMenu("&View");
    mmZoomIn = Item(view, "Zoom &In", "Zoom In|Enlarges the page one step. Shift+click: click the page to zoom in there.");
    mmZoomOut = Item(view, "Zoom &Out", "Zoom Out|Reduces the page one step. Shift+click: click the page to zoom out there.");
    QMenu* select = view->addMenu("Zoom &Select");
    ZoomPop = new QMenu(bar);
    for (int percent : {300, 200, 150, 100, 75, 67, 50, 33}) {
        QAction* item = Item(select, QString("%1 %").arg(percent), QString("Zoom|Shows the page at %1 %.").arg(percent));
        item->setData(percent);
        ZoomItems.push_back(item);
    }
    QAction* custom = Item(select, "Custom...", "Custom Zoom|Shows the page at a scale you type in.");
    custom->setData(1000);
    ZoomItems.push_back(custom);
    select->addSeparator();
    ZoomerPage = Item(select, "Fit to &Page", "Fit to Page|Shows the whole page.", Qt::Key_F11);
    ZoomerWidth = Item(select, "Fit to &Width", "Fit to Width|Shows the page across the full width.", Qt::Key_F12);
    ZoomerPage->setCheckable(true);
    ZoomerWidth->setCheckable(true);
    ZoomPop->addActions(select->actions());
    MaximumZoom1 = Item(view, "&Detail Scale Toggle", "Detail Scale|Zooms in on the point under the mouse, and back.",
                        Qt::Key_Escape);
    view->addSeparator();
    miViewToolBar = Item(view, "Tool &Bar", "Tool Bar|Shows or hides the tool bar.", QKeySequence(Qt::SHIFT | Qt::Key_F6));
    miViewToolBox = Item(view, "Tool Bo&x", "Tool Box|Shows or hides the tool box.", QKeySequence(Qt::SHIFT | Qt::Key_F7));
    miViewRulers = Item(view, "&Rulers", "Rulers|Shows or hides the rulers.", QKeySequence(Qt::SHIFT | Qt::Key_F8));
    for (QAction* toggle : {miViewToolBar, miViewToolBox, miViewRulers}) toggle->setCheckable(true);

    QMenu* help = bar->addMenu("&Help");
    RestoreDefaultSettings1 = Item(help, "&Restore Default Settings",
                                   "Restore Default Settings|Throws away your settings; the next start uses the defaults.");
}
