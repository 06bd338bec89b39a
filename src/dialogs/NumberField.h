#pragma once

#include <QString>
#include <initializer_list>
#include <optional>

class QLineEdit;
class QWidget;

// A field for a length in millimetres. It takes only what such a number can
// hold: digits, one decimal separator (a full stop or a comma) and, when
// `allowNegative`, a leading minus sign; typed and pasted text alike. `name`
// is how a message speaks of the field ("Top Margin").
void MakeNumberField(QLineEdit* edit, const QString& name, int maxLength, bool allowNegative);
// A new such field, `width` pixels wide.
QLineEdit* NewNumberField(QWidget* parent, const QString& name, int maxLength, bool allowNegative,
                          int width);

// The field's value when its whole text is a number, rounded to hundredths.
std::optional<double> FieldNumber(const QLineEdit* edit);

// "Width is not a valid number."
QString NotANumberMessage(const QString& name);

// The check of OK: the first field whose text is not a whole number is
// named in a message, shown (its tab page turned to the front) and focused
// with its text selected. False then, and the dialog applies nothing.
bool NumbersValid(std::initializer_list<QLineEdit*> fields);
