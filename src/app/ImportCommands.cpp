#include "app/ImportCommands.h"

#include "app/MainMenus.h"
#include "config/Settings.h"
#include "dialogs/TallyraDialog.h"
#include "document/AlbumState.h"
#include "editing/MouseEditor.h"
#include "editing/TallyraImport.h"

#include <QAction>
#include <QMenu>

void mmPasteTallyraClick(TMouseEditor& editor, QWidget* owner) {
    if (!ReadTallyraClipboard()) return;
    const TallyraPicture picture = SettleTallyraPicture(Tallyra);
    TTallyra dialog(owner);
    if (!dialog.InitStuff(Tallyra, picture, Settings, Album.WorkDir)) return;
    if (dialog.exec() != QDialog::Accepted) return;
    AcceptTallyraChoices(dialog.Choices(), Tallyra, Settings);
    editor.ArmImport();
}

TImportCommands::TImportCommands(QMenu* edit, QAction* before, TMouseEditor& editor,
                                 QWidget* window)
    : QObject(window) {
    mmPasteTallyra = Item(edit, "&Import from Tallyra...",
                          "Import from Tallyra|Import images/text from Tallyra.", Qt::Key_F2);
    if (before) {
        edit->removeAction(mmPasteTallyra);
        edit->insertAction(before, mmPasteTallyra);
    }
    connect(mmPasteTallyra, &QAction::triggered, this,
            [&editor, window] { mmPasteTallyraClick(editor, window); });
}
