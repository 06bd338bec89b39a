#pragma once

#include "core/Color.h"

#include <QDialog>
#include <string>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

// The enlarged text entry ("Font Preview Input"): the text being edited in
// its own font and colour on white, large enough to read, in a multi-line
// area or a one-line field. The preview size (10 to 24 points) is kept per
// mode in the settings.
class TFIN : public QDialog {
    Q_OBJECT
public:
    explicit TFIN(QWidget* parent = nullptr);

    // Loads the text, its font and the caret; the shown control gets the
    // focus.
    void Prepare(bool multiLine, const std::string& fontName, const std::string& style,
                 ColorRef color, const QString& text, int caret);
    QString Text() const;
    int Caret() const;

    // Opens the window and, on OK, gives back the text and the caret.
    static bool Edit(bool multiLine, const std::string& fontName, const std::string& style,
                     ColorRef color, QString& text, int& caret, QWidget* parent = nullptr);

private:
    void SizeChanged(int points);
    void btOKClick();

    // The controls are named after their members.
    QPlainTextEdit* Memo1;
    QLineEdit* Edit1;
    QSpinBox* sbFS;   // with its read-only field ebFS
    QWidget* buttons; // the OK and Cancel row
    QPushButton* btOK;
    QPushButton* btCancel;
    bool multiLine = true;
};
