/*
 * Starts the main window on copies of the shipped sample album and data files in a fresh temporary
 * directory, with a user port that declines every question. It then steps through every page to
 * stay on the one with the most mounts, and resizes the window until the page area has the asked
 * size. The destructor clears the save-on-exit and modified flags before destroying the window,
 * then removes the directory.
 */
#include "BenchWindow.h"

#include "app/PageAreaWidget.h"
#include "core/UserPort.h"
#include "document/AlbumState.h"

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Every question is answered No: nothing is saved, nothing is asked twice.
class BenchPort final : public UserPort {
public:
    void InfoMessage(const std::string& text) override {
        std::fprintf(stderr, "%s\n", text.c_str());
    }
    bool ConfirmYesNo(const std::string&) override { return false; }
    YesNoCancel ConfirmYesNoCancel(const std::string&) override { return YesNoCancel::No; }
    bool CtrlDown() override { return false; }
    bool ShiftDown() override { return false; }
    void TerminateApplication() override {}
};

// A namespace-scope object, so the pointer given to SetUserPort stays valid until the destructor
// resets it.
BenchPort port;

long MountsOnPage() {
    return std::count_if(Album.PageObjects.begin(), Album.PageObjects.end(),
                         [](const auto& o) { return o->IsShape(); });
}

} // namespace

BenchWindow::BenchWindow(int areaWidth, int areaHeight) {
    std::string pattern = (fs::temp_directory_path() / "mountrix-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    work = pattern;
    for (const char* name : {"BORDERS.INI", "sizes.txt", "MISSING.BMP", "sample.mxa", "sample.mxi"})
        fs::copy_file(fs::path(MOUNTRIX_DATA_DIR) / name, fs::path(work) / name);
    SetUserPort(&port);
    StartOptions options;
    options.WorkDir = work;
    options.Parameters = {work + "/sample.mxa"};
    options.ShowSplash = false;
    options.KeepUserPort = true;
    window = std::make_unique<TMountrix>(options);
    window->show();
    QApplication::processEvents();
    area = window->findChild<TPageAreaWidget*>();
    if (!area || Album.PageCount == 0) std::abort();

    int densest = 0;
    // Starting at -1 lets a page with no mounts still be chosen; ties keep the earliest page.
    long most = -1;
    for (int page = 0; page < Album.PageCount; ++page) {
        window->SwitchToPage(page);
        if (const long mounts = MountsOnPage(); mounts > most) {
            most = mounts;
            densest = page;
        }
    }
    window->SwitchToPage(densest);
    // The window grows until its page area has the size wanted.
    for (int tries = 0; tries < 3; ++tries) {
        // Each pass adds the page area's remaining shortfall to the window size and lets the
        // layout run, so a second or third pass corrects what the first left over.
        window->resize(window->width() + areaWidth - area->width(),
                       window->height() + areaHeight - area->height());
        QApplication::processEvents();
    }
}

BenchWindow::~BenchWindow() {
    // Cleared before the reset, so tearing the window down writes no settings and finds no unsaved
    // changes to ask about.
    window->SaveSettingsOnExit = false;
    Album.AlbumModified = false;
    window.reset();
    SetUserPort(nullptr);
    fs::remove_all(work);
}
