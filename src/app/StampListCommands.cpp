/*
 * Adds an Import Stamp List item to the File menu and an Arrange in Rows command to the Object
 * menu and the alignment palette. The import asks for a file, starting in Settings.LoadPath, and
 * hands its path to ImportStampList.
 */
#include "app/StampListCommands.h"

#include "app/MainMenus.h"
#include "config/Settings.h"
#include "dialogs/Aligner.h"
#include "editing/RowArrange.h"
#include "editing/StampListImport.h"

#include <QAction>
#include <QFileDialog>
#include <QMenu>

TStampListCommands::TStampListCommands(QWidget* window, const TMainMenus& menus, TAligner& aligner)
    : QObject(window), window(window) {
    // The File menu's items belong to it: the import goes before Truncate Album.
    auto* file = qobject_cast<QMenu*>(menus.mmTrunc->parent());
    mmImportList =
        Item(file, "Import Stamp &List...",
             "Import Stamp List|Lays out a list of stamps as pages of centred rows of mounts.");
    // Taken out and put back so it stands just before Truncate Album.
    file->removeAction(mmImportList);
    file->insertAction(menus.mmTrunc, mmImportList);
    connect(mmImportList, &QAction::triggered, this, [this] { mmImportListClick(); });

    menus.ObjectMenu->addSeparator();
    mmArrangeRows =
        Item(menus.ObjectMenu, "Arrange in &Rows",
             "Arrange in Rows|Lays the selected mounts out again in balanced, centred rows.",
             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
    // The menu item and the palette button run the same ArrangeInRows.
    connect(mmArrangeRows, &QAction::triggered, this, [] { ArrangeInRows(); });
    aligner.AddCommandButton(
        "Rows", "btRows",
        "Arrange in Rows|Lays the selected mounts out again in balanced, centred rows.",
        [] { ArrangeInRows(); });
}

void TStampListCommands::mmImportListClick() {
    const QString path = QFileDialog::getOpenFileName(
        window, "Import Stamp List", QString::fromStdString(Settings.LoadPath),
        "Stamp Lists (*.csv *.tsv *.txt);;All Files (*)");
    // An empty path means the dialog was cancelled: nothing is imported.
    if (path.isEmpty()) return;
    ImportStampList(path.toStdString());
}
