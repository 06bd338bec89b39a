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
    QAction* PPPO = nullptr;  // "Paste Objects"

    // Enables the items by the selection and the clipboard.
    void UpdateStates();
};
