/*
 * Strips control characters from texts, both as a plain function and as a validator for one-line
 * fields. The validator always answers Acceptable after stripping, so no input is rejected
 * outright.
 */
#include "dialogs/PlainTextField.h"

#include <QLineEdit>
#include <QValidator>

namespace {

class PlainTextValidator final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override {
        DropControlCharacters(input, pos);
        return Acceptable;
    }
};

} // namespace

QString WithoutControlCharacters(QString text, bool keepLineBreaks) {
    text.removeIf([keepLineBreaks](QChar c) {
        return c.category() == QChar::Other_Control && !(keepLineBreaks && c == QChar('\n'));
    });
    return text;
}

void DropControlCharacters(QString& input, int& pos) {
    // Caret example: input "a\tbc" with pos 3 keeps "ab" before the caret, so pos becomes 2, still
    // behind 'b'.
    const int before = WithoutControlCharacters(input.left(pos), false).size();
    // Line breaks go too, since one-line fields are passed false.
    input = WithoutControlCharacters(input, false);
    pos = before;
}

void DropControlCharacters(QLineEdit* edit) {
    edit->setValidator(new PlainTextValidator(edit));
}
