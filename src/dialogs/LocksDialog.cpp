/*
 * Builds the Selection Locks dialog and reads its answer back. Seven boxes hold the class locks,
 * set from the Y/N letters passed in. Two more boxes lock the current selection and its movement,
 * and they are enabled only when something is selected. Ask runs the dialog modally and, if it is
 * accepted, turns the boxes back into a LockChoice.
 */
#include "dialogs/LocksDialog.h"

#include "dialogs/DialogSupport.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TLocks::TLocks(const std::string& kindLocks, bool anySelected, QWidget* parent)
    : QDialog(parent), btAll(new QPushButton("&All Shapes", this)),
      btClear(new QPushButton("Cl&ear Locks", this)) {
    setWindowTitle("Selection Locks");
    setModal(true);
    static const char* const captions[9] = {
        "&Rectangles", "&Diamonds", "Trian&gles",      "&Inverted Triangles", "&Circles",
        "&Lines",      "&Text",     "&Selected Items", "&Movement Lock"};
    for (size_t i = 0; i < rb.size(); ++i) {
        rb[i] = new QCheckBox(captions[i], this);
        // The boxes are named rb1 to rb9, one above their array index.
        rb[i]->setObjectName(QString("rb%1").arg(i + 1));
    }
    NameControls({{btAll, "btAll"}, {btClear, "btClear"}});
    // A letter other than 'Y', or a string shorter than seven, leaves the box unchecked; for
    // example, "YN" checks only Rectangles.
    for (size_t i = 0; i < 7; ++i)
        rb[i]->setChecked(i < kindLocks.size() && kindLocks[i] == 'Y');
    rb[7]->setEnabled(anySelected);
    rb[8]->setEnabled(anySelected);

    auto* kinds = new QGroupBox("Lock by kind", this);
    auto* kindGrid = new QGridLayout(kinds);
    // The grid is column-major with four rows: rectangles to inverted triangles fill the first
    // column, circles to text the second, and All Shapes sits below them at row 3.
    for (int i = 0; i < 7; ++i)
        kindGrid->addWidget(rb[static_cast<size_t>(i)], i % 4, i / 4);
    kindGrid->addWidget(btAll, 3, 1);
    auto* selection = new QGroupBox("Lock the selection", this);
    auto* selectionBox = new QVBoxLayout(selection);
    selectionBox->addWidget(rb[7]);
    selectionBox->addWidget(rb[8]);

    const OkCancelRow okCancel = MakeOkCancelRow(this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btClear);
    buttons->addStretch();
    buttons->addWidget(okCancel.Box);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kinds);
    layout->addWidget(selection);
    layout->addLayout(buttons);

    connect(btAll, &QPushButton::clicked, this, &TLocks::btAllClick);
    connect(btClear, &QPushButton::clicked, this, &TLocks::btClearClick);
    connect(okCancel.Ok, &QPushButton::clicked, this, &QDialog::accept);
}

// The five shape classes follow the rectangles' box, turned over.
void TLocks::btAllClick() {
    // The line and text boxes keep their state.
    const bool lock = !rb[0]->isChecked();
    for (size_t i = 0; i < 5; ++i)
        rb[i]->setChecked(lock);
}

void TLocks::btClearClick() {
    // The seven class boxes and Selected Items are cleared, while Movement Lock keeps its state,
    // and the dialog is then accepted.
    for (size_t i = 0; i < 8; ++i)
        rb[i]->setChecked(false);
    accept();
}

LockChoice TLocks::Choice() const {
    LockChoice choice;
    for (size_t i = 0; i < 7; ++i)
        choice.KindLocks[i] = rb[i]->isChecked() ? 'Y' : 'N';
    choice.LockSelected = rb[7]->isChecked();
    choice.LockMovement = rb[8]->isChecked();
    return choice;
}

std::optional<LockChoice> TLocks::Ask(const std::string& kindLocks, bool anySelected,
                                      QWidget* parent) {
    TLocks dialog(kindLocks, anySelected, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Choice();
}
