#pragma once

#include <string>

// Replaces the page tokens ~PAGE~, ~PAGES~, ~DATE~ and ~TIME~ (any letter
// case). Unknown tokens vanish; an unclosed or empty token ("~~") returns
// the text unchanged. On screen the date and time are the album state's
// ScreenDate and ScreenTime, taken at their first use.
std::string SubstituteTokens(const std::string& text);
