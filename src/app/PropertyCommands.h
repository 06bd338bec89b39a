#pragma once

#include <QObject>

class QAction;
class QMenuBar;
class QWidget;

// The property, positioning and picture commands of the selected objects.
// The menus, tool bar buttons, pop-up items and keys all call these.

// Properties: the shape, text object or line dialog for the selection, all
// of one class. `tag` 1 opens the shape dialog on its Text page.
void MP1PropClick(int tag = 0);
// Positioning of the selected objects by typed coordinates.
void MP1PositionClick();
// Pictures of the selected shapes: `tag` 0 chooses a file for all of them,
// 1 removes them.
void DefineImageClick(int tag);

// The Object menu's items for these commands and their wiring; the dialogs
// belong to `window`.
class TPropertyCommands : public QObject {
    Q_OBJECT
public:
    TPropertyCommands(QWidget* window, QMenuBar* bar);
    ~TPropertyCommands() override;

    QAction* mmProps = nullptr;
    QAction* Positioning1 = nullptr;
    QAction* mmImageAdd = nullptr;
    QAction* mmImageRemove = nullptr;
};
