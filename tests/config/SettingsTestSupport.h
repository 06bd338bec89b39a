#pragma once

#include "core/Parsing.h"

// Sets the locale's decimal separator for one test and puts the full stop back.
class DecimalSeparatorScope {
public:
    explicit DecimalSeparatorScope(char separator) { SetDecimalSeparator(separator); }
    ~DecimalSeparatorScope() { SetDecimalSeparator('.'); }
    DecimalSeparatorScope(const DecimalSeparatorScope&) = delete;
    DecimalSeparatorScope& operator=(const DecimalSeparatorScope&) = delete;
};
