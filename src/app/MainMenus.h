#pragma once

#include <QKeySequence>
#include <QString>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

// The menu commands of the main window, named as the handlers know them.
// Each carries a hint whose long part goes to the status bar. Items whose
// enabled or checked state follows the menu groups carry their name as
// object name, which is how the groups find them.
struct TMainMenus {
    QAction* mmNew = nullptr;
    QAction* mmOpen = nullptr;
    QMenu* RecentFiles1 = nullptr;
    std::vector<QAction*> MRU; // MRU1 .. MRU4, each holding its path as data
    QAction* mmTrunc = nullptr;
    QAction* mmSave = nullptr;
    QAction* mmSaveAs = nullptr;
    QAction* Revert1 = nullptr;
    QAction* mmPrint = nullptr;
    QAction* mmPreview = nullptr;
    QAction* mmExit = nullptr;

    QAction* mmUndo = nullptr;
    QAction* mmRedo = nullptr;
    QAction* mmCut = nullptr;
    QAction* mmCopy = nullptr;

    // Object menu: alignment items carry their Tag as data, the Move items
    // their nudge direction, the Adjust Aspect items theirs.
    QMenu* PageAlign1 = nullptr;
    QMenu* ObjectAlign1 = nullptr;
    std::vector<QAction*> AlignItems;
    std::vector<QAction*> MoveItems;
    QAction* mmSameW = nullptr;
    QAction* mmSameH = nullptr;
    QMenu* AdjustAspect = nullptr;
    std::vector<QAction*> AspectItems;

    QAction* mmNext = nullptr;
    QAction* mmPrevious = nullptr;
    QAction* mmFirst = nullptr;
    QAction* mmLast = nullptr;
    QAction* mmGoto = nullptr;
    std::vector<QAction*> InsertItems; // at end, after current, before current (the tag as data)
    QAction* mmDeletePage = nullptr;
    QAction* mmPageClear = nullptr;
    QAction* mmChangePos = nullptr;
    QAction* mmPageCopy = nullptr;
    QAction* mmPagePaste = nullptr;
    QAction* mmPPaste = nullptr;

    QAction* mmZoomIn = nullptr;
    QAction* mmZoomOut = nullptr;
    std::vector<QAction*> ZoomItems; // 300 % .. 33 % and "Custom..." (Tag 1000)
    QAction* ZoomerPage = nullptr;
    QAction* ZoomerWidth = nullptr;
    QAction* MaximumZoom1 = nullptr;
    QAction* miViewToolBar = nullptr;
    QAction* miViewToolBox = nullptr;
    QAction* miViewRulers = nullptr;
    QAction* mmAligner = nullptr;

    QAction* mmHelp = nullptr;
    QAction* mmKeys = nullptr;
    QAction* mmMouse = nullptr;
    QAction* mmVisit = nullptr;
    QAction* OnePage1 = nullptr; // page preview: one page, side by side, tiled
    QAction* mmSideBy = nullptr;
    QAction* mmTiled = nullptr;

    QAction* RestoreDefaultSettings1 = nullptr;
    QAction* mmAbout = nullptr;

    QMenu* ZoomPop = nullptr; // the zoom level box's pop-up

    // Filled by the editing commands.
    QMenu* EditMenu = nullptr;
    QMenu* ObjectMenu = nullptr;

    void Build(QMenuBar* bar);
};

// Adds a menu item whose hint is "short|long": the short part is its tool
// tip, the long part the status bar's help.
QAction* Item(QMenu* menu, const QString& caption, const QString& hint,
              const QKeySequence& key = {});

// The Tag of a zoom item: a percentage, or 1000 for "Custom...". The
// alignment, Move and Adjust Aspect items keep their Tag the same way.
int ZoomTag(const QAction* item);
int ItemTag(const QAction* item);
