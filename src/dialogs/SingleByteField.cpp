/*
 * Restricts a line edit to text that converts exactly to Windows-1252. When the validator refuses
 * an edit, the warning label shows, and the next accepted edit hides it again.
 */
#include "dialogs/SingleByteField.h"

#include "core/Cp1252.h"
#include "dialogs/PlainTextField.h"

#include <QLabel>
#include <QLineEdit>
#include <QValidator>

namespace {

class SingleByteValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override {
        // Control characters are removed first, so they are dropped quietly rather than making the
        // whole edit Invalid.
        DropControlCharacters(input, pos);
        return ExactCp1252(input.toStdString()) ? Acceptable : Invalid;
    }
};

} // namespace

void KeepSingleByte(QLineEdit* edit, QLabel* warning) {
    edit->setValidator(new SingleByteValidator(edit));
    warning->setText("A password can hold only Western European characters (Windows-1252); "
                     "that character was not taken.");
    warning->setWordWrap(true);
    warning->hide();
    // QLineEdit emits inputRejected when the validator returns Invalid. The refused character is
    // then not inserted.
    QObject::connect(edit, &QLineEdit::inputRejected, warning, &QLabel::show);
    QObject::connect(edit, &QLineEdit::textEdited, warning, &QLabel::hide);
}
