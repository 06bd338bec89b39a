#pragma once

#include "editing/MenuState.h"

class QObject;

// Gives the menu items, pop-up items and buttons under `root` the states
// of a group, finding each by its object name. Items the window does not
// have are passed over.
void ApplyMenuStates(QObject& root, const std::vector<MenuItemState>& states);
