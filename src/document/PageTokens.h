#pragma once

#include <string>

// Replaces the page tokens ~PAGE~, ~PAGES~, ~DATE~ and ~TIME~ (any letter
// case). Unknown tokens vanish; an unclosed or empty token ("~~") returns
// the text unchanged.
std::string SubstituteTokens(const std::string& text);

// On screen the date and time of their first use are kept, so a page shows
// the same date all session; printed pages always take the current ones.
extern std::string DateCache;
extern std::string TimeCache;
void ClearTokenCaches();
