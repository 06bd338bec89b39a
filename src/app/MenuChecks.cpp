#include "app/MenuChecks.h"

#include <QAbstractButton>
#include <QAction>
#include <QObject>

void ApplyMenuStates(QObject& root, const std::vector<MenuItemState>& states) {
    for (const MenuItemState& state : states) {
        const QString name = QString::fromStdString(state.Item);
        for (QAction* action : root.findChildren<QAction*>(name)) {
            if (state.Checked)
                action->setChecked(state.On);
            else
                action->setEnabled(state.On);
        }
        for (QWidget* widget : root.findChildren<QWidget*>(name)) {
            auto* button = qobject_cast<QAbstractButton*>(widget);
            if (state.Checked && button)
                button->setChecked(state.On);
            else if (!state.Checked)
                widget->setEnabled(state.On);
        }
    }
}
