#pragma once

#include "platform/PaperSizes.h"

#include <vector>

namespace platform {

// The sizes the default printer takes; without an installed printer the
// standard ISO and North-American sizes.
std::vector<PaperSize> AvailablePaperSizes();

} // namespace platform
