/*
 * Tests drive the mouse editor with scripted presses, moves and releases on a page drawn at 10
 * pixels per millimetre, with a content area of 20..170 x 20..120. They then read back the page
 * objects, the selection, the tool state, the undo history and what the recording window was asked
 * to show. A tool button arms a kind or the paste mode, and the next press places, moves, resizes
 * or starts a rubber band. The release then commits one undo step or nothing. DragStarts supplies
 * the four ways a left drag can begin, so the abort test and the repeated-press test run each of
 * them against the same rectangle.
 */
#include "EditorFixture.h"
#include "config/Settings.h"
#include "editing/EditingState.h"
#include "editing/PageEdits.h"
#include "editing/PageGeometry.h"
#include "editing/Selection.h"

#include <functional>

namespace {

class MouseEditorTest : public EditorTest {
protected:
    // Pairs the mouse state a drag start must reach with the actions that bring it about.
    struct DragStart {
        MouseState state;
        std::function<void()> start;
    };

    // The four drags on the rectangle o: a placement beside it, a move, a
    // resize by its bottom-right handle, and a band from empty space.
    std::vector<DragStart> DragStarts(const TAlbumObject& o) {
        // One pixel inside the bottom-right corner, where handle 8 is found: for the 30 x 20
        // rectangle at 50,50 that is pixel (799, 699).
        const WindowPoint corner{double(Px(o.OuterLeft + o.OuterWidth) - 1),
                                 double(Px(o.OuterTop + o.OuterHeight) - 1)};
        auto press = [this](WindowPoint p) { editor.FormMouseDown(MouseButton::Left, {}, p); };
        return {
            {MouseState::Placing,
             [this, press] {
                 // Tool 0 is armed, and the press at 100,80 lies in empty content space, so it
                 // begins placing.
                 editor.tbSquareClick(0);
                 press(At(100, 80));
             }},
            {MouseState::Moving, [press] { press(At(60, 55)); }},
            {MouseState::Resizing,
             [this, press, corner] {
                 // The click selects the rectangle first, since handles belong to the selection;
                 // the move then puts the pointer over the handle before the press.
                 Click(60, 55);
                 editor.FormMouseMove({}, corner);
                 press(corner);
             }},
            {MouseState::Banding, [press] { press(At(30, 30)); }},
        };
    }
};

// With the tool armed, the click lands on an existing object, so it selects that object and
// disarms the tool instead of placing a presized shape.
TEST_F(MouseEditorTest, ToolClickOnAnObjectSelectsItAndPlacesNothing) {
    Settings.PresizeShape = {true, true, true, true};
    TAlbumObject& mount = Add(okRectangle, 50, 50);
    editor.tbSquareClick(0);
    Click(60, 55);
    EXPECT_EQ(Album.ObjectCount, 1);
    EXPECT_TRUE(mount.Selected);
    EXPECT_EQ(ReferenceObject(), &mount);
    EXPECT_EQ(tools.Mode(), tmNone);
    EXPECT_DOUBLE_EQ(mount.OuterLeft, 50); // no movement, no undo point
    EXPECT_FALSE(CurrentHistory().CanUndo());
}

TEST_F(MouseEditorTest, EmptyCornerOfAFigureIsEmptySpace) {
    // The point 1 mm in from each figure's top-left corner lies outside its drawn outline, so the
    // first click selects nothing, while 70,80 lies inside the figure.
    for (int kind : {okDiamond, okTriangle, okCircle}) {
        // Each kind starts from an empty page, so figures from earlier passes cannot catch the
        // clicks.
        Album.PageObjects.clear();
        Album.ObjectCount = Album.SelectedCount = 0;
        TAlbumObject& figure = Add(kind, 50, 50, 40, 40);
        Click(51, 51);
        EXPECT_FALSE(figure.Selected) << kind;
        Click(70, 80);
        EXPECT_TRUE(figure.Selected) << kind;
    }
}

TEST_F(MouseEditorTest, MovesGoByWholeGridStepsAndCarryTheRest) {
    // With a 5 mm grid the box moves in whole steps of 5, and any remainder is carried on to the
    // next move.
    Settings.GridSpacing = 5;
    TAlbumObject& mount = Add(okRectangle, 50, 50);
    editor.FormMouseDown(MouseButton::Left, {}, At(60, 55));
    editor.FormMouseMove({}, At(62, 55)); // 0.4 steps
    EXPECT_DOUBLE_EQ(editor.DragBox().Left, 50);
    editor.FormMouseMove({}, At(66, 55)); // 1.2 steps from the press
    EXPECT_DOUBLE_EQ(editor.DragBox().Left, 55);
    editor.FormMouseMove({}, At(69, 55)); // the carried 1 mm plus 3 make 0.8 steps
    EXPECT_DOUBLE_EQ(editor.DragBox().Left, 55);
    // The frame outline shows while dragging and is gone after the release.
    EXPECT_TRUE(editor.FrameOutline());
    editor.FormMouseUp(MouseButton::Left, {}, At(69, 55));
    EXPECT_DOUBLE_EQ(mount.OuterLeft, 55);
    EXPECT_DOUBLE_EQ(mount.OuterTop, 50);
    EXPECT_FALSE(editor.FrameOutline());
    // A release that moved the mount records an undo step and marks the album modified.
    EXPECT_TRUE(CurrentHistory().CanUndo());
    EXPECT_TRUE(window.Modified);
}

TEST_F(MouseEditorTest, PressAndReleaseInPlaceChangesNothing) {
    TAlbumObject& mount = Add(okRectangle, 50, 50);
    // Press and release at one point neither moves the object, records an undo step nor marks the
    // album modified.
    Click(60, 55);
    EXPECT_DOUBLE_EQ(mount.OuterLeft, 50);
    EXPECT_FALSE(CurrentHistory().CanUndo());
    EXPECT_FALSE(window.Modified);
}

TEST_F(MouseEditorTest, ContentEdgeStopsOnlyTheAxisThatWouldCrossIt) {
    TAlbumObject& mount = Add(okRectangle, 150, 50); // right edge on 170
    // The drag asks for +8 mm across and +10 mm down; going right would put the right edge at 178,
    // past 170, so only the horizontal part is dropped and the top goes from 50 to 60.
    Drag({{160, 55}, {168, 65}});
    EXPECT_DOUBLE_EQ(mount.OuterLeft, 150);
    EXPECT_DOUBLE_EQ(mount.OuterTop, 60);
}

TEST_F(MouseEditorTest, MovementLockedObjectsStayWhileTheOutlineFollows) {
    TAlbumObject& locked = Add(okRectangle, 50, 50);
    TAlbumObject& free = Add(okRectangle, 80, 50);
    locked.MoveLock = true;
    Click(60, 55);
    // A Shift-click adds the free rectangle to the selection, which already holds the locked one.
    Click(90, 55, {true, false});
    editor.FormMouseDown(MouseButton::Left, {}, At(60, 55));
    editor.FormMouseMove({}, At(70, 65));
    // The outline follows the pointer by 10 mm each way, from 50 to 60, even though the locked
    // object will not move.
    EXPECT_DOUBLE_EQ(editor.DragBox().Left, 60);
    EXPECT_DOUBLE_EQ(editor.DragBox().Top, 60);
    editor.FormMouseUp(MouseButton::Left, {}, At(70, 65));
    // Only the unlocked object takes the move: free goes from 80,50 to 90,60.
    EXPECT_DOUBLE_EQ(locked.OuterLeft, 50);
    EXPECT_DOUBLE_EQ(free.OuterLeft, 90);
    EXPECT_DOUBLE_EQ(free.OuterTop, 60);
}

// The smallest width a kind keeps when its left edge is dragged toward the right one.
struct ResizeCase {
    int kind;
    double floor;
};

class ResizeFloorTest : public EditorTest, public ::testing::WithParamInterface<ResizeCase> {};

// Dragging the middle-left handle far past the right edge stops the left
// edge at the smallest width of the kind.
TEST_P(ResizeFloorTest, LeftHandleStopsShortOfTheRightEdge) {
    TAlbumObject& o = Add(GetParam().kind, 50, 50, 30, 20);
    Click(60, 55);
    const double right = o.OuterLeft + o.OuterWidth;
    // One pixel inside the left edge at half height, where handle 4 is found.
    const int handleX = Px(o.OuterLeft) + 1, handleY = Px(o.OuterTop + o.OuterHeight / 2);
    editor.FormMouseMove({}, {double(handleX), double(handleY)});
    ASSERT_EQ(editor.HandleUnderPointer(), 4);
    editor.FormMouseDown(MouseButton::Left, {}, {double(handleX), double(handleY)});
    ASSERT_EQ(tools.Mouse(), MouseState::Resizing);
    // The pointer is 20 mm past the right edge at 80, so the left edge stops at 75 for a rectangle
    // and at 79.9 for a text object.
    editor.FormMouseMove({}, {double(Px(right + 20)), double(handleY)});
    EXPECT_NEAR(editor.DragBox().Left, right - GetParam().floor, 1e-9);
    EXPECT_DOUBLE_EQ(editor.DragBox().Right, right);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ResizeFloorTest,
                         ::testing::Values(ResizeCase{okRectangle, 5},
                                           ResizeCase{okTextObject, 0.1}));

TEST_F(MouseEditorTest, ResizeByTheCornerHandleSetsTheNewBox) {
    TAlbumObject& o = Add(okRectangle, 50, 50, 30, 20);
    Click(60, 55);
    // Pixel (799, 699), one pixel inside the bottom-right corner, gives handle 8 and the diagonal
    // resize cursor.
    const int x = Px(o.OuterLeft + o.OuterWidth) - 1, y = Px(o.OuterTop + o.OuterHeight) - 1;
    editor.FormMouseMove({}, {double(x), double(y)});
    ASSERT_EQ(editor.HandleUnderPointer(), 8);
    EXPECT_EQ(window.Cursor, crSizeNWSE);
    editor.FormMouseDown(MouseButton::Left, {}, {double(x), double(y)});
    // The drag counts from the edges, not from the pointer inside them.
    editor.FormMouseMove({}, At(90, 75));
    editor.FormMouseUp(MouseButton::Left, {}, At(90, 75));
    // From the corner at 80,70 to the pointer at 90,75 adds 10 mm of width and 5 mm of height, so
    // 30 x 20 becomes 40 x 25 with the left edge unchanged.
    EXPECT_DOUBLE_EQ(o.OuterWidth, 40);
    EXPECT_DOUBLE_EQ(o.OuterHeight, 25);
    EXPECT_DOUBLE_EQ(o.OuterLeft, 50);
    EXPECT_TRUE(CurrentHistory().CanUndo());
}

TEST_F(MouseEditorTest, PresizedShapeThatWouldCrossTheEdgeIsNotCreated) {
    // With presized shapes, the click gives the top-left corner and the settings give the 30 x 20
    // size.
    Settings.PresizeShape = {true, true, true, true};
    Settings.DefaultWidth[0] = 30;
    Settings.DefaultHeight[0] = 20;
    editor.tbSquareClick(0);
    // At 150 the shape would end at 180, past the content edge at 170, so nothing is created and
    // no undo step is recorded.
    Click(150, 50);
    EXPECT_EQ(Album.ObjectCount, 0);
    EXPECT_FALSE(CurrentHistory().CanUndo());
    editor.tbSquareClick(0);
    // At 140 the shape ends exactly on 170, so it is placed, selected and undoable.
    Click(140, 50);
    ASSERT_EQ(Album.ObjectCount, 1);
    EXPECT_TRUE(Album.PageObjects[0]->Selected);
    EXPECT_DOUBLE_EQ(Album.PageObjects[0]->FrameWidth, 30);
    EXPECT_TRUE(CurrentHistory().CanUndo());
    // Placing without Shift disarms the tool.
    EXPECT_EQ(tools.Mode(), tmNone);
}

TEST_F(MouseEditorTest, ObjectSetsFillTheRowOrColumnUpToTheEdge) {
    Settings.PresizeShape = {true, true, true, true};
    Settings.DefaultWidth[0] = 30;
    Settings.DefaultHeight[0] = 20;
    // The gaps between set members are 5 mm across and 10 mm down, so a row steps by 35 mm and a
    // column by 30 mm.
    Settings.OS_Horizontal = 5;
    Settings.OS_Vertical = 10;
    // From 20 mm: 20, 55, 90, 125 fit (the last ends on 155); 160 would end on 190.
    editor.tbSquareClick(0);
    // After a shape tool is armed, argument 0 arms a row set; 1 below arms a column set.
    editor.tbHSetClick(0);
    Click(20, 30);
    ASSERT_EQ(Album.ObjectCount, 4);
    EXPECT_DOUBLE_EQ(Album.PageObjects[3]->OuterLeft, 125);
    EXPECT_DOUBLE_EQ(Album.PageObjects[3]->OuterTop, 30);
    EXPECT_EQ(Album.SelectedCount, 4);
    // The set is used once, and placing disarms it.
    EXPECT_FALSE(editor.ObjectSetArmed());
    // From 60 mm down: 60, 90 fit (ends on 110); 120 would end on 140.
    editor.tbSquareClick(0);
    editor.tbHSetClick(1);
    Click(20, 60);
    // The column from 60 adds members at 60 and 90, bringing the total from four to six.
    EXPECT_EQ(Album.ObjectCount, 6);
    EXPECT_DOUBLE_EQ(Album.PageObjects[5]->OuterTop, 90);
}

TEST_F(MouseEditorTest, ObjectSetButtonsExplainWhyTheyCannotArm) {
    struct Case {
        int tag;
        bool presized;
        const char* message;
    };
    // Three refusals: no shape armed, shapes not presized, and tag 5, the text tool in the other
    // tests, which is not a shape.
    for (const Case& c : {Case{-1, true, "Please select a shape first then click this button."},
                          Case{0, false, "Object sets do not work unless you use presized shapes."},
                          Case{5, true, "Object sets only apply to shapes."}}) {
        Settings.PresizeShape = {c.presized, c.presized, c.presized, c.presized};
        // Each case starts from no armed tool, so the earlier case cannot leak in.
        editor.EndTool();
        if (c.tag >= 0) editor.tbSquareClick(c.tag);
        port.messages.clear();
        editor.tbHSetClick(0);
        // Each refusal shows exactly one message and leaves the set unarmed.
        ASSERT_EQ(port.messages.size(), 1u);
        EXPECT_EQ(port.messages[0], c.message);
        EXPECT_FALSE(editor.ObjectSetArmed());
    }
}

TEST_F(MouseEditorTest, DragPlacedObjectsBelowFiveMillimetresAreDropped) {
    struct Case {
        double width, height;
        bool kept;
    };
    // A width or height under 5 mm drops the object, while exactly 5 x 5 keeps it.
    for (const Case& c : {Case{4.9, 20, false}, Case{20, 4.9, false}, Case{5, 5, true}}) {
        Album.PageObjects.clear();
        Album.ObjectCount = Album.SelectedCount = 0;
        editor.tbSquareClick(0);
        Drag({{40, 40}, {40 + c.width, 40 + c.height}});
        EXPECT_EQ(Album.ObjectCount, c.kept ? 1 : 0) << c.width << " x " << c.height;
        // A dropped object leaves nothing behind in the page list either.
        EXPECT_EQ(Album.PageObjects.size(), static_cast<size_t>(Album.ObjectCount));
        if (c.kept) {
            EXPECT_DOUBLE_EQ(Album.PageObjects[0]->FrameWidth, c.width);
        }
        EXPECT_EQ(CurrentHistory().CanUndo(),
                  c.kept); // a placed object is a step, a dropped one none
    }
}

TEST_F(MouseEditorTest, DraggedLinesKeepTheirThicknessAndOrientation) {
    struct Case {
        int tag;
        bool alternate;
        int subKind;
    };
    // Tag 7 draws vertical lines and 6 horizontal ones, and LineAlternate picks the opposite
    // sub-kind.
    for (const Case& c : {Case{7, false, lsVertical}, Case{7, true, lsVerticalOpposite},
                          Case{6, false, lsHorizontal}, Case{6, true, lsHorizontalOpposite}}) {
        Album.PageObjects.clear();
        Album.ObjectCount = Album.SelectedCount = 0;
        Settings.LineAlternate = c.alternate;
        editor.tbSquareClick(c.tag);
        // The drag spans 5 x 40 mm, so a vertical line takes the 40 mm length and a horizontal one
        // only the 5 mm; both are 5 mm thick.
        Drag({{40, 40}, {45, 80}});
        ASSERT_EQ(Album.ObjectCount, 1);
        const TAlbumObject& line = *Album.PageObjects[0];
        EXPECT_EQ(line.Kind, okLine);
        EXPECT_EQ(line.SubKind, c.subKind);
        EXPECT_DOUBLE_EQ(c.tag == 7 ? line.FrameWidth : line.FrameHeight, 5);
        EXPECT_DOUBLE_EQ(c.tag == 7 ? line.FrameHeight : line.FrameWidth, c.tag == 7 ? 40 : 5);
    }
}

// A line is kept for its length along its own direction: a straight drag
// is enough, and the thickness stays inside the content area.
TEST_F(MouseEditorTest, AStraightDragDrawsALine) {
    struct Case {
        int tag;
        RealPoint from, to;
        RealRect box; // outer box expected
    };
    // The third case runs along the content bottom at 120, where the 5 mm thickness goes upward to
    // 115..120 so the line stays inside.
    for (const Case& c : {Case{6, {40, 40}, {100, 40}, {40, 40, 100, 45}},
                          Case{7, {60, 30}, {60, 90}, {60, 30, 65, 90}},
                          Case{6, {40, 120}, {100, 120}, {40, 115, 100, 120}}}) {
        Album.PageObjects.clear();
        Album.ObjectCount = Album.SelectedCount = 0;
        editor.tbSquareClick(c.tag);
        Drag({c.from, c.to});
        ASSERT_EQ(Album.ObjectCount, 1) << c.tag << " " << c.from.Y;
        const TAlbumObject& line = *Album.PageObjects[0];
        EXPECT_TRUE(EqualRealRect(OuterBox(line), c.box))
            << line.OuterLeft << " " << line.OuterTop << " " << line.OuterWidth << " "
            << line.OuterHeight;
        EXPECT_TRUE(line.Selected);
    }
    // Shorter than 5 mm along the line is still too short.
    Album.PageObjects.clear();
    Album.ObjectCount = Album.SelectedCount = 0;
    editor.tbSquareClick(6);
    // Only 4.9 mm along the horizontal line, however far the drag goes down.
    Drag({{40, 40}, {44.9, 60}});
    EXPECT_EQ(Album.ObjectCount, 0);
}

TEST_F(MouseEditorTest, ShiftKeepsTheToolArmed) {
    editor.tbSquareClick(0);
    // Shift keeps the tool armed after each placement, so the mode stays 0.
    Drag({{40, 40}, {60, 60}}, {true, false});
    EXPECT_EQ(tools.Mode(), 0);
    Drag({{80, 40}, {100, 60}}, {true, false});
    EXPECT_EQ(Album.ObjectCount, 2);
    // A plain drag places the third object and disarms the tool.
    Drag({{40, 80}, {60, 100}});
    EXPECT_EQ(Album.ObjectCount, 3);
    EXPECT_EQ(tools.Mode(), tmNone);
}

TEST_F(MouseEditorTest, TextObjectTakesTheDefaultTextAndItsMeasuredSize) {
    editor.tbSquareClick(5);
    Click(40, 40);
    ASSERT_EQ(Album.ObjectCount, 1);
    const TAlbumObject& text = *Album.PageObjects[0];
    // A new text object starts from this default text, and its box is sized from the measured
    // text, which comes out wider than tall.
    EXPECT_EQ(text.TextBlob.Text, "<New Text Object>\t");
    EXPECT_DOUBLE_EQ(text.OuterLeft, 40);
    EXPECT_GT(text.OuterWidth, text.OuterHeight);
    EXPECT_TRUE(text.Selected);
}

// The dialog gives the new object its text and style; the style becomes the
// next text object's, the text does not. Cancel places nothing.
TEST_F(MouseEditorTest, TheTextDialogDecidesWhetherAndHowATextObjectIsPlaced) {
    // The scripted dialog checks that it got the default text, then sets two lines in style BNN at
    // size 20.
    window.EditText = [](TAlbumObject& o) {
        EXPECT_EQ(o.TextBlob.Text, "<New Text Object>\t");
        str_textblob blob = o.TextBlob;
        blob.Text = "<Airmail>\t<1930>\t";
        blob.Style = "BNN";
        blob.Size = 20;
        o.SetTextBlob(blob);
        return true;
    };
    editor.tbSquareClick(5);
    Click(40, 40);
    ASSERT_EQ(Album.ObjectCount, 1);
    const TAlbumObject& placed = *Album.PageObjects[0];
    EXPECT_EQ(placed.TextBlob.Text, "<Airmail>\t<1930>\t");
    EXPECT_DOUBLE_EQ(placed.OuterLeft, 40);
    EXPECT_GT(placed.OuterHeight, 10); // two lines of 20 points
    // The dialog's style and size become the defaults for the next text object, while the default
    // text stays empty.
    EXPECT_EQ(Settings.TextObject.Style, "BNN");
    EXPECT_EQ(Settings.TextObject.Size, 20);
    EXPECT_TRUE(Settings.TextObject.Text.empty());
    EXPECT_TRUE(CurrentHistory().CanUndo());
    EXPECT_EQ(tools.Mode(), tmNone);

    // Cleared so the check below can show that the cancelled placement adds no undo step.
    CurrentHistory().Clear();
    window.EditText = [](TAlbumObject&) { return false; };
    editor.tbSquareClick(5);
    // With the dialog cancelled nothing is placed and nothing is recorded, and Shift keeps the
    // text tool armed although placing has ended.
    Click(40, 80, {true, false});
    EXPECT_EQ(Album.ObjectCount, 1);
    EXPECT_FALSE(CurrentHistory().CanUndo());
    EXPECT_EQ(tools.Mode(), okTextObject); // Shift keeps the tool for the next one
    EXPECT_NE(tools.Mouse(), MouseState::Placing);
}

// Dragging a text object's corner scales its font to the new width and
// fits the box round the text; no font size fits a box that small.
TEST_F(MouseEditorTest, ATextObjectResizedByItsHandleTakesAFontSize) {
    TAlbumObject& text = Add(okTextObject, 40, 40);
    str_textblob blob = text.TextBlob;
    blob.Text = "<Hello stamps>\t";
    blob.Size = 12;
    text.SetTextBlob(blob);
    // The box is fitted to the 12-point text first, so the width recorded next is the text's own
    // width.
    FitTextObjectBox(text);
    const double width = text.OuterWidth;
    auto dragCornerTo = [&](double x, double y) {
        // A click 1 mm inside the top-left corner selects the object, so its handles exist for the
        // press.
        Click(text.OuterLeft + 1, text.OuterTop + 1);
        const int cx = Px(text.OuterLeft + text.OuterWidth) - 1,
                  cy = Px(text.OuterTop + text.OuterHeight) - 1;
        editor.FormMouseMove({}, {double(cx), double(cy)});
        ASSERT_EQ(editor.HandleUnderPointer(), 8);
        editor.FormMouseDown(MouseButton::Left, {}, {double(cx), double(cy)});
        editor.FormMouseMove({}, At(x, y));
        editor.FormMouseUp(MouseButton::Left, {}, At(x, y));
    };

    // Dragging the corner to twice the width makes the font larger than 20 points and keeps the
    // left at 40, and the refitted box lands between 1.5 and 2 times the old width.
    dragCornerTo(40 + 2 * width, 60);
    EXPECT_GT(text.TextBlob.Size, 20);
    EXPECT_DOUBLE_EQ(text.OuterLeft, 40);
    EXPECT_LE(text.OuterWidth, 2 * width);
    EXPECT_GT(text.OuterWidth, 1.5 * width);
    EXPECT_TRUE(CurrentHistory().CanUndo());

    CurrentHistory().Clear();
    const int size = text.TextBlob.Size;
    const double grown = text.OuterWidth;
    // Half a millimetre from the top-left leaves no font size that fits, so the size, the width
    // and the history stay as they were.
    dragCornerTo(text.OuterLeft + 0.5, text.OuterTop + 0.5);
    EXPECT_EQ(text.TextBlob.Size, size);
    EXPECT_DOUBLE_EQ(text.OuterWidth, grown);
    EXPECT_FALSE(CurrentHistory().CanUndo());
}

TEST_F(MouseEditorTest, ClickOutsideTheContentAreaDoesNothing) {
    editor.tbSquareClick(0);
    Settings.PresizeShape = {true, true, true, true};
    // 10 mm lies in the margin, left of the content edge at 20.
    Click(10, 50);
    // Within a grid step of the edge, in the margin and in the header.
    Settings.GridSpacing = 5;
    // 18 and 17 each lie within one 5 mm step of the content edges but still outside them, so
    // neither places anything.
    Click(18, 50);
    Click(50, 17);
    EXPECT_EQ(Album.ObjectCount, 0);
    // The clicks outside leave tool 0 armed.
    EXPECT_EQ(tools.Mode(), 0);
}

TEST_F(MouseEditorTest, RubberBandSkipsLockedObjectsThatAClickStillSelects) {
    TAlbumObject& line = Add(okLine, 40, 40, 40, 5);
    TAlbumObject& mount = Add(okRectangle, 40, 60);
    TAlbumObject& held = Add(okRectangle, 70, 60);
    TAlbumObject& outside = Add(okRectangle, 130, 90);
    held.SelectLock = true;
    // Letter 6, index 5, locks lines, in the same letter order that the class-lock test in
    // GroupsTest checks.
    window.session.Editing.KindLocks = "NNNNNYN";
    // Selecting the outside rectangle first gives the Shift band something to keep.
    Click(140, 95);
    // The band from 30,30 to 100,80 encloses the line, the mount and held; of these, only the
    // mount is taken.
    Drag({{30, 30}, {100, 80}}, {true, false});
    EXPECT_TRUE(mount.Selected);
    EXPECT_FALSE(line.Selected);
    EXPECT_FALSE(held.Selected);
    EXPECT_TRUE(outside.Selected); // Shift keeps what lay outside
    // A plain click on the kind-locked line still selects it, and selects it alone.
    Click(50, 42);
    EXPECT_TRUE(line.Selected);
    EXPECT_EQ(Album.SelectedCount, 1);
}

// Whatever the band encloses of a group takes the whole group, the front
// member as much as the back one.
TEST_F(MouseEditorTest, ABandAroundAnyMemberTakesItsGroup) {
    TAlbumObject& back = Add(okRectangle, 40, 40, 20, 10);
    TAlbumObject& front = Add(okRectangle, 100, 40, 20, 10);
    TAlbumObject& alone = Add(okRectangle, 40, 80, 20, 10);
    back.SetGroupId(3);
    front.SetGroupId(3);
    // The first band encloses only the front member and the second only the back one; either way
    // both are taken.
    for (const RealRect band : {RealRect{95, 35, 125, 55}, RealRect{35, 35, 65, 55}}) {
        // A click in empty space clears the selection before each band.
        Click(150, 110);
        Drag({{band.Left, band.Top}, {band.Right, band.Bottom}});
        EXPECT_TRUE(back.Selected && front.Selected) << band.Left;
        EXPECT_FALSE(alone.Selected);
    }
    Click(150, 110);
    // A band around the ungrouped rectangle takes it alone.
    Drag({{35, 75}, {65, 95}});
    EXPECT_EQ(Album.SelectedCount, 1);
    EXPECT_TRUE(alone.Selected);
}

// A plain click on one of several selected objects takes it alone when the
// button comes up; a drag moves them all; a group is one unit.
TEST_F(MouseEditorTest, APlainClickOnOneOfSeveralSelectedTakesItAlone) {
    TAlbumObject& a = Add(okRectangle, 40, 40);
    TAlbumObject& b = Add(okRectangle, 70, 40);
    TAlbumObject& c = Add(okRectangle, 100, 40);
    Drag({{30, 30}, {130, 60}});
    ASSERT_EQ(Album.SelectedCount, 3);
    // Dragging from b moves all three 10 mm down, so a goes from 40 to 50.
    Drag({{75, 45}, {75, 55}});
    EXPECT_EQ(Album.SelectedCount, 3);
    EXPECT_DOUBLE_EQ(a.OuterTop, 50);
    // A plain click on b, one of several selected, leaves only b selected and makes it the
    // reference.
    Click(75, 55);
    EXPECT_EQ(Album.SelectedCount, 1);
    EXPECT_TRUE(b.Selected);
    EXPECT_EQ(ReferenceObject(), &b);

    a.SetGroupId(1);
    b.SetGroupId(1);
    // The band 30,30..130,70 takes all three again at their new place, 50..60 down.
    Drag({{30, 30}, {130, 70}});
    // A plain click on a takes its group, a and b, alone, and c drops out.
    Click(45, 55);
    EXPECT_TRUE(a.Selected && b.Selected);
    EXPECT_FALSE(c.Selected);
    Click(75, 55); // the group alone is one unit: it stays as it is
    EXPECT_EQ(Album.SelectedCount, 2);
}

// Handles belong to the selection: once deselected, the object the pointer
// last showed a handle on is not resized by a press there.
TEST_F(MouseEditorTest, AStaleHandleResizesNothing) {
    TAlbumObject& o = Add(okRectangle, 50, 50, 30, 20);
    Click(60, 55);
    const WindowPoint handle{double(Px(o.OuterLeft + o.OuterWidth) - 1),
                             double(Px(o.OuterTop + o.OuterHeight) - 1)};
    // The pointer finds handle 8 while the object is selected, and deselecting afterwards makes
    // that remembered handle stale.
    editor.FormMouseMove({}, handle);
    ASSERT_EQ(editor.HandleUnderPointer(), 8);
    DeselectOthers(nullptr);
    editor.FormMouseDown(MouseButton::Left, {}, handle);
    // The press must not start a resize, so the drag to 100,90 leaves the 30 x 20 size.
    EXPECT_NE(tools.Mouse(), MouseState::Resizing);
    editor.FormMouseMove({}, At(100, 90));
    editor.FormMouseUp(MouseButton::Left, {}, At(100, 90));
    EXPECT_DOUBLE_EQ(o.OuterWidth, 30);
    EXPECT_DOUBLE_EQ(o.OuterHeight, 20);
}

// A drag ended from outside (a command) leaves no trace: no outline, no
// object half placed, nothing moved or resized, and the release after it
// does nothing.
TEST_F(MouseEditorTest, AnAbortedDragChangesNothing) {
    TAlbumObject& o = Add(okRectangle, 50, 50, 30, 20);
    const std::vector<DragStart> starts = DragStarts(o);
    for (size_t i = 0; i < starts.size(); ++i) {
        // Each start is run, the pointer moves to 130,100, and the drag is then ended from
        // outside.
        starts[i].start();
        editor.FormMouseMove({}, At(130, 100));
        ASSERT_TRUE(editor.DragActive()) << i;
        ASSERT_EQ(tools.Mouse(), starts[i].state) << i;
        editor.AbortDrag();
        EXPECT_FALSE(editor.DragActive());
        EXPECT_EQ(tools.Mouse(), MouseState::Idle) << i;
        EXPECT_FALSE(editor.FrameOutline() || editor.BandOutline()) << i;
        // No object is left half placed: the rectangle is still the only one.
        EXPECT_EQ(Album.PageObjects.size(), 1u) << i;
        EXPECT_EQ(tools.Mode(), tmNone);
        // A move and release after the abort act on nothing.
        editor.FormMouseMove({}, At(140, 110));
        editor.FormMouseUp(MouseButton::Left, {}, At(140, 110));
        EXPECT_EQ(Album.PageObjects.size(), 1u) << i;
        EXPECT_DOUBLE_EQ(o.OuterLeft, 50) << i;
        EXPECT_DOUBLE_EQ(o.OuterWidth, 30) << i;
    }
    // None of the four starts left an undo step.
    EXPECT_FALSE(CurrentHistory().CanUndo());
}

// A drag ends only with the release of its button: another press in the
// middle of it (the left button again, plain or with Shift, or the right
// one) neither starts a band or a menu nor disturbs the drag.
TEST_F(MouseEditorTest, APressInTheMiddleOfADragStartsNothing) {
    TAlbumObject& o = Add(okRectangle, 50, 50, 30, 20);
    const std::vector<DragStart> starts = DragStarts(o);
    for (size_t i = 0; i < starts.size(); ++i) {
        starts[i].start();
        editor.FormMouseMove({}, At(130, 100));
        // The box before the extra presses, kept to show that they leave it alone.
        const RealRect box = editor.DragBox();
        // A plain left press in empty space, a Shift-left press and a right press: none may start
        // a band or a menu.
        editor.FormMouseDown(MouseButton::Left, {}, At(30, 30));
        editor.FormMouseDown(MouseButton::Left, {true, false}, At(150, 30));
        editor.FormMouseDown(MouseButton::Right, {}, At(30, 30));
        EXPECT_EQ(tools.Mouse(), starts[i].state) << i;
        EXPECT_TRUE(EqualRealRect(editor.DragBox(), box)) << i;
        // Ending with an abort means the release has nothing to commit and no popup may show.
        editor.AbortDrag();
        editor.FormMouseUp(MouseButton::Left, {}, At(130, 100));
        EXPECT_EQ(window.Popup, -1) << i;
        EXPECT_EQ(Album.PageObjects.size(), 1u) << i;
    }
}

TEST_F(MouseEditorTest, ClicksSelectWholeGroupsAndShiftClicksToggleThem) {
    TAlbumObject& a = Add(okRectangle, 40, 40);
    TAlbumObject& b = Add(okRectangle, 70, 40);
    TAlbumObject& c = Add(okRectangle, 100, 40);
    // Group 0 is a real group, holding a and b.
    a.SetGroupId(0);
    b.SetGroupId(0);
    Click(50, 45);
    // The click on a selects b with it, and a becomes the reference.
    EXPECT_TRUE(b.Selected);
    EXPECT_EQ(ReferenceObject(), &a);
    // The second key flag adds c's group, so all three are selected.
    Click(110, 45, {false, true});
    EXPECT_EQ(Album.SelectedCount, 3);
    // A Shift-click on b toggles the whole group off and leaves c.
    Click(80, 45, {true, false});
    EXPECT_FALSE(a.Selected);
    EXPECT_FALSE(b.Selected);
    EXPECT_TRUE(c.Selected);
}

TEST_F(MouseEditorTest, RightClickChoosesTheMenuByTheClassesSelected) {
    Add(okRectangle, 40, 40);
    TAlbumObject& text = Add(okTextObject, 80, 40);
    Click(50, 45);
    // A right press on the unselected text object while the rectangle is selected leaves the menu
    // pending until release.
    editor.FormMouseDown(MouseButton::Right, {}, At(85, 45));
    EXPECT_EQ(tools.Mouse(), MouseState::MenuPending);
    // The release adds the text object to the selection, and a rectangle with a text object gives
    // the combined popup.
    editor.FormMouseUp(MouseButton::Right, {}, At(85, 45));
    EXPECT_EQ(tools.Mouse(), MouseState::Idle);
    EXPECT_TRUE(text.Selected);
    EXPECT_EQ(Album.SelectedCount, 2);
    EXPECT_EQ(window.Popup, PopCombo);
    // A right click on empty space gives the page popup.
    editor.FormMouseDown(MouseButton::Right, {}, At(150, 100));
    editor.FormMouseUp(MouseButton::Right, {}, At(150, 100));
    EXPECT_EQ(window.Popup, PopPage);
    // With a tool armed the right button only disarms it.
    window.Popup = -1;
    editor.tbSquareClick(1);
    EXPECT_EQ(tools.Mouse(), MouseState::ToolArmed);
    // With a tool armed, the right press returns to idle and disarms the tool, and its release
    // shows no popup.
    editor.FormMouseDown(MouseButton::Right, {}, At(150, 100));
    EXPECT_EQ(tools.Mouse(), MouseState::Idle);
    editor.FormMouseUp(MouseButton::Right, {}, At(150, 100));
    EXPECT_EQ(tools.Mode(), tmNone);
    EXPECT_EQ(window.Popup, -1);
}

TEST_F(MouseEditorTest, PastePlacesTheClipboardCornerAtTheClick) {
    TAlbumObject& a = Add(okRectangle, 30, 80);
    TAlbumObject& b = Add(okRectangle, 50, 40);
    a.SetSelected(true);
    b.SetSelected(true);
    // a has the smaller left (30) and b the smaller top (40), so the clipboard corner is (30, 40).
    window.session.Clipboard.CopySelectedObjects();
    editor.mmPasteClick();
    EXPECT_EQ(tools.Mode(), tmPaste);
    // The corner goes to 100,60, so a's copy lands at left 100 with a's 40 mm top offset from b
    // kept, and b's copy lands at top 60 with b's 20 mm left offset from a kept.
    Click(100, 60);
    ASSERT_EQ(Album.ObjectCount, 4);
    // The smallest left (a's) and the smallest top (b's) go to the click.
    EXPECT_DOUBLE_EQ(Album.PageObjects[2]->OuterLeft, 100);
    EXPECT_DOUBLE_EQ(Album.PageObjects[2]->OuterTop, Round2(60 + a.OuterTop - b.OuterTop));
    EXPECT_DOUBLE_EQ(Album.PageObjects[3]->OuterLeft, Round2(100 + b.OuterLeft - a.OuterLeft));
    EXPECT_DOUBLE_EQ(Album.PageObjects[3]->OuterTop, 60);
    // The originals are deselected, and the two copies form the selection.
    EXPECT_FALSE(a.Selected);
    EXPECT_EQ(Album.SelectedCount, 2);
    EXPECT_EQ(tools.Mode(), tmNone);
    EXPECT_TRUE(CurrentHistory().CanUndo());
    // Copies that would leave the content area are skipped.
    editor.mmPasteClick();
    // At 140, a's copy ends at 160 and fits, but b's copy would end at 180, past 170, and is
    // skipped, leaving five objects.
    Click(140, 60);
    EXPECT_EQ(Album.ObjectCount, 5);
}

// Pasted groups are groups of their own, never joined to the originals.
TEST_F(MouseEditorTest, PastedGroupsGetNumbersOfTheirOwn) {
    TAlbumObject& a = Add(okRectangle, 30, 40);
    TAlbumObject& b = Add(okRectangle, 60, 40);
    // A third object already holds group 0, so both 0 and 1 are taken before the paste.
    Add(okRectangle, 30, 100).SetGroupId(0);
    a.SetGroupId(1);
    b.SetGroupId(1);
    // The click on a selects its group, a and b.
    Click(35, 45);
    ASSERT_EQ(Album.SelectedCount, 2);
    window.session.Clipboard.CopySelectedObjects();
    editor.mmPasteClick();
    // The copies go to list positions 3 and 4 and share one group number.
    Click(30, 70);
    ASSERT_EQ(Album.ObjectCount, 5);
    const int pasted = Album.PageObjects[3]->GroupId;
    EXPECT_EQ(Album.PageObjects[4]->GroupId, pasted);
    EXPECT_NE(pasted, 0);
    EXPECT_NE(pasted, 1);
    // A click on a copy selects both copies and neither original.
    Click(35, 75);
    EXPECT_EQ(Album.SelectedCount, 2);
    EXPECT_FALSE(a.Selected || b.Selected);
}

// A paste on the pixel where the copied corner lay puts the copies exactly
// where the originals were, not at that pixel's millimetre.
TEST_F(MouseEditorTest, PasteOnTheCopiedCornerKeepsItsPlaceExactly) {
    TAlbumObject& a = Add(okRectangle, 30.03, 64.03);
    a.SetSelected(true);
    window.session.Clipboard.CopySelectedObjects();
    Album.PageObjects.clear();
    Album.ObjectCount = Album.SelectedCount = 0;
    editor.mmPasteClick();
    // The pixel of the copied corner; rounding to whole pixels puts its millimetre position off
    // 30.03, as the ASSERT confirms.
    const platform::Rect corner = RectFromRealRect(view.Mapping(), {30.03, 64.03, 30.03, 64.03});
    const WindowPoint click{double(corner.Left), double(corner.Top)};
    ASSERT_NE(Round2(PageMMAt(view.Mapping(), click).X), 30.03);
    editor.FormMouseDown(MouseButton::Left, {}, click);
    editor.FormMouseUp(MouseButton::Left, {}, click);
    ASSERT_EQ(Album.ObjectCount, 1);
    // The copy lands at exactly 30.03, 64.03 and not at the pixel's millimetre position.
    EXPECT_DOUBLE_EQ(Album.PageObjects[0]->OuterLeft, 30.03);
    EXPECT_DOUBLE_EQ(Album.PageObjects[0]->OuterTop, 64.03);
}

TEST_F(MouseEditorTest, PasteWithAnEmptyClipboardKeepsTheTool) {
    // With tool 2 armed, a paste with nothing on the clipboard leaves that tool armed instead of
    // switching to paste mode.
    editor.tbSquareClick(2);
    editor.mmPasteClick();
    EXPECT_EQ(tools.Mode(), 2);
}

} // namespace
