#pragma once

#include <QString>

class QLineEdit;

// The text without control characters (line breaks too, unless kept).
// Texts that go into the album file may hold none: there a control
// character separates fields.
QString WithoutControlCharacters(QString text, bool keepLineBreaks);

// The same for a field's validator: `input` loses its control characters
// and the caret `pos` stays behind the same character.
void DropControlCharacters(QString& input, int& pos);

// A one-line field that removes control characters as they are typed or
// pasted, keeping the rest of what was pasted.
void DropControlCharacters(QLineEdit* edit);
