#include "app/MenuChecks.h"

#include <QAbstractButton>
#include <QAction>
#include <QObject>

MenuItemIndex IndexMenuItems(QObject& root) {
    MenuItemIndex items;
    for (const char* group : MenuStateGroups)
        for (const MenuItemState& state : MenuStates(group, MenuInputs{}))
            items.insert(QString::fromStdString(state.Item), {});
    for (QObject* object : root.findChildren<QObject*>()) {
        const auto found = items.find(object->objectName());
        if (found != items.end()) found->append(object);
    }
    return items;
}

void ApplyMenuStates(const MenuItemIndex& items, const std::vector<MenuItemState>& states) {
    for (const MenuItemState& state : states)
        for (QObject* object : items.value(QString::fromStdString(state.Item))) {
            if (auto* action = qobject_cast<QAction*>(object)) {
                if (state.Checked)
                    action->setChecked(state.On);
                else
                    action->setEnabled(state.On);
            } else if (auto* widget = qobject_cast<QWidget*>(object)) {
                auto* button = qobject_cast<QAbstractButton*>(widget);
                if (state.Checked && button)
                    button->setChecked(state.On);
                else if (!state.Checked)
                    widget->setEnabled(state.On);
            }
        }
}
