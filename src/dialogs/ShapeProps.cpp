/*
 * Runs the shape properties dialog. Both pages write into one shared TShapeEditing, which holds
 * the scratch object and the set of changed fields. The dialog checks both on OK. InitStuff must
 * run before the dialog is shown: it loads the pages with Recording off, and showEvent turns
 * Recording on, so loading the controls does not mark text fields as changed.
 */
#include "dialogs/ShapeProps.h"

#include "core/Text.h"
#include "core/UserPort.h"
#include "dialogs/DialogSupport.h"
#include "dialogs/ShapeGeneralPage.h"
#include "dialogs/ShapeTextPage.h"
#include "document/AlbumObject.h"
#include "editing/PropertyTrials.h"

#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>
#include <filesystem>

TShapeProps::TShapeProps(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Shape Object Properties");
    Pages = new QTabWidget(this);
    // Both pages keep a reference to the member editing, which is declared before them and so is
    // already built here.
    general = new TShapeGeneralPage(editing);
    text = new TShapeTextPage(editing);
    Pages->addTab(general, "General");
    Pages->addTab(text, "Text");
    Pages->setObjectName("Pages");
    const OkCancelRow buttons = MakeOkCancelRow(this, "O&K");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Pages);
    layout->addWidget(buttons.Box);
    connect(buttons.Ok, &QPushButton::clicked, this, &TShapeProps::btOkayClick);
    // Ctrl+Tab turns the page wherever the focus is.
    for (const QKeySequence& key :
         {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)})
        connect(new QShortcut(key, this), &QShortcut::activated, this, [this] {
            // With exactly two pages, one minus the index swaps them: 0 becomes 1 and 1 becomes 0.
            // Both key sequences do the same.
            Pages->setCurrentIndex(1 - Pages->currentIndex());
            FocusShownPage();
        });
}

void TShapeProps::InitStuff(TAlbumObject* object, int page) {
    editing.Recording = false;
    editing.Scratch = object;
    general->Load();
    text->ShowBlock();
    // Any page other than 1, such as 2 or -1, shows General.
    Pages->setCurrentIndex(page == 1 ? 1 : 0);
}

int TShapeProps::ShownPage() const {
    return Pages->currentIndex();
}

void TShapeProps::SetSizesEnabled(bool enabled) {
    general->SetSizesEnabled(enabled);
}

void TShapeProps::FocusShownPage() {
    if (Pages->currentIndex() == 1)
        text->FocusLines();
    else
        general->FocusFirst();
}

void TShapeProps::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (Pages->currentIndex() == 1) text->SelectLines();
    FocusShownPage();
    // Recording starts only after loading and the first focus, so text edits count from the
    // dialog's first showing on.
    editing.Recording = true;
}

void TShapeProps::btOkayClick() {
    if (!general->CheckNumbers()) return;
    const std::string path = general->PicturePath();
    // An empty path passes and is stored as it is. The ".bmp" may stand anywhere in the lowercased
    // path, so "Pics/A.BMP" passes if the file exists.
    if (editing.Changed.Has(cfPicture) && !path.empty() &&
        (!std::filesystem::exists(path) || LowerAscii(path).find(".bmp") == std::string::npos)) {
        InfoMessage("The image file is not valid.");
        return;
    }
    const TrialResult trial = TryShapeProperties(*editing.Scratch, editing.Changed);
    if (trial != TrialResult::Fits) {
        InfoMessage(TrialMessage(trial));
        return;
    }
    // The path is stored only once the trial fits, so a refused OK leaves the scratch image path
    // as it was.
    if (editing.Changed.Has(cfPicture)) editing.Scratch->SetImagePath(path);
    accept();
}
