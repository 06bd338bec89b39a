#pragma once

#include "core/Records.h"

#include <cstdint>

// Title slots align by their place: left, centre, right in header and footer.
std::uint8_t TitleSlotAlign(int slot);

// The page every start and every new album begins with: US Letter, portrait,
// one-inch margins (half an inch on the right), a 5 mm border and six empty
// titles. Shutdown also writes it as the [PageSetup] keys of the settings.
str_pagedesc BuiltInPageDesc();
