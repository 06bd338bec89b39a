/*
 * Builds the page's context menus once: four object menus with the same items, each in its own
 * QMenu so each can be shown and enabled apart, and one page menu for empty space. UpdateStates
 * then sets the selection-dependent items of all four object menus together.
 */
#include "app/PopupMenus.h"

#include "document/AlbumState.h"
#include "editing/Groups.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

TPopupMenus::TPopupMenus(QWidget* parent) : QObject(parent) {
    for (ObjectMenu& m : Objects) {
        m.Menu = new QMenu(parent);
        m.ObjectAlign = new QMenu("Object Align", m.Menu);
        m.Delete = m.Menu->addAction("Delete");
        m.Locks = m.Menu->addAction("Selection Locks");
        m.Menu->addSeparator();
        m.Group = m.Menu->addAction("Group");
        m.Ungroup = m.Menu->addAction("Ungroup");
        m.Menu->addSeparator();
        m.SendToBack = m.Menu->addAction("Send to Back");
        m.BringToFront = m.Menu->addAction("Bring to Front");
    }
    PopPage = new QMenu(parent);
    PPPO = PopPage->addAction("Paste Objects");
    PPPO->setObjectName("PPPO");
    PopPage->addSeparator();
    CopyPage = PopPage->addAction("Copy Page");
    PastePage = PopPage->addAction("Paste Page");
    PastePage->setObjectName("mmPagePaste");
}

void TPopupMenus::UpdateStates() {
    // Group and Object Align depend on the count from GetTotalGroups, while Ungroup needs more
    // than one selected object and the two order items need exactly one.
    const int units = GetTotalGroups();
    for (ObjectMenu& m : Objects) {
        m.ObjectAlign->menuAction()->setEnabled(units > 1);
        m.Group->setEnabled(units > 1);
        m.Ungroup->setEnabled(Album.SelectedCount > 1);
        m.SendToBack->setEnabled(Album.SelectedCount == 1);
        m.BringToFront->setEnabled(Album.SelectedCount == 1);
    }
}
