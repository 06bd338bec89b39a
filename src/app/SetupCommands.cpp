/*
 * Wires the page setup and preferences dialogs into the window through menu items, a tool-bar
 * button, alignment-palette buttons, page pop-up items and window keys. Each of these ends in
 * mmPageSetupClick or mmPrefClick with a tab number. AddWindowKeys runs after AddPopupItems
 * because its keys forward to three of the pop-up items. Page Setup applies its edits only when
 * accepted; Preferences runs inside one edit step and cancels its session unless accepted.
 */
#include "app/SetupCommands.h"

#include "app/ArrangeCommands.h"
#include "app/MainMenus.h"
#include "app/MountrixWindow.h"
#include "app/PageViewport.h"
#include "app/PopupMenus.h"
#include "app/ToolBarPanel.h"
#include "config/Settings.h"
#include "dialogs/Aligner.h"
#include "dialogs/PageSetup.h"
#include "dialogs/Prefs.h"
#include "document/AlbumState.h"
#include "editing/EditScope.h"
#include "editing/EditingState.h"
#include "editing/EditorWindow.h"
#include "editing/PageSetupEdit.h"
#include "editing/PreferencesEdit.h"

#include <QAction>
#include <QMenu>
#include <QPainter>

namespace {

// A page with its header and footer bands, for the tool bar.
QIcon PageSetupIcon() {
    // Transparent first, so only the outline, the band lines and the dotted body show.
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QColor(40, 40, 40));
    p.setBrush(Qt::white);
    p.drawRect(3, 1, 13, 17);
    p.setPen(QColor(40, 90, 170));
    p.drawLine(5, 4, 14, 4);
    p.drawLine(5, 15, 14, 15);
    p.setPen(QPen(QColor(150, 150, 150), 1, Qt::DotLine));
    p.drawRect(5, 6, 9, 7);
    return QIcon(pixmap);
}

// Stores the tab number in the action's data and names the action; returning the same action lets
// a new one be tagged as it is made.
QAction* Tagged(QAction* action, int tag, const char* name) {
    action->setData(tag);
    action->setObjectName(name);
    return action;
}

} // namespace

TSetupCommands::TSetupCommands(TMountrix& w, const TMainMenus& menus, TToolBarPanel& toolBar,
                               TPopupMenus& popups, TAligner& aligner)
    : QObject(&w), window(w) {
    // The File menu is taken as the Print item's parent, so Page Setup goes in just above Print.
    auto* file = qobject_cast<QMenu*>(menus.mmPrint->parent());
    mmPageSetup = new QAction("Page Se&tup...", file);
    mmPageSetup->setToolTip("Page Setup");
    mmPageSetup->setStatusTip("Paper, margins, page border and titles of the current page.");
    mmPageSetup->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3));
    file->insertAction(menus.mmPrint, mmPageSetup);
    mmPref =
        Item(menus.EditMenu, "Pr&eferences...",
             "Preferences|Defaults for new objects, grid and spacing, and the album's properties.");
    menus.EditMenu->insertSeparator(mmPref);
    Tagged(mmPageSetup, 0, "mmPageSetup");
    Tagged(mmPref, 0, "mmPref");
    toolBar.AddCommandButton(mmPageSetup, PageSetupIcon(), "tbPage", true);
    connect(mmPageSetup, &QAction::triggered, this, [this] { mmPageSetupClick(0); });
    connect(mmPref, &QAction::triggered, this, [this] { mmPrefClick(0); });
    aligner.AddCommandButton(
        "Page", "btPage", "Page Setup|Paper, margins, page border and titles of the current page.",
        [this] { mmPageSetupClick(0); });
    aligner.AddCommandButton(
        "Pref", "btPref", "Preferences|Defaults for new objects, grid and spacing, and the album.",
        [this] { mmPrefClick(0); });
    AddPopupItems(popups);
    AddWindowKeys();
}

void TSetupCommands::AddPopupItems(TPopupMenus& popups) {
    QMenu* menu = popups.PopPage;
    // Every item goes in before the PPPO item, so items keep the order they are added in. The
    // inner lambda copies tag and pageSetup, so Titles1 calls mmPageSetupClick(2), the
    // Header/Footer tab.
    auto add = [this, menu, before = popups.PPPO](const char* caption, int tag, const char* name,
                                                  bool pageSetup) {
        QAction* item = Tagged(new QAction(caption, menu), tag, name);
        menu->insertAction(before, item);
        connect(item, &QAction::triggered, this,
                [this, tag, pageSetup] { pageSetup ? mmPageSetupClick(tag) : mmPrefClick(tag); });
        return item;
    };
    PageSetup1 = add("Page Setup...", 0, "PageSetup1", true);
    Preferences1 = add("Preferences...", 0, "Preferences1", false);
    // Placed before PPPO now, it falls between the two general items and the tab items that
    // follow.
    menu->insertSeparator(popups.PPPO);
    Margins1 = add("Margins...", 1, "Margins1", true);
    Titles1 = add("Titles...", 2, "Titles1", true);
    ObjectText1 = add("Object Text...", 1, "ObjectText1", false);
    GridsSpacing1 = add("Grids && Spacing...", 2, "GridsSpacing1", false);
    Album1 = add("Album...", 3, "Album1", false);
    menu->insertSeparator(popups.PPPO);
}

// The page's own keys: Ctrl+E its titles, Enter its margins, Ctrl+R the
// grids and spacing.
void TSetupCommands::AddWindowKeys() {
    // Each key triggers a pop-up item, so it opens the same tab by the same path; Return and the
    // keypad's Enter both open the margins.
    const std::pair<QAction*, QList<QKeySequence>> keys[] = {
        {Titles1, {QKeySequence(Qt::CTRL | Qt::Key_E)}},
        {Margins1, {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}},
        {GridsSpacing1, {QKeySequence(Qt::CTRL | Qt::Key_R)}},
    };
    for (const auto& [item, sequences] : keys) {
        auto* key = new QAction(&window);
        key->setShortcuts(sequences);
        key->setShortcutContext(Qt::WindowShortcut);
        window.addAction(key);
        connect(key, &QAction::triggered, item, &QAction::trigger);
    }
}

void TSetupCommands::mmPageSetupClick(int tag) {
    TdlgPageSetup dialog(&window);
    // Called by the dialog while it is open: the cached backdrop is spoiled before the repaint, so
    // the view draws it anew.
    dialog.OnBackDropChanged = [this] {
        window.PageView().SpoilBackDrop();
        window.Viewport().RepaintView();
    };
    dialog.InitStuff(tag);
    if (dialog.exec() != QDialog::Accepted) return;
    Settings.Hairline = dialog.Hairline();
    ApplyPageSetup(dialog.EditPageDesc);
}

void TSetupCommands::mmPrefClick(int tag) {
    {
        // The album's properties typed in the dialog are one step.
        TEditScope scope("Album Properties");
        // Locals are destroyed in reverse: the dialog, then the session, then the scope, so the
        // session's outcome is settled inside the edit step.
        TPrefsSession session;
        TPrefs dialog(&window);
        dialog.InitStuff(tag);
        if (dialog.exec() != QDialog::Accepted) session.Cancel();
    }
    // Runs after the block, once the step is closed, whether the dialog was accepted or not.
    window.Arrange().RefreshGridLabels();
}
