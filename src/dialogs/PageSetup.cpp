/*
 * The three tab pages are built on a reference to EditPageDesc, so whatever they change goes into
 * that one descriptor. InitStuff copies the album's page descriptor into it and reloads each page.
 * OK checks the General, Margins and Header/Footer numbers in that order, then asks
 * PageSetupRefusal, and accepts only when neither objects. The token buttons beside OK show only
 * on the Header/Footer tab and insert their tag into the titles page.
 */
#include "dialogs/PageSetup.h"

#include "core/UserPort.h"
#include "dialogs/DialogSupport.h"
#include "dialogs/PageSetupGeneralPage.h"
#include "dialogs/PageSetupMarginsPage.h"
#include "dialogs/PageSetupTitlesPage.h"
#include "document/AlbumState.h"
#include "editing/PageSetupEdit.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

TdlgPageSetup::TdlgPageSetup(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Page Setup");
    PC = new QTabWidget(this);
    // EditPageDesc is a member, so the reference each page holds lasts as long as the dialog, and
    // later assignments to it reach the pages.
    generalPage = new TPageSetupGeneralPage(EditPageDesc);
    marginsPage = new TPageSetupMarginsPage(EditPageDesc);
    titlesPage = new TPageSetupTitlesPage(EditPageDesc);
    PC->addTab(generalPage, "General");
    PC->addTab(marginsPage, "Margins");
    PC->addTab(titlesPage, "Header/Footer");

    const char* tokenCaptions[4] = {"Pa&ge No.", "Page &Count", "&Date", "Ti&me"};
    const char* tokenHints[4] = {"Adds the page number (~PAGE~) to the title.",
                                 "Adds the number of pages (~PAGES~) to the title.",
                                 "Adds the date of printing (~DATE~) to the title.",
                                 "Adds the time of printing (~TIME~) to the title."};
    auto* buttons = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        auto* button = new QToolButton(this);
        button->setText(tokenCaptions[i]);
        button->setToolTip(tokenHints[i]);
        button->setObjectName(QString("SpeedButton%1").arg(i + 1));
        // Like the title edits' own keys, a token goes where the caret was.
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QToolButton::clicked, this,
                [this, tag = FirstTokenTag + i] { titlesPage->InsertToken(tag); });
        SpeedButtons[static_cast<size_t>(i)] = button;
        buttons->addWidget(button);
    }
    buttons->addStretch();
    const OkCancelRow okCancel = MakeOkCancelRow(this);
    btOkay = okCancel.Ok;
    buttons->addWidget(okCancel.Box);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PC);
    layout->addLayout(buttons);
    connect(generalPage, &TPageSetupGeneralPage::backDropChanged, this, [this] {
        if (OnBackDropChanged) OnBackDropChanged();
    });
    connect(PC, &QTabWidget::currentChanged, this, &TdlgPageSetup::PCChange);
    connect(btOkay, &QPushButton::clicked, this, &TdlgPageSetup::btOkayClick);
    TurnPagesWithKeys(PC);
    NameControls({{PC, "PC"}});
}

void TdlgPageSetup::InitStuff(int startTab) {
    // Cleared so that the PCChange below only sets the token buttons and does not move the focus
    // before the dialog is shown.
    Shown = false;
    EditPageDesc = Album.PageDesc;
    generalPage->Load();
    marginsPage->Load();
    titlesPage->Load();
    // An out-of-range tab is pulled in: 5 opens Header/Footer and -1 opens General.
    PC->setCurrentIndex(std::clamp(startTab, 0, 2));
    PCChange();
}

int TdlgPageSetup::Hairline() const {
    return generalPage->Hairline();
}

void TdlgPageSetup::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (PC->currentIndex() == 2) titlesPage->SelectFirstSlot();
    FocusTab();
    // Shown is still false here, so this call only updates the token buttons; once Shown is set,
    // turning a tab moves the focus too.
    PCChange();
    Shown = true;
}

void TdlgPageSetup::FocusTab() {
    switch (PC->currentIndex()) {
    case 1:
        marginsPage->FocusFirst();
        break;
    case 2:
        titlesPage->FocusFirst();
        break;
    default:
        generalPage->FocusFirst();
        break;
    }
}

// A page turned by the keyboard or a click starts at its first field.
void TdlgPageSetup::PCChange() {
    const bool titles = PC->currentIndex() == 2;
    for (QToolButton* button : SpeedButtons)
        button->setVisible(titles);
    if (Shown) FocusTab();
}

// A refusal keeps the dialog open with everything the user typed, so the
// one value at fault can be corrected.
void TdlgPageSetup::btOkayClick() {
    // Each page's check stops at its first bad field, and later pages are not checked;
    // NumbersValid turns that field's tab to the front.
    if (!generalPage->CheckNumbers() || !marginsPage->CheckNumbers() || !titlesPage->CheckNumbers())
        return;
    if (const char* refusal = PageSetupRefusal(EditPageDesc)) {
        InfoMessage(refusal);
        return;
    }
    accept();
}
