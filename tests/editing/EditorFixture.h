#pragma once

#include "DocumentFixture.h"
#include "SessionWindow.h"
#include "editing/EditingState.h"
#include "editing/EditorWindow.h"
#include "editing/MouseEditor.h"
#include "render/PageView.h"
#include "support/ScriptedUserPort.h"

#include <functional>
#include <vector>

// What the editor asked of the window, for the tests to read.
class RecordingWindow : public SessionWindow {
public:
    void UpdateBoxSize(double x, double y, double w, double h) override {
        Box = {x, y, x + w, y + h};
    }
    void SetAMod(bool modified) override { Modified = modified; }
    void ShowPopup(int popup, double, double) override { Popup = popup; }
    void SetPageCursor(int cursor) override { Cursor = cursor; }
    // The text object dialog's part: OK unless a test scripts it.
    bool EditNewTextObject(TAlbumObject& object) override {
        return EditText ? EditText(object) : true;
    }
    std::function<bool(TAlbumObject&)> EditText;
    RealRect Box{-1, -1, -1, -1};
    bool Modified = false;
    int Popup = -1;
    int Cursor = 0;
};

// The page shown at 10 pixels per millimetre from its top-left corner, the
// window's page area starting at window pixel (0, 0), so window pixel x is
// page millimetre x / 10. The content area runs from (20, 20) to (170, 120).
class EditorTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        ScreenMapping& m = view.Mapping();
        m.SetScreenDPI(254);
        m.SetZoom(1);
        m.VisibleWidth = 2000;
        m.VisibleHeight = 1500;
        Album.ContentLeft = Album.ContentTop = 20;
        Album.ContentWidth = 150;
        Album.ContentHeight = 100;
        Settings.GridSpacing = 0.1;
        Settings.PresizeShape = {};
        view.ResizeBuffer(m.VisibleWidth, m.VisibleHeight);
        view.ClearRDL();
        window.view = &view;
        SetEditorWindow(&window);
    }
    void TearDown() override {
        SetEditorWindow(nullptr);
        DocumentTest::TearDown();
    }

    static int Px(double mm) { return static_cast<int>(mm * 10 + 0.5); }
    static WindowPoint At(double x, double y) { return {double(Px(x)), double(Px(y))}; }

    TAlbumObject& Add(int kind, double left, double top, double width = 20, double height = 10) {
        auto object = TAlbumObject::Create(kind);
        object->SetFrameLeft(left);
        object->SetFrameTop(top);
        object->SetFrameWidth(width);
        object->SetFrameHeight(height);
        if (kind == okLine) object->SetSubKind(width < height ? lsVertical : lsHorizontal);
        object->SetListIndex(static_cast<int>(Album.PageObjects.size()));
        Album.PageObjects.push_back(std::move(object));
        ++Album.ObjectCount;
        return *Album.PageObjects.back();
    }

    // One press, moves through the points, release at the last, in mm.
    void Drag(std::vector<RealPoint> points, KeyState keys = {}) {
        editor.FormMouseDown(MouseButton::Left, keys, At(points.front().X, points.front().Y));
        for (size_t i = 1; i < points.size(); ++i)
            editor.FormMouseMove(keys, At(points[i].X, points[i].Y));
        editor.FormMouseUp(MouseButton::Left, keys, At(points.back().X, points.back().Y));
    }
    void Click(double x, double y, KeyState keys = {}) { Drag({{x, y}}, keys); }

    ScriptedUserPort port;
    RecordingWindow window;
    TPageView view;
    ToolState tools;
    TMouseEditor editor{view, tools};
};
