/*
 * Sets up and resets the shared ground that the fuzz harnesses run on: one offscreen Qt
 * application, a user port that answers at once, settings read from the data files, and a fresh
 * temporary work directory that is removed at process exit. InitFuzzWorkspace must run once before
 * any other function here, because the others build their paths from the directory it makes.
 * ResetFuzzWorkspace then clears the album state and the DATA folder before each input.
 */
#include "FuzzWorkspace.h"

#include "config/DataFiles.h"
#include "config/Settings.h"
#include "config/SettingsFile.h"
#include "core/TextFile.h"
#include "core/UserPort.h"
#include "document/AlbumState.h"

#include <QGuiApplication>
#include <cstdlib>
#include <filesystem>

namespace {

// Answers without waiting: No and Cancel to every question, and true when the album password is
// asked.
class QuietPort final : public UserPort {
public:
    void InfoMessage(const std::string&) override {}
    bool ConfirmYesNo(const std::string&) override { return false; }
    YesNoCancel ConfirmYesNoCancel(const std::string&) override { return YesNoCancel::Cancel; }
    bool CtrlDown() override { return false; }
    bool ShiftDown() override { return false; }
    void TerminateApplication() override {}
    bool AskAlbumPassword(const std::string&) override { return true; }
};

std::string workDir;

} // namespace

void InitFuzzWorkspace() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // QGuiApplication keeps references to argc and argv, so they are static and outlive it; being
    // static, the application is built only on the first call.
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    static QuietPort port;
    SetUserPort(&port);

    std::string pattern =
        (std::filesystem::temp_directory_path() / "mountrix-fuzz-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so after success the pattern string is the new
    // directory's path.
    if (!mkdtemp(pattern.data())) std::abort();
    workDir = pattern;
    Settings = DefaultSettings();
    if (!ReadDataFiles(MOUNTRIX_DATA_DIR, Settings)) std::abort();
    std::atexit([] {
        // The error_code form keeps a failed removal from throwing during exit.
        std::error_code ignored;
        std::filesystem::remove_all(workDir, ignored);
    });
}

void ResetFuzzWorkspace() {
    // The page objects are cleared before the album state is reset for the work directory.
    Album.PageObjects.clear();
    ResetAlbumState(workDir);
    ResetTerminationRequest();
    std::error_code ignored;
    // Removing the folder before recreating it leaves DATA empty; a missing folder is not an error
    // here.
    std::filesystem::remove_all(workDir + "/DATA", ignored);
    std::filesystem::create_directories(workDir + "/DATA");
}

std::string FuzzWorkDir() {
    return workDir;
}

std::string WriteFuzzFile(const std::string& name, std::string_view bytes) {
    const std::string path = workDir + "/" + name;
    if (!WriteFileBytes(path, bytes)) std::abort();
    return path;
}
