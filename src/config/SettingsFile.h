#pragma once

#include "config/IniFile.h"
#include "core/Records.h"

#include <array>
#include <string>

constexpr const char* SettingsFileName = "Mountrix.ini";
constexpr int RecentFileCount = 4;

// What the settings file holds besides str_ini: the properties a new album
// starts with and the recent-file list. The album state takes them over.
struct AlbumSettings {
    std::string AlbumTitle;
    std::string AlbumAuthor;
    std::string AlbumCompany;
    std::string AlbumEMail;
    // Never kept in the settings file, so a new album always starts without them.
    std::string AlbumComments;
    std::string AlbumPassword;
    std::array<std::string, RecentFileCount> LastFile; // most recent first
    bool operator==(const AlbumSettings&) const = default;
};

// The defaults that depend on the machine and the user.
struct SettingsContext {
    std::string WorkDir;                // where albums and pictures are looked for first
    std::string RegisteredOwner;        // author of new albums
    std::string RegisteredOrganization; // company of new albums
};

// Every key with its default, then the fixed rules: no grid below 0.1 mm or
// when disabled, empty default text blocks, the new text object's text. The
// page keys are read but left alone: every start uses BuiltInPageDesc. The
// style lists and the common sizes are not touched.
void ReadSettings(const IniFile& ini, const SettingsContext& context, str_ini& settings,
                  AlbumSettings& album);

// The version keys, then every written key in its order; the page keys come
// from BuiltInPageDesc.
void WriteSettings(IniFile& ini, const str_ini& settings, const AlbumSettings& album);

// Reads the settings file (a missing one gives the defaults). A file of
// another version is reported, deleted, and the application is asked to
// end; the result is then false and nothing is read.
bool ReadSettingsFile(const std::string& path, const SettingsContext& context, str_ini& settings,
                      AlbumSettings& album);

// Writes the keys into the file, keeping any others it holds (such as
// colours set there by hand, which are read but never written).
bool WriteSettingsFile(const std::string& path, const str_ini& settings,
                       const AlbumSettings& album);

// The settings of a start without a settings file.
str_ini DefaultSettings(const SettingsContext& context = {});
