#pragma once

#include <vector>

class QAction;
class QMenu;
class QMenuBar;

// The menu commands of the main window, named as the handlers know them.
// Each carries a hint whose long part goes to the status bar.
struct TMainMenus {
    QAction* mmSave = nullptr;
    QAction* mmSaveAs = nullptr;
    QAction* Revert1 = nullptr;
    QAction* mmPrint = nullptr;
    QAction* mmPreview = nullptr;
    QAction* mmExit = nullptr;

    QAction* mmNext = nullptr;
    QAction* mmPrevious = nullptr;
    QAction* mmFirst = nullptr;
    QAction* mmLast = nullptr;

    QAction* mmZoomIn = nullptr;
    QAction* mmZoomOut = nullptr;
    std::vector<QAction*> ZoomItems;  // 300 % .. 33 % and "Custom..." (Tag 1000)
    QAction* ZoomerPage = nullptr;
    QAction* ZoomerWidth = nullptr;
    QAction* MaximumZoom1 = nullptr;
    QAction* miViewToolBar = nullptr;
    QAction* miViewToolBox = nullptr;
    QAction* miViewRulers = nullptr;

    QAction* OnePage1 = nullptr;  // page preview: one page, side by side, tiled
    QAction* mmSideBy = nullptr;
    QAction* mmTiled = nullptr;

    QAction* RestoreDefaultSettings1 = nullptr;

    QMenu* ZoomPop = nullptr;  // the zoom level box's pop-up

    void Build(QMenuBar* bar);
};

// The Tag of a zoom item: a percentage, or 1000 for "Custom...".
int ZoomTag(const QAction* item);
