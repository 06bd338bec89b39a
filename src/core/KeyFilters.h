#pragma once

#include <string>
#include <string_view>

// Keystroke filters of numeric edit boxes: each returns the character to
// keep, or 0 to swallow the key. Backspace is 8, delete 127.
char DecimalKeyFilter(char ch, bool allowNegative);
char IntegerKeyFilter(char ch, bool allowNegative);
char EditKeyFilter(std::string_view editText, char ch, bool noNegative);

// Pasted text through the same rule: the characters EditKeyFilter keeps
// when they are typed one after another behind `editText` (backspace and
// delete are keys, not text, so they go too).
std::string FilterPastedText(std::string_view editText, std::string_view pasted, bool noNegative);
