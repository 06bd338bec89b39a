#pragma once

#include "config/Settings.h"
#include "config/SettingsFile.h"
#include "core/DeviceMapping.h"
#include "core/Rounding.h"
#include "document/AlbumState.h"
#include "platform/Canvas.h"
#include "render/PageView.h"
#include "render/RenderContext.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// A clean process state for drawing tests: default settings without
// spacing around frames, a view mapping (Map) of exactly 10 pixels per
// millimetre (254 dpi at zoom 1) from the page's top-left corner, an empty
// album in a temporary work directory. Geometry in the tests is chosen in quarters of
// a millimetre, so every edge lands on a whole pixel.
class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Settings = DefaultSettings();
        Settings.ND_Inside = 0;
        Settings.ND_Outside = 0;
        for (str_text& block : Settings.ObjectText)
            block.Text.clear();
        View(254, 1.0, 400, 300);
        ResetAlbumState(work.path());
        DeviceRendering = false;
        PaintSuspended = false;
    }
    void TearDown() override { Album.PageObjects.clear(); }

public:
    // The whole page area shows the visible page, from `originX`, `originY` mm.
    void View(double dpi, double zoom, int width, int height, double originX = 0,
              double originY = 0) {
        Map.SetScreenDPI(dpi);
        Map.SetZoom(zoom);
        Map.VisibleWidth = Map.PageAreaWidth = width;
        Map.VisibleHeight = Map.PageAreaHeight = height;
        Map.PageOffsetX = Map.PageOffsetY = 0;
        Map.ViewOriginX = originX;
        Map.ViewOriginY = originY;
    }

    // Drawing on `canvas` for the screen (or a preview), as the view maps it.
    RenderContext Context(platform::Canvas& canvas,
                          RenderTarget target = RenderTarget::Screen) const {
        return {target, canvas, Map};
    }

    // A page buffer of the visible size at the view's resolution.
    std::unique_ptr<platform::Canvas> Buffer() const {
        return platform::Canvas::CreateBitmap(Map.VisibleWidth, Map.VisibleHeight, Map.ScreenDPI);
    }

    // A shape with its frame at (left, top), w x h mm, appended to the page.
    static TAlbumObject& AddShape(int kind, double left, double top, double w, double h,
                                  int style = 0, ColorRef fill = clWhite, ColorRef ink = clBlack) {
        auto o = TAlbumObject::Create(kind);
        o->FillColor = fill;
        o->BorderRec.Color = ink;
        o->BorderRec.Style = style;
        o->SetFrameLeft(left);
        o->SetFrameTop(top);
        o->SetFrameWidth(w);
        o->SetFrameHeight(h);
        return Append(std::move(o));
    }

    // An object of another kind over the box (left, top, w, h) in mm.
    static TAlbumObject& AddBox(int kind, double left, double top, double w, double h) {
        auto o = TAlbumObject::Create(kind);
        o->SetOuterLeft(left);
        o->SetOuterTop(top);
        o->SetOuterWidth(w);
        o->SetOuterHeight(h);
        return Append(std::move(o));
    }

    static TAlbumObject& Append(std::unique_ptr<TAlbumObject> o) {
        Album.PageObjects.push_back(std::move(o));
        ++Album.ObjectCount;
        Album.RenumberObjects();
        return *Album.PageObjects.back();
    }

    // An object border style with a fixed screen pattern.
    void ObjectStyle(int index, const std::string& edge, const std::string& pattern) {
        Settings.ObjectBorderStyles[static_cast<size_t>(index)].Edge = edge;
        SetPattern(Map.Patterns.ObjectBorders, index, pattern);
        Settings.ObjectBorderCount = std::max(Settings.ObjectBorderCount, index + 1);
    }
    // The screen pattern of style `index` in one family of the view's patterns.
    static void SetPattern(std::vector<std::string>& family, int index,
                           const std::string& pattern) {
        if (family.size() <= static_cast<size_t>(index))
            family.resize(static_cast<size_t>(index) + 1);
        family[static_cast<size_t>(index)] = pattern;
    }

    // How the page maps to the screen in the drawing under test.
    ScreenMapping Map;

protected:
    TempDir work;
};

// Pixels as text: '.' white, '#' black, 'r' red, 'b' blue, 'g' the light
// grey of page border bands, 'o' the grey behind corner ornaments, '?'
// anything else. A row from x0 to x1 (exclusive) at y, or a column at x.
std::string Row(const platform::Canvas& c, int y, int x0, int x1);
std::string Column(const platform::Canvas& c, int x, int y0, int y1);

constexpr ColorRef clRed = RGB(255, 0, 0);
constexpr ColorRef clBlue = RGB(0, 0, 255);
constexpr ColorRef clLightGrey = RGB(224, 224, 224);
constexpr ColorRef clGrey = RGB(192, 192, 192);

// The smallest rectangle holding every pixel of `c` that is not white.
platform::Rect InkBox(const platform::Canvas& c, const platform::Rect& within);
