/*
 * Tests of group numbering, selection counting, group bounding boxes, kind and select locks, and
 * clipboard copying. Each test runs on a fresh document with a plain session window installed as
 * the editor window. The local Add helper appends a 20 x 10 frame at the given corner, with an
 * optional group number and selection state. It keeps list indexes and the object count in step
 * with the page list, so only the corner, group and selection differ between objects.
 */
#include "editing/Groups.h"

#include "DocumentFixture.h"
#include "SessionWindow.h"
#include "editing/ObjectClipboard.h"

namespace {

class GroupsTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        SetEditorWindow(&window);
    }
    void TearDown() override {
        SetEditorWindow(nullptr);
        DocumentTest::TearDown();
    }

    // Every object gets the same 20 x 10 frame, so outer extents differ only by the corner passed
    // in.
    TAlbumObject& Add(int kind, double left, double top, int group = -1, bool selected = false) {
        auto object = TAlbumObject::Create(kind);
        object->SetFrameLeft(left);
        object->SetFrameTop(top);
        object->SetFrameWidth(20);
        object->SetFrameHeight(10);
        object->SetGroupId(group);
        object->SetListIndex(static_cast<int>(Album.PageObjects.size()));
        Album.PageObjects.push_back(std::move(object));
        ++Album.ObjectCount;
        Album.PageObjects.back()->SetSelected(selected);
        return *Album.PageObjects.back();
    }

    SessionWindow window;
};

// An empty page gives 0; with 0, 1 and 3 taken, the first gap, 2, is returned.
TEST_F(GroupsTest, NewGroupTakesTheSmallestUnusedNumber) {
    EXPECT_EQ(NewGroupId(), 0);
    Add(okRectangle, 10, 10, 0);
    Add(okRectangle, 40, 10, 1);
    Add(okRectangle, 70, 10, 3);
    EXPECT_EQ(NewGroupId(), 2);
}

TEST_F(GroupsTest, SelectionUnitsCountAGroupOnce) {
    Add(okRectangle, 10, 10, -1, true);
    Add(okRectangle, 40, 10, 2, true);
    Add(okRectangle, 70, 10, -1, false);
    Add(okRectangle, 100, 10, 2, true);
    Add(okRectangle, 130, 10, 5, false);
    // Three objects are selected, two of them sharing group 2, and the expected total is 2; the
    // unselected object and the unselected group 5 add nothing.
    EXPECT_EQ(GetTotalGroups(), 2);
    EXPECT_TRUE(GroupsExist());
    // Counting must leave every object's Dirty flag clear.
    for (const auto& object : Album.PageObjects)
        EXPECT_FALSE(object->Dirty);
}

TEST_F(GroupsTest, GroupBoxSpansItsMembers) {
    const TAlbumObject& a = Add(okRectangle, 10, 30, 1);
    const TAlbumObject& b = Add(okRectangle, 50, 20, 1);
    Add(okRectangle, 5, 5, 2);
    // Group 1's box takes its left from a, which is further left, and its top from b, which is
    // higher; group 2 at 5,5 must not widen it.
    EXPECT_DOUBLE_EQ(GroupLeft(1), a.OuterLeft);
    EXPECT_DOUBLE_EQ(GroupTop(1), b.OuterTop);
    EXPECT_DOUBLE_EQ(GroupWidth(1), b.OuterLeft + b.OuterWidth - a.OuterLeft);
    EXPECT_DOUBLE_EQ(GroupHeight(1), a.OuterTop + a.OuterHeight - b.OuterTop);
    // The O-prefixed forms give the raw frame corner, 10 and 20, while the plain forms are
    // compared against outer values.
    EXPECT_DOUBLE_EQ(OGroupLeft(1), 10);
    EXPECT_DOUBLE_EQ(OGroupTop(1), 20);
    // A group number that no object uses gives 10000 as its left.
    EXPECT_DOUBLE_EQ(GroupLeft(7), 10000);
}

TEST_F(GroupsTest, ClassLocksFollowTheirLetters) {
    struct Case {
        int kind;
        int letter;
    };
    // Each kind maps to one letter position of KindLocks; turning only that letter to Y locks an
    // object of that kind.
    for (const Case c :
         {Case{okRectangle, 0}, Case{okDiamond, 1}, Case{okTriangle, 2},
          Case{okInvertedTriangle, 3}, Case{okCircle, 4}, Case{okLine, 5}, Case{okTextObject, 6}}) {
        SCOPED_TRACE(c.kind);
        auto object = TAlbumObject::Create(c.kind);
        std::string& locks = window.session.Editing.KindLocks;
        locks = "NNNNNNN";
        EXPECT_TRUE(NotLocked(*object));
        locks[static_cast<size_t>(c.letter)] = 'Y';
        EXPECT_FALSE(NotLocked(*object));
    }
    // With no kind locked, SelectLock on the object alone still makes NotLocked false.
    window.session.Editing.KindLocks = "NNNNNNN";
    auto locked = TAlbumObject::Create(okRectangle);
    locked->SelectLock = true;
    EXPECT_FALSE(NotLocked(*locked));
}

// The smallest left comes from the first object (30) and the smallest top from the second (40), so
// the clipboard corner belongs to neither object alone.
TEST_F(GroupsTest, CopyKeepsTheSmallestLeftAndTopSeparately) {
    Add(okRectangle, 30, 80, -1, true);
    Add(okRectangle, 50, 40, 4, true);
    Add(okRectangle, 5, 5, -1, false);
    TObjectClipboard clipboard;
    clipboard.CopySelectedObjects();
    // The unselected object at 5,5 is not copied, leaving two entries.
    ASSERT_EQ(clipboard.ClipboardObjects.size(), 2u);
    EXPECT_TRUE(clipboard.ObjectClipboardHeld);
    EXPECT_DOUBLE_EQ(clipboard.ClipboardLeft, Album.PageObjects[0]->OuterLeft);
    EXPECT_DOUBLE_EQ(clipboard.ClipboardTop, Album.PageObjects[1]->OuterTop);
    // The copies keep their group number but are stored unselected.
    EXPECT_EQ(clipboard.ClipboardObjects[1]->GroupId, 4);
    EXPECT_FALSE(clipboard.ClipboardObjects[0]->Selected);
}

} // namespace
