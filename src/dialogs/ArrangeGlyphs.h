#pragma once

#include <QIcon>

// The small pictures of the arrangement buttons, drawn rather than loaded
// so that they scale with the screen: one per alignment Tag, one per nudge
// direction, and the edit commands of the tool bar.
QIcon AlignGlyph(int tag);
QIcon NudgeGlyph(int tag);

enum class EditGlyphKind { Cut, Copy, Paste, Undo, Redo, Palette, Properties, Positions, Picture };
QIcon EditGlyph(EditGlyphKind kind);
