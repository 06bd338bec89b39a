#pragma once

#include <QObject>
#include <array>

class QAction;
class QMenu;
class QWidget;

// The context menus of the page: PopShape, PopText, PopLines and PopCombo
// for selected objects (by the classes selected) and PopPage for empty
// space. The object menus share their commands; each menu has its own
// items so that they can be shown and enabled on their own.
class TPopupMenus : public QObject {
    Q_OBJECT
public:
    explicit TPopupMenus(QWidget* parent);

    struct ObjectMenu {
        QMenu* Menu = nullptr;
        // The alignment items of the Object menu, in a submenu of this
        // menu's own that is enabled by this menu's rule.
        QMenu* ObjectAlign = nullptr;
        QAction* Delete = nullptr;
        QAction* Locks = nullptr;
        QAction* Group = nullptr;
        QAction* Ungroup = nullptr;
        QAction* SendToBack = nullptr;
        QAction* BringToFront = nullptr;
    };
    // By EditorPopup: PopShape, PopText, PopLines, PopCombo.
    std::array<ObjectMenu, 4> Objects;
    QMenu* PopPage = nullptr;
    QAction* PPPO = nullptr; // "Paste Objects"
    QAction* CopyPage = nullptr;
    QAction* PastePage = nullptr;

    // Enables the items whose rules are the menus' own: Object Align, Group,
    // Ungroup and the order items by the selection. The items that share
    // their rule with a main menu item carry its name and follow the menu
    // states.
    void UpdateStates();
};
