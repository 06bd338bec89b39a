/*
 * Fixture for the arrange and clipboard tests. ArrangeRecordingWindow stands in as the editor
 * window and records the menu groups, scrolls and modified calls that commands make. ArrangeTest
 * installs that window with its own page view and sets the content area. Add builds rectangles in
 * list order and makes the first selected one the reference object. Lefts and Tops read the outer
 * positions back in list order, so tests can compare whole layouts at once.
 */
#pragma once

#include "AlbumTestSupport.h"
#include "SessionWindow.h"
#include "editing/EditingState.h"
#include "editing/EditorWindow.h"

#include <vector>

// Records what editing commands ask of the window.
struct ArrangeRecordingWindow : SessionWindow {
    std::vector<std::string> menuGroups;
    // Each entry holds the scroll amounts and the reach converted to its integer value.
    std::vector<std::string> scrolls; // "dx,dy,reach"
    int modified = 0;

    void UpdateMenuChecks(const std::string& group) override { menuGroups.push_back(group); }
    // Counts only the calls that turn the flag on, so a test can tell whether any command marked
    // the album modified.
    void SetAMod(bool on) override { modified += on ? 1 : 0; }
    void ScrollViewBy(int dx, int dy, ScrollReach reach) override {
        scrolls.push_back(std::to_string(dx) + "," + std::to_string(dy) + "," +
                          std::to_string(static_cast<int>(reach)));
    }
};

// A page whose content area runs from (20, 20) to (190, 270) mm, holding
// plain rectangles whose outer box is their frame.
class ArrangeTest : public AlbumTest {
protected:
    void SetUp() override {
        AlbumTest::SetUp();
        // With these settings zeroed and every ObjectText block emptied, a rectangle's outer box
        // stays equal to its frame; the expected positions in the tests rely on that.
        Settings.ND_Inside = Settings.ND_Outside = 0;
        for (str_text& block : Settings.ObjectText)
            block.Text.clear();
        // The view is attached before the window is registered, so commands that redraw through
        // the editor window find it.
        window.view = &view;
        SetEditorWindow(&window);
        Album.ContentLeft = Album.ContentTop = 20;
        Album.ContentWidth = 170;
        Album.ContentHeight = 250;
    }
    void TearDown() override {
        // The window is a member of the fixture, so it is unregistered before the fixture is torn
        // down.
        SetEditorWindow(nullptr);
        AlbumTest::TearDown();
    }

    // A rectangle at (left, top), w x h mm; the first one selected becomes
    // the reference.
    TAlbumObject& Add(double left, double top, double w = 10, double h = 10, bool selected = true,
                      int group = -1, int kind = okRectangle) {
        auto o = TAlbumObject::Create(kind);
        o->BorderRec.Style = 0;
        // Rectangles are placed by their frame and other kinds by their outer box, so left and top
        // mean the outer position in both cases.
        if (kind == okRectangle) {
            o->SetFrameLeft(left);
            o->SetFrameTop(top);
            o->SetFrameWidth(w);
            o->SetFrameHeight(h);
        } else {
            o->SetOuterLeft(left);
            o->SetOuterTop(top);
            o->SetOuterWidth(w);
            o->SetOuterHeight(h);
        }
        o->SetGroupId(group);
        // ListIndex is set to the object's position in PageObjects, matching the order that Lefts
        // and Tops report.
        o->SetListIndex(static_cast<int>(Album.PageObjects.size()));
        Album.PageObjects.push_back(std::move(o));
        ++Album.ObjectCount;
        TAlbumObject& added = *Album.PageObjects.back();
        added.SetSelected(selected);
        // Only the first selected object becomes the reference; later ones leave it as it is.
        if (selected && !ReferenceObject()) SetReferenceObject(&added);
        return added;
    }

    static std::vector<double> Lefts() {
        std::vector<double> out;
        for (const auto& o : Album.PageObjects)
            out.push_back(o->OuterLeft);
        return out;
    }
    static std::vector<double> Tops() {
        std::vector<double> out;
        for (const auto& o : Album.PageObjects)
            out.push_back(o->OuterTop);
        return out;
    }

    ArrangeRecordingWindow window;
    TPageView view;
};
