/*
 * Adds the Edit menu's import item and runs the import it triggers. The import reads the
 * clipboard, settles the picture, shows the import dialog with the global Settings and the album's
 * work directory, and stores the accepted choices. Only after all of that is the editor armed; any
 * earlier step that fails or is cancelled returns without arming it.
 */
#include "app/ImportCommands.h"

#include "app/MainMenus.h"
#include "config/Settings.h"
#include "dialogs/TallyraDialog.h"
#include "document/AlbumState.h"
#include "editing/MouseEditor.h"
#include "editing/TallyraImport.h"

#include <QAction>
#include <QMenu>

void mmPasteTallyraClick(str_Tallyra& stamp, TMouseEditor& editor, QWidget* owner) {
    if (!ReadTallyraClipboard(stamp)) return;
    const TallyraPicture picture = SettleTallyraPicture(stamp);
    TTallyra dialog(owner);
    if (!dialog.InitStuff(stamp, picture, Settings, Album.WorkDir)) return;
    if (dialog.exec() != QDialog::Accepted) return;
    // The choices are written into both the stamp and the global Settings before the editor
    // receives the stamp.
    AcceptTallyraChoices(dialog.Choices(), stamp, Settings);
    editor.ArmImport(stamp);
}

TImportCommands::TImportCommands(QMenu* edit, QAction* before, str_Tallyra& stamp,
                                 TMouseEditor& editor, QWidget* window)
    : QObject(window) {
    // Item appends the action at the end of the menu; when `before` is given, the action is taken
    // out and inserted in front of it.
    mmPasteTallyra = Item(edit, "&Import from Tallyra...",
                          "Import from Tallyra|Import images/text from Tallyra.", Qt::Key_F2);
    if (before) {
        edit->removeAction(mmPasteTallyra);
        edit->insertAction(before, mmPasteTallyra);
    }
    // The lambda keeps references to `stamp` and `editor`, so both must outlive this object, which
    // is owned by `window`.
    connect(mmPasteTallyra, &QAction::triggered, this,
            [&stamp, &editor, window] { mmPasteTallyraClick(stamp, editor, window); });
}
