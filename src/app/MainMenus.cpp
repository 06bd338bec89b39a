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
    mmSave = Item(file, "&Save", "Save|Saves the album file.", QKeySequence::Save);
    mmSaveAs = Item(file, "Save &As...", "Save As|Saves the album under a new name.");
    Revert1 = Item(file, "R&evert", "Revert|Goes back to the last saved copy of the album.");
    file->addSeparator();
    mmPrint = Item(file, "&Print", "Print|Print pages from the current album.", QKeySequence(Qt::CTRL | Qt::Key_P));
    mmPreview = Item(file, "Print Pre&view...", "Print Preview|Shows the pages as they will be printed.");
    file->addSeparator();
    mmExit = Item(file, "E&xit", "Exit|Ends Mountrix.");

    QMenu* page = bar->addMenu("&Page");
    mmNext = Item(page, "&Next Page", "Next Page|Shows the next page of the album.", Qt::Key_PageDown);
    mmPrevious = Item(page, "&Previous Page", "Previous Page|Shows the previous page of the album.", Qt::Key_PageUp);
    mmFirst = Item(page, "&First Page", "First Page|Shows the first page of the album.", Qt::Key_Home);
    mmLast = Item(page, "&Last Page", "Last Page|Shows the last page of the album.", Qt::Key_End);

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
    QMenu* preview = view->addMenu("Page Pre&view");
    OnePage1 = Item(preview, "&One Page", "One Page|Previews one page at a time.", QKeySequence(Qt::CTRL | Qt::Key_1));
    mmSideBy = Item(preview, "&Side by Side", "Side by Side|Previews two pages side by side.", QKeySequence(Qt::CTRL | Qt::Key_2));
    mmTiled = Item(preview, "&Tiled", "Tiled|Previews many pages at once.", QKeySequence(Qt::CTRL | Qt::Key_3));
    view->addSeparator();
    miViewToolBar = Item(view, "Tool &Bar", "Tool Bar|Shows or hides the tool bar.", QKeySequence(Qt::SHIFT | Qt::Key_F6));
    miViewToolBox = Item(view, "Tool Bo&x", "Tool Box|Shows or hides the tool box.", QKeySequence(Qt::SHIFT | Qt::Key_F7));
    miViewRulers = Item(view, "&Rulers", "Rulers|Shows or hides the rulers.", QKeySequence(Qt::SHIFT | Qt::Key_F8));
    for (QAction* toggle : {miViewToolBar, miViewToolBox, miViewRulers}) toggle->setCheckable(true);

    QMenu* help = bar->addMenu("&Help");
    RestoreDefaultSettings1 = Item(help, "&Restore Default Settings",
                                   "Restore Default Settings|Throws away your settings; the next start uses the defaults.");
}
