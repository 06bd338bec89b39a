/*
 * Modal dialog that compares the typed text with a stored password and enables OK only while the
 * two are equal. The field is limited to 16 characters, hidden while typed, and handed to
 * KeepSingleByte together with the refusal label. Each showing clears the field and hides that
 * label. Ask builds the dialog on the stack, runs it and reports whether it ended accepted.
 */
#include "dialogs/PasswordDialog.h"

#include "dialogs/DialogSupport.h"
#include "dialogs/SingleByteField.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TdlgPassword::TdlgPassword(const QString& storedPassword, QWidget* parent)
    : QDialog(parent), ebPassword(new QLineEdit(this)), lblRefused(new QLabel(this)),
      stored(storedPassword) {
    setWindowTitle("Confirm Password");
    setModal(true);
    auto* text = new QLabel("This album file is protected by a password. Please enter the password "
                            "now and then click on Ok.",
                            this);
    text->setWordWrap(true);
    // Caps typing at 16 characters, so a stored password longer than that can never be matched
    // here.
    ebPassword->setMaxLength(16);
    ebPassword->setEchoMode(QLineEdit::Password);
    KeepSingleByte(ebPassword, lblRefused);
    NameControls({{ebPassword, "ebPassword"}, {lblRefused, "lblRefused"}});
    const OkCancelRow buttons = MakeOkCancelRow(this);
    btOkay = buttons.Ok;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(ebPassword);
    layout->addWidget(lblRefused);
    layout->addWidget(buttons.Box);
    setFixedWidth(360);

    connect(ebPassword, &QLineEdit::textChanged, this, &TdlgPassword::ebPasswordChange);
    connect(btOkay, &QPushButton::clicked, this, &QDialog::accept);
    // Sets OK's starting state, since the connection only reacts to later changes.
    ebPasswordChange(ebPassword->text());
}

// Whole text, letter case included.
void TdlgPassword::ebPasswordChange(const QString& text) {
    btOkay->setEnabled(text == stored);
}

void TdlgPassword::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Clearing emits textChanged, so OK is recomputed for the empty field at every showing.
    ebPassword->clear();
    lblRefused->hide();
    ebPassword->setFocus();
}

bool TdlgPassword::Ask(const std::string& storedPassword, QWidget* parent) {
    TdlgPassword dialog(QString::fromStdString(storedPassword), parent);
    // exec runs a local event loop until the dialog closes; the dialog is destroyed when Ask
    // returns.
    return dialog.exec() == QDialog::Accepted;
}
