#pragma once

#include <QDialog>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;

// The small modal prompt for one number: the message in a word-wrapped
// label, one entry field that takes only digits and one full stop, typed or
// pasted. Enter closes with the trimmed text, Escape with none.
class TInputBox : public QDialog {
    Q_OBJECT
public:
    TInputBox(const QString& caption, const QString& message, QWidget* parent = nullptr);

    // The trimmed text when closed with Enter, nothing otherwise.
    std::optional<std::string> Result() const { return result; }

    static std::optional<std::string> Ask(const std::string& caption, const std::string& message,
                                          QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LayOut(const QString& message);
    void Accept();
    void PasteFiltered();

    // The controls are named after their members.
    QLabel* label;
    QLineEdit* edit;
    std::optional<std::string> result;
};
