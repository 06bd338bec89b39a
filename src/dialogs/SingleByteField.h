#pragma once

class QLabel;
class QLineEdit;

// Passwords are stored one byte per character (Windows-1252), so a field
// that takes one refuses any other character, typed or pasted, and says why
// in `warning` (hidden until then) instead of storing it as "?".
void KeepSingleByte(QLineEdit* edit, QLabel* warning);
