/*
 * Fills the three style tables of the settings from a border INI file: ReadBorderStyles checks the
 * file, parses it once and runs the shared list reader on each of three sections, storing each
 * count beside its table.
 */
#include "config/BorderStyles.h"

#include "config/IniFile.h"
#include "core/TextFile.h"
#include "core/UserPort.h"

#include <algorithm>

namespace {

std::int32_t ReadStyleList(const IniFile& ini, const char* section, bool withCorners,
                           StyleTable& styles) {
    const str_border_style defaults;
    // A missing or unparsable Total gives 0; Total=3 reads Edge0 to Edge2, Total=-2 reads none.
    const std::int32_t count = std::clamp(ini.ReadInteger(section, "Total", 0), 0, MaxStyles);
    // Every slot is reset first, so slots past the count never keep earlier styles, and line
    // styles, read without corners, keep the default Corner.
    styles.fill(defaults);
    for (std::int32_t i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        auto& style = styles[i];
        style.Edge = ini.ReadString(section, "Edge" + n, defaults.Edge);
        if (withCorners) style.Corner = ini.ReadString(section, "Corner" + n, defaults.Corner);
        style.Name = ini.ReadString(section, "Name" + n, defaults.Name);
    }
    return count;
}

} // namespace

bool ReadBorderStyles(const std::string& path, str_ini& settings) {
    if (!FileExists(path)) {
        InfoMessage("Unable to find file " + path + ".");
        return false;
    }
    const IniFile ini = IniFile::FromFile(path);
    settings.PageBorderCount =
        ReadStyleList(ini, "PageBorderStyles", true, settings.PageBorderStyles);
    settings.ObjectBorderCount =
        ReadStyleList(ini, "ObjectBorderStyles", true, settings.ObjectBorderStyles);
    settings.LineStyleCount = ReadStyleList(ini, "LineStyles", false, settings.LineStyles);
    return true;
}
