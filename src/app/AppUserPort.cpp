/*
 * Connects the program's own dialogs to the user port: the input box, the album password dialog,
 * and Qt file dialogs for opening and saving albums. The constructor installs a save-changes
 * question that shows a three-button box, and the destructor removes it again. As a result, the
 * question reaches this box only while the port exists. The box and every dialog open over the
 * owner widget passed to the constructor.
 */
#include "app/AppUserPort.h"

#include "core/SaveQuestion.h"
#include "dialogs/InputBox.h"
#include "dialogs/PasswordDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Save, Don't Save and Cancel, Save preselected and Esc cancelling.
YesNoCancel AskSaveChangesBox(QWidget* owner, const std::string& text) {
    // With no owner, the box takes the active window as its parent so that it stays over that
    // window.
    QMessageBox box(QMessageBox::Question, "Mountrix Confirmation", QString::fromStdString(text),
                    QMessageBox::NoButton, owner ? owner : QApplication::activeWindow());
    QPushButton* save = box.addButton("Save", QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton("Don't Save", QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton("Cancel", QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    // Application-modal blocks input to every window of the program until one of the buttons is
    // chosen.
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    // Esc counts as a click on the escape button. Any other way of closing the box falls through
    // to Cancel.
    if (box.clickedButton() == save) return YesNoCancel::Yes;
    if (box.clickedButton() == discard) return YesNoCancel::No;
    return YesNoCancel::Cancel;
}

} // namespace

AppUserPort::AppUserPort(QWidget* owner) : QtUserPort(owner) {
    // The lambda copies the owner pointer, and every save-changes question goes to this box until
    // the destructor clears it.
    SetSaveChangesQuestion(
        [owner](const std::string& text) { return AskSaveChangesBox(owner, text); });
}

AppUserPort::~AppUserPort() {
    // Cleared so that no later question calls a box belonging to a destroyed port.
    SetSaveChangesQuestion(nullptr);
}

std::optional<std::string> AppUserPort::InputBox(const std::string& caption,
                                                 const std::string& message) {
    return TInputBox::Ask(caption, message, owner);
}

bool AppUserPort::AskAlbumPassword(const std::string& storedPassword) {
    return TdlgPassword::Ask(storedPassword, owner);
}

std::optional<std::string> AppUserPort::ChooseAlbumFileToSave(const std::string& folder,
                                                              const std::string& name) {
    QFileDialog dialog(owner, "Save Album As", QString::fromStdString(folder),
                       "Mountrix Files (*.mxa)");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A typed name without an extension gets ".mxa" added.
    dialog.setDefaultSuffix("mxa");
    // Replacing an existing album is asked once, by the Save As command.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.selectFile(QString::fromStdString(name));
    // A dialog that is accepted with no file selected counts as cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

// Albums made on Windows may carry the extension in capitals.
std::optional<std::string> AppUserPort::ChooseAlbumFileToOpen(const std::string& folder) {
    QFileDialog dialog(owner, "Open Album", QString::fromStdString(folder),
                       "Mountrix Files (*.mxa *.MXA)");
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Only a file that already exists can be chosen.
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix("mxa");
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}
