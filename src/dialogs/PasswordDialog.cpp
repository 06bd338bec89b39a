#include "dialogs/PasswordDialog.h"

#include "dialogs/SingleByteField.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TdlgPassword::TdlgPassword(const QString& storedPassword, QWidget* parent)
    : QDialog(parent), ebPassword(new QLineEdit(this)), lblRefused(new QLabel(this)), btOkay(new QPushButton("OK", this)),
      btCancel(new QPushButton("Cancel", this)), stored(storedPassword) {
    setWindowTitle("Confirm Password");
    setModal(true);
    auto* text = new QLabel("This album file is protected by a password. Please enter the password "
                            "now and then click on Ok.",
                            this);
    text->setWordWrap(true);
    ebPassword->setMaxLength(16);
    ebPassword->setEchoMode(QLineEdit::Password);
    KeepSingleByte(ebPassword, lblRefused);
    btOkay->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btOkay);
    buttons->addWidget(btCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(ebPassword);
    layout->addWidget(lblRefused);
    layout->addLayout(buttons);
    setFixedWidth(360);

    connect(ebPassword, &QLineEdit::textChanged, this, &TdlgPassword::ebPasswordChange);
    connect(btOkay, &QPushButton::clicked, this, &QDialog::accept);
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
    ebPasswordChange(ebPassword->text());
}

// Whole text, letter case included.
void TdlgPassword::ebPasswordChange(const QString& text) {
    btOkay->setEnabled(text == stored);
}

void TdlgPassword::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    ebPassword->clear();
    lblRefused->hide();
    ebPassword->setFocus();
}

bool TdlgPassword::Ask(const std::string& storedPassword, QWidget* parent) {
    TdlgPassword dialog(QString::fromStdString(storedPassword), parent);
    return dialog.exec() == QDialog::Accepted;
}
