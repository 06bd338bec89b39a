#pragma once

#include "editing/MenuState.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

class QObject;

// The menu items, pop-up items and buttons under a window that the menu
// state groups name, found by their object names. The window looks them up
// once all are made, not at every edit.
using MenuItemIndex = QHash<QString, QList<QPointer<QObject>>>;

// Every object under `root` that one of the groups names.
MenuItemIndex IndexMenuItems(QObject& root);

// Gives the indexed items the states of a group. Items the window does not
// have, or has destroyed since, are passed over.
void ApplyMenuStates(const MenuItemIndex& items, const std::vector<MenuItemState>& states);
