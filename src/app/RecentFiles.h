#pragma once

#include "config/SettingsFile.h"

#include <array>
#include <string>

struct TMainMenus;

// Shows the recent files as the items of "Recent Files": "&1 " + path and
// so on, empty entries skipped so that the visible items are the first
// ones; the submenu is hidden when all are empty.
void SetFileItems(const TMainMenus& menus, const std::array<std::string, RecentFileCount>& files);
