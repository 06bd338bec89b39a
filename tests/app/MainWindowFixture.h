#pragma once

#include "app/MountrixWindow.h"
#include "config/Settings.h"
#include "core/DeviceMapping.h"
#include "document/AlbumState.h"
#include "support/ScriptedUserPort.h"
#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

// A work directory with the shipped data files, and a main window started
// in it without the splash. The scripted port answers the questions.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override { ProvideDataFiles(); }

    // The shipped data files in the work directory and fresh settings.
    void ProvideDataFiles() {
        for (const char* file : {"BORDERS.INI", "sizes.txt", "MISSING.BMP"})
            std::filesystem::copy_file(DataPath(file), work.file(file),
                                       std::filesystem::copy_options::overwrite_existing);
        ResetSettings();
    }
    void TearDown() override { window.reset(); }

    // How the window's page view maps the page.
    ScreenMapping& ViewMap() { return window->PageView().Mapping(); }

    // Starts the window; the scripted port stays installed throughout, since
    // the window's own port is replaced by it.
    TMountrix& Start(std::vector<std::string> parameters = {}) {
        StartOptions options;
        options.WorkDir = work.path();
        options.Parameters = std::move(parameters);
        options.ShowSplash = false;
        options.KeepUserPort = true;
        // One run at a time: a window still open would hold the work area.
        window.reset();
        window = std::make_unique<TMountrix>(options);
        return *window;
    }

    TempDir work;
    ScriptedUserPort port;
    std::unique_ptr<TMountrix> window;
};
