#pragma once

#include "config/SettingsFile.h"
#include "config/SettingsValues.h"
#include "core/Records.h"

#include <string>
#include <string_view>
#include <vector>

// One key of the settings file: where it lives, its default as the file
// would hold it, the field it fills and whether shutdown writes it.
struct SettingsKey {
    std::string_view section;
    std::string name;
    std::string fallback;
    SettingsField field;
    bool written = true;
};

// The records the settings file fills.
struct SettingsRecords {
    str_ini& settings;
    str_pagedesc& page;
    AlbumSettings& album;
};

// Every key bound to its field, in the order shutdown writes them; the keys
// that are only read sit with their neighbours. One table drives reading,
// writing and the order of both.
std::vector<SettingsKey> SettingsKeys(const SettingsRecords& records,
                                      const SettingsContext& context);
