/*
 * Checks the window's tool table against ObjectKinds and the status-bar help each tool gives. The
 * first test requires a tool for exactly the kinds with a placement rule, tools listed in Tag
 * order, and an upright variant only for the line. The second arms each tool through a
 * TMouseEditor, sets shift and presizing, and compares PageHelpText.
 */
#include "app/KindEntries.h"

#include "SessionWindow.h"
#include "app/StatusTexts.h"
#include "config/Settings.h"
#include "config/SettingsFile.h"
#include "editing/MouseEditor.h"
#include "render/PageView.h"

#include <gtest/gtest.h>

// The window's side of the kinds: a tool for every kind placed by hand, and
// the placement help each tool shows in the status bar.

namespace {

TEST(KindTools, EveryKindPlacedByHandHasATool) {
    for (const KindTraits& kind : ObjectKinds)
        EXPECT_EQ(ToolFor(kind.Code, false) != nullptr, kind.Placement != PlacementRule::None)
            << kind.Code;
    int tag = 0;
    for (const KindTool& tool : KindTools())
        EXPECT_EQ(tool.Tag, tag++) << "tools are listed in Tag order";
    EXPECT_EQ(ToolFor(okLine, true)->Tag, 7);
    EXPECT_EQ(ToolFor(okRectangle, true)->Tag, 0); // only the line has an upright tool
    EXPECT_EQ(ToolFor(tmPaste, false), nullptr);
}

TEST(KindTools, PlacementHelpFollowsTheToolShiftAndPresizing) {
    Settings = DefaultSettings();
    struct Case {
        int mode;
        bool vertical, shift, presized;
        const char* help;
    };
    // The paste tool is armed only while the object clipboard holds something.
    SessionWindow window;
    // The editor window is registered so the paste tool sees the filled clipboard; it is
    // unregistered and the settings reset at the end, so later tests start clean.
    SetEditorWindow(&window);
    window.session.Clipboard.ClipboardObjects.push_back(TAlbumObject::Create(okRectangle));
    window.session.Clipboard.ObjectClipboardHeld = true;
    for (const Case& c : {
             // Presizing turns click-and-drag into a click except for the line, and shift gives a
             // Multiple mode for the triangle and circle but leaves the text object's and line's
             // help as without it.
             Case{okRectangle, false, false, true, "Click to place a rectangle."},
             Case{okInvertedTriangle, false, false, false,
                  "Click and drag to place an inverted triangle."},
             Case{okInvertedTriangle, false, true, false, "Multiple Triangle Mode"},
             Case{okCircle, false, true, true, "Multiple Circle Mode"},
             Case{okTextObject, false, true, false, "Click to place a text object."},
             Case{okLine, false, false, true, "Click and drag to place a horizontal line."},
             Case{okLine, true, true, false, "Click and drag to place a vertical line."},
             Case{tmPaste, false, false, false, "Click to place objects at cursor."},
         }) {
        // One presizing value for every kind, so each case sets it regardless of which kind is
        // tested.
        Settings.PresizeShape.fill(c.presized);
        ToolState state;
        TPageView view;
        TMouseEditor editor(view, state);
        // Tool 7 is the upright line, as the first test asserts, so vertical cases arm it instead
        // of the case's kind.
        if (c.mode == tmPaste)
            editor.mmPasteClick();
        else
            editor.tbSquareClick(c.vertical ? 7 : c.mode);
        state.SetShiftHeld(c.shift);
        EXPECT_EQ(PageHelpText(state, 0), c.help) << c.mode;
    }
    SetEditorWindow(nullptr);
    Settings = DefaultSettings();
}

} // namespace
