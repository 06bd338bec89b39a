/*
 * Connects each menu action's triggered signal to a free command function, with owner as the
 * connection context, so the connections end when owner is destroyed. MRU and insert items carry
 * their argument in the action's data, which is read each time the action is triggered; Copy Page
 * and the pastes share the caller's pageCopy, which must outlive these connections.
 */
#include "app/PageMenuCommands.h"

#include "app/AlbumCommands.h"
#include "app/MainMenus.h"
#include "dialogs/ChangePages.h"
#include "document/AlbumState.h"
#include "editing/PageCommands.h"
#include "editing/PageCopy.h"

#include <QAction>
#include <QObject>

void ConnectPageCommands(const TMainMenus& menus, QWidget* owner, TPageCopy& pageCopy) {
    auto on = [owner](QAction* action, auto handler) {
        QObject::connect(action, &QAction::triggered, owner, handler);
    };
    on(menus.mmNew, [] { mmNewClick(); });
    on(menus.mmOpen, [] { mmOpenClick(); });
    // The path is read when the item is triggered, so changing an MRU entry's data needs no new
    // connection.
    for (QAction* item : menus.MRU)
        on(item, [item] { MRU1Click(item->data().toString().toStdString()); });
    on(menus.mmTrunc, [] { mmTruncClick(); });
    on(menus.mmNext, [] { tbNextPageClick(); });
    on(menus.mmPrevious, [] { tbPrevPageClick(); });
    on(menus.mmFirst, [] { mmFirstClick(); });
    on(menus.mmLast, [] { mmLastClick(); });
    on(menus.mmGoto, [] { mmGotoClick(); });
    for (QAction* item : menus.InsertItems)
        on(item, [item] { mmInsBeforeClick(item->data().toInt()); });
    on(menus.mmDeletePage, [] { mmDeletePageClick(); });
    on(menus.mmPageClear, [] { mmPageClearClick(); });
    on(menus.mmChangePos, [owner] { mmChangePosClick(owner); });
    on(menus.mmPageCopy, [&pageCopy] { mmPageCopyClick(pageCopy); });
    on(menus.mmPagePaste, [&pageCopy] { mmPagePasteClick(pageCopy); });
    on(menus.mmPPaste, [&pageCopy] { mmPPasteClick(pageCopy); });
}

void mmChangePosClick(QWidget* owner) {
    if (!BeginReorganize()) return;
    // Nothing happens when BeginReorganize refuses; the order is applied only when the dialog for
    // Album.PageCount pages returns one.
    if (const auto order = TChangePages::Ask(Album.PageCount, owner)) ApplyPageOrder(*order);
}
