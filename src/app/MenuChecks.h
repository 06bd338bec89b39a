#pragma once

#include "editing/MenuState.h"

#include <QPointer>
#include <string>
#include <unordered_map>
#include <vector>

class QObject;

// The menu items, pop-up items and buttons under a window that the menu
// state groups name, found by their object names. The window looks them up
// once all are made, not at every edit; the names are those of the states,
// so that a state finds its items without a conversion.
struct MenuItemIndex {
    std::unordered_map<std::string, std::vector<QPointer<QObject>>> Items;
    // For each group of items that are only enabled or disabled, the inputs
    // its states were last worked out from: nothing else changes those
    // states, and the same inputs give the same states, so they need no
    // second pass.
    std::unordered_map<std::string, MenuInputs> AppliedInputs;
};

// Every object under `root` that one of the groups names.
MenuItemIndex IndexMenuItems(QObject& root);

// Gives the indexed items of a group the states that `in` calls for. Items
// the window does not have, or has destroyed since, are passed over.
// Checked states are always given again, since a click toggles a checkable
// item by itself.
void ApplyMenuGroup(MenuItemIndex& index, const std::string& group, const MenuInputs& in);
