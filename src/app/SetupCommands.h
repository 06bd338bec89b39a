#pragma once

#include <QObject>

class QAction;
class TAligner;
class TMountrix;
class TPopupMenus;
class TToolBarPanel;
struct TMainMenus;

// The page setup and the preferences: their menu items, the tool-bar
// button, the page pop-up's items, the alignment palette's "Page" and
// "Pref" buttons and the window keys that open them on a chosen tab.
class TSetupCommands : public QObject {
    Q_OBJECT
public:
    TSetupCommands(TMountrix& window, const TMainMenus& menus, TToolBarPanel& toolBar,
                   TPopupMenus& popups, TAligner& aligner);

    // Page Setup on tab `tag` (0 General, 1 Margins, 2 Header/Footer).
    void mmPageSetupClick(int tag);
    // Preferences on tab `tag` (0 Object Sizes, 1 Object Text,
    // 2 Grids/Spacing, 3 Album).
    void mmPrefClick(int tag);

    QAction* mmPageSetup = nullptr;
    QAction* mmPref = nullptr;
    // The page pop-up's items; each carries its tab as Tag.
    QAction* PageSetup1 = nullptr;
    QAction* Preferences1 = nullptr;
    QAction* Margins1 = nullptr;
    QAction* Titles1 = nullptr;
    QAction* ObjectText1 = nullptr;
    QAction* GridsSpacing1 = nullptr;
    QAction* Album1 = nullptr;

private:
    void AddPopupItems(TPopupMenus& popups);
    void AddWindowKeys();

    TMountrix& window;
};
