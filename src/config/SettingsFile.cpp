/*
 * Moves settings between an INI document and the records through the shared key table of
 * SettingsKeys: reading applies each key's default and then any value found, writing sets the text
 * of every written key, and the file functions add the version check, loading and saving. Fixed
 * rules applied after reading override whatever the file held.
 */
#include "config/SettingsFile.h"

#include "config/BuiltInPageDesc.h"
#include "config/Settings.h"
#include "config/SettingsKeys.h"
#include "core/UserPort.h"

#include <filesystem>

namespace {

constexpr std::int32_t VersionMajor = 11001;
constexpr std::int32_t VersionMinor = 23001;
constexpr const char* BuildDate = "11/01/99";

} // namespace

void ReadSettings(const IniFile& ini, const SettingsContext& context, str_ini& settings,
                  AlbumSettings& album) {
    str_pagedesc page; // read like every key, then dropped: pages start from BuiltInPageDesc
    // Default first, so a key missing from the file still resets its field instead of keeping an
    // earlier value.
    for (const auto& key : SettingsKeys({settings, page, album}, context)) {
        ApplyText(key.field, key.fallback);
        if (const auto text = ini.Find(key.section, key.name)) ApplyText(key.field, *text);
    }
    // A disabled grid is stored as the spacing 0.1, and the program never
    // grids finer than that.
    if (!settings.EnableGrid || settings.GridSpacing < NoGridSpacing)
        settings.GridSpacing = NoGridSpacing;
    // Enable is recomputed from spacing: EnableGrid=YES with GridSpacing=0.05 becomes spacing 0.1
    // and reads as disabled.
    settings.EnableGrid = settings.GridSpacing != NoGridSpacing;

    for (auto& block : settings.ObjectText)
        block.Text.clear();
    settings.TextObject.Text = "<New Text Object>\t";
    album.AlbumComments.clear();
    album.AlbumPassword.clear();
}

void WriteSettings(IniFile& ini, const str_ini& settings, const AlbumSettings& album) {
    ini.WriteInteger("Version", "Major", VersionMajor);
    ini.WriteInteger("Version", "Minor", VersionMinor);
    ini.WriteString("Version", "BuildDate", BuildDate);
    // The key table binds fields it may set, so it works on copies here.
    str_ini s = settings;
    AlbumSettings a = album;
    str_pagedesc page = BuiltInPageDesc();
    for (const auto& key : SettingsKeys({s, page, a}, {}))
        if (key.written) ini.WriteString(key.section, key.name, FieldText(key.field));
}

bool ReadSettingsFile(const std::string& path, const SettingsContext& context, str_ini& settings,
                      AlbumSettings& album) {
    const IniFile ini = IniFile::FromFile(path);
    // The fallbacks equal the expected numbers, so a missing file or one without [Version] passes;
    // only a different stored number fails.
    if (ini.ReadInteger("Version", "Major", VersionMajor) != VersionMajor ||
        ini.ReadInteger("Version", "Minor", VersionMinor) != VersionMinor) {
        InfoMessage("Your mountrix.ini file is corrupt. Please restart Mountrix.");
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        TerminateApplication();
        return false;
    }
    ReadSettings(ini, context, settings, album);
    return true;
}

bool WriteSettingsFile(const std::string& path, const str_ini& settings,
                       const AlbumSettings& album) {
    IniFile ini = IniFile::FromFile(path);
    WriteSettings(ini, settings, album);
    return ini.SaveToFile(path);
}

str_ini DefaultSettings(const SettingsContext& context) {
    str_ini settings;
    AlbumSettings album;
    // An empty document leaves every field at its key default before the fixed rules run.
    ReadSettings(IniFile(), context, settings, album);
    return settings;
}
