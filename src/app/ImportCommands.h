#pragma once

#include <QObject>

class QAction;
class QMenu;
class QWidget;
class TMouseEditor;
struct str_Tallyra;

// The import of a stamp from the inventory program Tallyra: reads its line
// from the clipboard into `stamp` (the last one received), lets the user
// place its texts and picture in the import dialog, and arms the editor to
// place the mount at the next click. Nothing changes when the clipboard
// holds no stamp or the dialog is cancelled.
void mmPasteTallyraClick(str_Tallyra& stamp, TMouseEditor& editor, QWidget* owner);

// The Edit menu's import item, put before `before` (at the end when null).
class TImportCommands : public QObject {
    Q_OBJECT
public:
    TImportCommands(QMenu* edit, QAction* before, str_Tallyra& stamp, TMouseEditor& editor,
                    QWidget* window);

    QAction* mmPasteTallyra = nullptr;
};
