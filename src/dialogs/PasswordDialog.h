#pragma once

#include <QDialog>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for the password of a protected album. OK is enabled only while the
// typed text is exactly the stored password, so the dialog itself is the
// check: it can only be left with OK by someone who knows the password.
class TdlgPassword : public QDialog {
    Q_OBJECT
public:
    explicit TdlgPassword(const QString& storedPassword, QWidget* parent = nullptr);

    // True when the user typed the stored password and chose OK.
    static bool Ask(const std::string& storedPassword, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ebPasswordChange(const QString& text);

    QLineEdit* ebPassword;
    QLabel* lblRefused; // why a typed character was not taken
    QPushButton* btOkay;
    QString stored;
};
