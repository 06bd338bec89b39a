#pragma once

#include "editing/EditorWindow.h"

// What the files of the mouse editor share: the window, the plain cursor,
// the thickness of lines and the edges each sizing handle moves (handles
// 1..8 run from top-left to bottom-right).
namespace mouse_parts {

inline EditorWindow& Window() {
    return CurrentEditorWindow();
}

constexpr int crDefault = 0;
// The thickness of every line, across its direction.
constexpr double LineThickness = 5;

constexpr bool NearLeftHandle(int h) {
    return h == 1 || h == 4 || h == 6;
}
constexpr bool NearRightHandle(int h) {
    return h == 3 || h == 5 || h == 8;
}
constexpr bool NearTopHandle(int h) {
    return h == 1 || h == 2 || h == 3;
}
constexpr bool NearBottomHandle(int h) {
    return h == 6 || h == 7 || h == 8;
}

} // namespace mouse_parts
