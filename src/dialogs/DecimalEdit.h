#pragma once

class QLineEdit;

// A number field of millimetres: typed characters go through the decimal
// key filter (digits, the full stop and backspace, and the minus sign when
// `allowNegative`); moving, deleting, Enter, Escape, Tab and Ctrl or Alt
// combinations pass. The field holds at most `maxLength` characters.
void AcceptDecimalKeys(QLineEdit* edit, int maxLength, bool allowNegative);
