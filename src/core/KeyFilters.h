#pragma once

#include <string_view>

// Keystroke filters of numeric edit boxes: each returns the character to
// keep, or 0 to swallow the key. Backspace is 8, delete 127.
char DecimalKeyFilter(char ch, bool allowNegative);
char IntegerKeyFilter(char ch, bool allowNegative);
char EditKeyFilter(std::string_view editText, char ch, bool noNegative);
