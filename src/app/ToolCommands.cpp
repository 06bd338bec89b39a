/*
 * Adds the Album menu with its four commands and runs them. Links and Search first clear the
 * selection and save the current page, and stop if the save fails. The links dialog runs inside
 * one edit scope that reaches all pages. Package creation and removal each report through a
 * TWalkProgress that lives only for the call, so the status bar's help text comes back when the
 * command ends. Delete Image Package stays hidden until ShowPackageCommand shows it.
 */
#include "app/ToolCommands.h"

#include "app/MainMenus.h"
#include "app/WalkProgress.h"
#include "core/UserPort.h"
#include "dialogs/LinksDialog.h"
#include "dialogs/SearchDialog.h"
#include "document/AlbumHooks.h"
#include "document/ImagePackage.h"
#include "document/PageStore.h"
#include "editing/EditScope.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

TToolCommands::TToolCommands(QWidget* w, QMenuBar* bar, const TMainMenus& menus,
                             TStatusPanels& statusBar)
    : QObject(w), window(w), statusBar(statusBar) {
    auto* album = new QMenu("&Album", bar);
    const auto* help = qobject_cast<const QMenu*>(menus.mmHelp->parent());
    // When the Help action has no QMenu parent, the before-action is null and Qt appends the Album
    // menu at the end of the bar.
    bar->insertMenu(help ? help->menuAction() : nullptr, album);
    mmLinks = Item(
        album, "Adjust Image &Links...",
        "Adjust Image Links|Lists the picture links of a range of pages and repairs broken ones.");
    mmSearch = Item(album, "&Search Album...",
                    "Search Album|Finds a text in the objects of a range of pages.",
                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
    album->addSeparator();
    mmCreateI = Item(album, "&Create Image Package",
                     "Create Image Package|All images are packaged into one large file.");
    mmRemoveI = Item(album, "&Delete Image Package",
                     "Delete Image Package|Removes references to the image package file.");
    // Hidden from the start; the owner shows it through ShowPackageCommand.
    mmRemoveI->setVisible(false);
    const std::pair<QAction*, const char*> named[] = {{mmLinks, "mmLinks"},
                                                      {mmSearch, "mmSearch"},
                                                      {mmCreateI, "mmCreateI"},
                                                      {mmRemoveI, "mmRemoveI"}};
    // Object names let other code find these actions by name.
    for (const auto& [action, name] : named)
        action->setObjectName(name);

    connect(mmLinks, &QAction::triggered, this, &TToolCommands::mmLinksClick);
    connect(mmSearch, &QAction::triggered, this, &TToolCommands::mmSearchClick);
    connect(mmCreateI, &QAction::triggered, this, &TToolCommands::mmCreateIClick);
    connect(mmRemoveI, &QAction::triggered, this, &TToolCommands::mmRemoveIClick);
}

void TToolCommands::ShowPackageCommand(bool visible) {
    mmRemoveI->setVisible(visible);
}

void TToolCommands::mmLinksClick() {
    AlbumWindow().DeselectAll();
    // A failed save leaves the command undone.
    if (!SavePage()) return;
    // The links repaired on every page are one step.
    TEditScope scope("Adjust Image Links", TEditScope::Reach::AllPages);
    {
        // The dialog lives in its own block, so it is closed and destroyed before the page is
        // shown again.
        TLinks dialog(window);
        dialog.exec();
    }
    // The page's links may have changed under it.
    scope.ShowNewPage();
}

void TToolCommands::mmSearchClick() {
    AlbumWindow().DeselectAll();
    if (!SavePage()) return;
    // A cancelled search keeps the current page.
    TSearcher dialog(window);
    // Go to Page ends with OK: another page, with its matches selected.
    if (dialog.exec() == QDialog::Accepted) AlbumWindow().ShowNewPage();
}

void TToolCommands::mmCreateIClick() {
    // The progress object restores the help panel when it goes out of scope, after the walk.
    TWalkProgress progress(statusBar);
    CreateImagePackage(progress);
}

void TToolCommands::mmRemoveIClick() {
    // Nothing is removed unless the user answers yes.
    if (!ConfirmYesNo("This will remove all references to the album image package file Are you "
                      "sure you want to "
                      "do this ?"))
        return;
    TWalkProgress progress(statusBar);
    DeletePackage(progress);
}
