#pragma once

#include <QObject>

class QAction;
class QMenu;
class QWidget;
class TMouseEditor;

// The import of a stamp from the inventory program Tallyra: reads its line
// from the clipboard, lets the user place its texts and picture in the
// import dialog, and arms the editor to place the mount at the next click.
// Nothing changes when the clipboard holds no stamp or the dialog is
// cancelled.
void mmPasteTallyraClick(TMouseEditor& editor, QWidget* owner);

// The Edit menu's import item, put before `before` (at the end when null).
class TImportCommands : public QObject {
    Q_OBJECT
public:
    TImportCommands(QMenu* edit, QAction* before, TMouseEditor& editor, QWidget* window);

    QAction* mmPasteTallyra = nullptr;
};
