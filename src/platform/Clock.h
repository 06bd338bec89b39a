#pragma once

#include <string>

namespace platform {

// Today's date and the current time in the system's short formats.
std::string ShortDateNow();
std::string ShortTimeNow();

} // namespace platform
