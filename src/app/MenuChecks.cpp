/*
 * Finds the objects under a window that the menu state groups name, and gives them their enabled
 * or checked states. IndexMenuItems learns the names from each group and matches child objects by
 * object name. ApplyMenuGroup works out a group's states from the inputs and pushes them onto
 * those objects.
 */
#include "app/MenuChecks.h"

#include <QAbstractButton>
#include <QAction>
#include <QObject>
#include <algorithm>

MenuItemIndex IndexMenuItems(QObject& root) {
    MenuItemIndex items;
    // Each group is asked once with default inputs only to learn its item names; the states it
    // returns are not kept.
    for (const char* group : MenuStateGroups)
        for (const MenuItemState& state : MenuStates(group, MenuInputs{}))
            items.Items.emplace(state.Item, std::vector<QPointer<QObject>>{});
    for (QObject* object : root.findChildren<QObject*>()) {
        const auto found = items.Items.find(object->objectName().toStdString());
        // Several objects may carry the same name, so each name keeps a list and a state reaches
        // all of them.
        if (found != items.Items.end()) found->second.emplace_back(object);
    }
    return items;
}

namespace {

void ApplyMenuStates(const MenuItemIndex& index, const std::vector<MenuItemState>& states) {
    for (const MenuItemState& state : states) {
        const auto found = index.Items.find(state.Item);
        if (found == index.Items.end()) continue;
        for (QObject* object : found->second) {
            // A destroyed object reads as null through its QPointer, and qobject_cast of null
            // gives null, so it falls through both branches.
            if (auto* action = qobject_cast<QAction*>(object)) {
                if (state.Checked)
                    action->setChecked(state.On);
                else
                    action->setEnabled(state.On);
            } else if (auto* widget = qobject_cast<QWidget*>(object)) {
                auto* button = qobject_cast<QAbstractButton*>(widget);
                // A widget that is not a button has no checked state, so a checked state passes it
                // over.
                if (state.Checked && button)
                    button->setChecked(state.On);
                else if (!state.Checked)
                    widget->setEnabled(state.On);
            }
        }
    }
}

} // namespace

void ApplyMenuGroup(MenuItemIndex& index, const std::string& group, const MenuInputs& in) {
    const auto last = index.AppliedInputs.find(group);
    if (last != index.AppliedInputs.end() && last->second == in) return;
    const std::vector<MenuItemState> states = MenuStates(group, in);
    // Inputs are remembered only for groups with no checked state; a group with any checked state
    // is applied again on every call.
    if (std::none_of(states.begin(), states.end(),
                     [](const MenuItemState& state) { return state.Checked; }))
        index.AppliedInputs.insert_or_assign(group, in);
    ApplyMenuStates(index, states);
}
