/*
 * Keystroke filters for numeric edit boxes and the paste filter built on them.
 */
#include "core/KeyFilters.h"

namespace {
constexpr char Backspace = 8;
constexpr char Delete = 127;
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
} // namespace

// Unlike EditKeyFilter, this passes any number of full stops and no delete.
char DecimalKeyFilter(char ch, bool allowNegative) {
    if (ch == Backspace || ch == '.' || IsDigit(ch)) return ch;
    if (ch == '-' && allowNegative) return ch;
    return 0;
}

char IntegerKeyFilter(char ch, bool allowNegative) {
    if (ch == Backspace || IsDigit(ch)) return ch;
    if (ch == '-' && allowNegative) return ch;
    return 0;
}

char EditKeyFilter(std::string_view editText, char ch, bool noNegative) {
    // Only one full stop per box; a minus passes wherever it is typed unless noNegative.
    if (ch == '.' && editText.find('.') != std::string_view::npos) return 0;
    if (ch == '-' && noNegative) return 0;
    if (ch == Backspace || ch == '-' || ch == '.' || IsDigit(ch) || ch == Delete) return ch;
    return 0;
}

std::string FilterPastedText(std::string_view editText, std::string_view pasted, bool noNegative) {
    std::string text(editText), kept;
    for (const char ch : pasted) {
        if (ch == Backspace || ch == Delete || EditKeyFilter(text, ch, noNegative) == 0) continue;
        // The growing text lets later characters see earlier ones: behind "1.", pasting "2.5"
        // keeps "25".
        text += ch;
        kept += ch;
    }
    return kept;
}
