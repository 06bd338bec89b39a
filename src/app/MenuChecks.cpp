#include "app/MenuChecks.h"

#include <QAbstractButton>
#include <QAction>
#include <QHash>
#include <QObject>

void ApplyMenuStates(QObject& root, const std::vector<MenuItemState>& states) {
    // The window's objects are looked through once, not once for each item:
    // this runs at every edit.
    QHash<QString, QList<QObject*>> named;
    for (const MenuItemState& state : states) named.insert(QString::fromStdString(state.Item), {});
    for (QObject* object : root.findChildren<QObject*>()) {
        const auto found = named.find(object->objectName());
        if (found != named.end()) found->append(object);
    }
    for (const MenuItemState& state : states)
        for (QObject* object : named.value(QString::fromStdString(state.Item))) {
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
