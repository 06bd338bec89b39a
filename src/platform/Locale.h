#pragma once

#include <string_view>

namespace platform {

// Gives the number parsers the system locale's decimal separator; called
// once at start-up.
void InitLocale();

// The decimal separator of a locale such as "de_DE"; a full stop where the
// locale writes one that is not a single ASCII character.
char LocaleDecimalSeparator(std::string_view localeName);

} // namespace platform
