/*
 * Does the file work around a run: it prepares the DATA page folder, reads the settings file and
 * then the data files into the global Settings, checks the album named on the command line,
 * reorders the recent files, and writes or discards the settings at the end. Every path is built
 * by joining the work directory and a name with '/'.
 */
#include "app/Lifecycle.h"

#include "config/DataFiles.h"
#include "config/Settings.h"
#include "core/Text.h"
#include "core/UserPort.h"
#include "platform/UserIdentity.h"

#include <filesystem>

namespace fs = std::filesystem;

std::string DataFolder(const std::string& workDir) {
    return workDir + "/DATA";
}

bool PrepareDataFolder(const std::string& workDir) {
    std::error_code ec;
    // Errors are ignored because the result is judged by the check that follows. A folder that
    // already exists counts as success; a plain file named DATA counts as failure.
    fs::create_directories(DataFolder(workDir), ec);
    return fs::is_directory(DataFolder(workDir), ec);
}

bool ReadStartupFiles(const std::string& workDir, AlbumSettings& album) {
    const SettingsContext context{workDir, platform::RegisteredOwner(),
                                  platform::RegisteredOrganization()};
    // The data files are read only after the settings file has been read successfully; if the
    // settings fail, the data files are not touched.
    if (!ReadSettingsFile(workDir + "/" + SettingsFileName, context, Settings, album)) return false;
    return ReadDataFiles(workDir, Settings);
}

std::optional<std::string> CommandLineAlbum(const std::vector<std::string>& parameters,
                                            bool& refused) {
    refused = false;
    if (parameters.size() != 1) return std::nullopt;
    // The extension is tested in any letter case; the path itself is kept as
    // given, since names on this system are case-sensitive.
    const std::string& path = parameters.front();
    std::error_code ec;
    // The test looks for ".mxa" anywhere in the name, so "stamps.mxa" and "stamps.MXA.old" both
    // pass, as long as the path is an existing regular file.
    if (LowerAscii(path).find(".mxa") == std::string::npos || !fs::is_regular_file(path, ec)) {
        refused = true;
        return std::nullopt;
    }
    return path;
}

bool AddToFileList(std::array<std::string, RecentFileCount>& files, const std::string& path) {
    size_t at = 0;
    while (at < files.size() && !EqualsNoCase(files[at], path))
        ++at;
    // Index 0 means the path is already on top, so nothing changes. A path that is not found
    // leaves `at` equal to files.size(), so no entry is skipped.
    if (at == 0) return false;
    // With files {a,b,c,d}: adding c gives {c,a,b,d}, and adding e gives {e,a,b,c}, because the
    // last entry falls off. Empty slots are dropped, so the kept entries close up at the front.
    // The new path is stored with the letter case it was given.
    std::vector<std::string> kept = {path};
    for (size_t i = 0; i < files.size(); ++i)
        if (i != at && !files[i].empty()) kept.push_back(files[i]);
    for (size_t i = 0; i < files.size(); ++i)
        files[i] = i < kept.size() ? kept[i] : std::string();
    return true;
}

void WriteSettingsAtExit(const std::string& workDir, const AlbumSettings& album) {
    const std::string path = workDir + "/" + SettingsFileName;
    if (!WriteSettingsFile(path, Settings, album))
        InfoMessage(
            "Unable to save the settings file " + path +
            " - the settings of this run are lost; the settings file keeps those saved before.");
    // The temporary file is removed whether or not the settings write succeeded, and any error in
    // removing it is ignored.
    std::error_code ignored;
    fs::remove(workDir + "/~ex136i.tmp", ignored);
}

void DiscardSettingsFile(const std::string& workDir) {
    const std::string settings = workDir + "/" + SettingsFileName;
    std::error_code ignored;
    // The backup is made before the settings file is removed, and it replaces any earlier
    // mountrix.bak.
    fs::copy_file(settings, workDir + "/mountrix.bak", fs::copy_options::overwrite_existing,
                  ignored);
    fs::remove(settings, ignored);
}
