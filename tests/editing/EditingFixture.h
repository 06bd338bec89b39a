#pragma once

#include "DocumentFixture.h"
#include "SessionWindow.h"
#include "editing/EditingState.h"
#include "support/ScriptedUserPort.h"

// A page of 210 x 297 mm with 10 mm margins (content 10..200 x 10..287) and
// a way to put objects on it.
class EditingTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        // TearDown sets the editor window back to null before the base fixture runs, so editing
        // code is not left pointing at this member window once it is destroyed.
        SetEditorWindow(&sessionWindow);
        Album.PageDesc.Width = 210;
        Album.PageDesc.Height = 297;
        Album.PageDesc.Orientation = "P";
        Album.PageDesc.LeftMargin = Album.PageDesc.TopMargin = 10;
        Album.PageDesc.RightMargin = Album.PageDesc.BottomMargin = 10;
        Album.PageDesc.Border.Width = 0;
        // Called after every page field above is set, so the derived metrics see the final size,
        // orientation, margins and border.
        Album.UpdatePageMetrics();
        Settings.BaseZeroAlign = false;
    }

    // A selected shape or line with the given frame; the first selected
    // object becomes the reference.
    TAlbumObject& Add(int kind, double left, double top, double width, double height,
                      bool selected = true, int group = -1) {
        auto object = TAlbumObject::Create(kind);
        object->SetFrameLeft(left);
        object->SetFrameTop(top);
        object->SetFrameWidth(width);
        object->SetFrameHeight(height);
        object->SetGroupId(group);
        // The index is the object's position before the push: 0 for the first object added, 1 for
        // the second.
        object->SetListIndex(static_cast<int>(Album.PageObjects.size()));
        Album.PageObjects.push_back(std::move(object));
        ++Album.ObjectCount;
        TAlbumObject& added = *Album.PageObjects.back();
        added.SetSelected(selected);
        // Only the first selected object added becomes the reference; later selected ones leave it
        // as it is, and unselected ones never take it.
        if (selected && !ReferenceObject()) SetReferenceObject(&added);
        return added;
    }
    TAlbumObject& AddLine(bool vertical, double left, double top, double length,
                          bool selected = true) {
        TAlbumObject& line =
            Add(okLine, left, top, vertical ? 5 : length, vertical ? length : 5, selected);
        // Sub-kind 2 marks vertical and 0 horizontal; it is set after Add, once the frame is
        // already in place.
        line.SetSubKind(vertical ? 2 : 0);
        return line;
    }

    void TearDown() override {
        SetEditorWindow(nullptr);
        DocumentTest::TearDown();
    }

    ScriptedUserPort port;
    SessionWindow sessionWindow;
};
