#pragma once

class QLabel;
class QLineEdit;

// Passwords are stored one byte per character (Windows-1252), so a field
// that takes one refuses any other character, typed or pasted, and says why
// in `warning` (hidden until then) instead of storing it as "?". Control
// characters are dropped as in any text the album file keeps.
void KeepSingleByte(QLineEdit* edit, QLabel* warning);
