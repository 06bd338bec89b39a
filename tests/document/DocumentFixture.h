#pragma once

#include "config/Settings.h"
#include "config/SettingsFile.h"
#include "core/DeviceMapping.h"
#include "core/Rounding.h"
#include "document/AlbumState.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

// A clean process state for document tests: default settings with a few
// known object border styles, a view mapping of 96 dpi at zoom 1, an empty album in a
// temporary work directory.
class DocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        Settings = DefaultSettings();
        Settings.ObjectBorderStyles[1].Edge = "S04B02S01"; // 0.59 mm
        Settings.ObjectBorderStyles[2].Edge = "S01";       // 0.08 mm
        Settings.ObjectBorderCount = 3;
        ResetAlbumState(work.path());
        DeviceRendering = false;
    }
    void TearDown() override { Album.PageObjects.clear(); }

    TempDir work;
    // A screen view's mapping, for pixel rectangles and handles.
    ScreenMapping Map;
};

inline str_text Block(const std::string& text, int size = 8, const std::string& name = "Arial") {
    str_text t;
    t.Size = size;
    t.Name = name;
    t.Text = text;
    t.Align = AlignCentre;
    return t;
}
