/*
 * Sets up one command run the way the program starts: the console port becomes the user port, a
 * work directory is chosen or made, and the settings and data files are read from it. The port
 * lives at file scope so the global user port can point at it for the whole session. Commands call
 * ParseCliArgs, build a CliSession, check Ready, call OpenAlbum, and check Healthy after their
 * work.
 */
#include "cli/CliSession.h"

#include "cli/CliUserPort.h"
#include "config/DataFiles.h"
#include "config/Settings.h"
#include "config/SettingsFile.h"
#include "core/DeviceMapping.h"
#include "core/UserPort.h"
#include "document/AlbumFile.h"
#include "document/AlbumState.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace {

std::unique_ptr<CliUserPort> port;

// Installed beside the executable under share/mountrix; in the build tree
// the source folder's data.
fs::path ShippedDataDir() {
    const fs::path installed = fs::path(QCoreApplication::applicationDirPath().toStdString()) /
                               ".." / "share" / "mountrix";
    std::error_code ec;
    // BORDERS.INI marks the installed data; if it is absent there, the compiled-in source data
    // folder is used.
    if (fs::exists(installed / "BORDERS.INI", ec)) return installed;
    return MOUNTRIX_SOURCE_DATA_DIR;
}

std::string MakeTemporaryWorkDir() {
    std::string pattern = (fs::temp_directory_path() / "mountrix-cli-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so pattern becomes the created folder's name; an empty
    // result makes the constructor report no usable work directory.
    if (!mkdtemp(pattern.data())) return {};
    const fs::path data = ShippedDataDir();
    std::error_code ec;
    for (const char* name : {"BORDERS.INI", "sizes.txt", "MISSING.BMP"})
        fs::copy_file(data / name, fs::path(pattern) / name, ec);
    return pattern;
}

} // namespace

std::optional<std::string> CliArgs::Option(std::string_view name) const {
    const auto found = options.find(name);
    if (found == options.end()) return std::nullopt;
    return found->second;
}

std::optional<CliArgs> ParseCliArgs(const std::vector<std::string>& args, size_t positionalCount,
                                    std::initializer_list<std::string_view> knownOptions) {
    CliArgs parsed;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!arg.starts_with("--")) {
            parsed.positional.push_back(arg);
            continue;
        }
        const std::string name = arg.substr(2);
        // Every "--" argument must be a known option followed by a value, which is taken as is
        // even if it starts with "--". For {"a.alb", "--password", "x"}, positional holds a.alb
        // and password is x; a repeated option keeps its last value.
        if (std::find(knownOptions.begin(), knownOptions.end(), name) == knownOptions.end() ||
            i + 1 == args.size()) {
            std::fprintf(stderr, "mountrix-cli: %s needs a value or is not an option here.\n",
                         arg.c_str());
            return std::nullopt;
        }
        parsed.options[name] = args[++i];
    }
    if (parsed.positional.size() != positionalCount) {
        std::fprintf(stderr, "mountrix-cli: expected %zu file argument(s).\n", positionalCount);
        return std::nullopt;
    }
    return parsed;
}

CliSession::CliSession(const CliArgs& args) {
    port = std::make_unique<CliUserPort>(args.Option("password"));
    SetUserPort(port.get());

    std::string workDir;
    if (const auto given = args.Option("workdir")) {
        workDir = fs::absolute(*given).lexically_normal().string();
        // Trailing slashes are dropped, but a lone "/" stays because the size must exceed 1.
        while (workDir.size() > 1 && workDir.back() == '/')
            workDir.pop_back();
    } else {
        workDir = temporaryDir = MakeTemporaryWorkDir();
    }
    std::error_code ec;
    if (workDir.empty() || !fs::is_directory(workDir, ec)) {
        std::fprintf(stderr, "mountrix-cli: no usable work directory.\n");
        return;
    }
    fs::create_directories(fs::path(workDir) / "DATA", ec);

    ResetAlbumState(workDir);
    Settings = DefaultSettings({workDir, {}, {}});
    ready = ReadDataFiles(workDir, Settings);
}

CliSession::~CliSession() {
    Album.PageObjects.clear();
    // The user port is unset before the port is freed, so the global never points at a freed port.
    SetUserPort(nullptr);
    port.reset();
    std::error_code ec;
    if (!temporaryDir.empty()) fs::remove_all(temporaryDir, ec);
}

bool CliSession::OpenAlbum(const std::string& path) {
    SetAlbumPath(path);
    if (LoadAlbumFile()) return true;
    if (port->PasswordRefused())
        std::fprintf(stderr, port->PasswordGiven()
                                 ? "mountrix-cli: the password does not match.\n"
                                 : "mountrix-cli: the album is protected; give its --password.\n");
    return false;
}

bool CliSession::Healthy() const {
    return !Album.FatalError && !TerminationRequested();
}
