/*
 * Holds the four preference pages in a tab widget and passes loading, checking and focus on to
 * them. InitStuff loads every page and picks the tab before the window opens. OK closes the dialog
 * only when the sizes and grids pages both report valid numbers. Each time a page comes to the
 * front, its first field gets the focus, but only once the dialog is on screen.
 */
#include "dialogs/Prefs.h"

#include "dialogs/DialogSupport.h"
#include "dialogs/PrefsAlbumPage.h"
#include "dialogs/PrefsGridsPage.h"
#include "dialogs/PrefsSizesPage.h"
#include "dialogs/PrefsTextPage.h"

#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TPrefs::TPrefs(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Preferences");
    PC = new QTabWidget(this);
    sizesPage = new TPrefsSizesPage;
    textPage = new TPrefsTextPage;
    gridsPage = new TPrefsGridsPage;
    albumPage = new TPrefsAlbumPage;
    PC->addTab(sizesPage, "Object Sizes");
    PC->addTab(textPage, "Object Text");
    PC->addTab(gridsPage, "Grids/Spacing");
    PC->addTab(albumPage, "Album");
    const OkCancelRow buttons = MakeOkCancelRow(this);
    btOkay = buttons.Ok;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PC);
    layout->addWidget(buttons.Box);
    connect(PC, &QTabWidget::currentChanged, this, &TPrefs::PCChange);
    connect(btOkay, &QPushButton::clicked, this, &TPrefs::btOkayClick);
    TurnPagesWithKeys(PC);
    NameControls({{PC, "PC"}});
}

void TPrefs::InitStuff(int tab) {
    // Cleared first so that the tab change made by setCurrentIndex below does not move the focus
    // while the window is still hidden.
    shown = false;
    sizesPage->Load();
    textPage->Load();
    gridsPage->Load();
    albumPage->Load();
    // An index out of range falls to the nearest page, so 7 opens Album and -1 opens Object Sizes.
    PC->setCurrentIndex(std::clamp(tab, 0, 3));
}

int TPrefs::ShapeClass() const {
    return sizesPage->ShapeClass();
}

int TPrefs::TextBlock() const {
    return textPage->TextBlock();
}

void TPrefs::btOkayClick() {
    // Short-circuit: when the sizes page fails, the grids page is not checked, so only one
    // complaint appears. The text and album pages have no number fields to check.
    if (!sizesPage->CheckNumbers() || !gridsPage->CheckNumbers()) return;
    accept();
}

void TPrefs::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    shown = true;
    // Called here because no tab change happens when the dialog opens, so the page already at the
    // front would not otherwise get the focus.
    PCChange();
}

void TPrefs::PCChange() {
    if (!shown) return;
    switch (PC->currentIndex()) {
    case 0:
        sizesPage->FocusFirst();
        break;
    case 1:
        textPage->FocusFirst();
        break;
    case 2:
        gridsPage->FocusFirst();
        break;
    default:
        albumPage->FocusFirst();
        break;
    }
}
