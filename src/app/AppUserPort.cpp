#include "app/AppUserPort.h"

#include "dialogs/InputBox.h"
#include "dialogs/PasswordDialog.h"

#include <QFileDialog>

AppUserPort::AppUserPort(QWidget* owner) : QtUserPort(owner) {}

std::optional<std::string> AppUserPort::InputBox(const std::string& caption, const std::string& message) {
    return TInputBox::Ask(caption, message, owner);
}

bool AppUserPort::AskAlbumPassword(const std::string& storedPassword) {
    return TdlgPassword::Ask(storedPassword, owner);
}

std::optional<std::string> AppUserPort::ChooseAlbumFileToSave(const std::string& folder, const std::string& name) {
    QFileDialog dialog(owner, "Save Album As", QString::fromStdString(folder), "Mountrix Files (*.mxa)");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("mxa");
    dialog.selectFile(QString::fromStdString(name));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

// Albums made on Windows may carry the extension in capitals.
std::optional<std::string> AppUserPort::ChooseAlbumFileToOpen(const std::string& folder) {
    QFileDialog dialog(owner, "Open Album", QString::fromStdString(folder), "Mountrix Files (*.mxa *.MXA)");
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix("mxa");
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}
