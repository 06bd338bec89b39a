#pragma once

#include <array>
#include <cstddef>

// The fields of the property dialogs' scratch object.
enum ChangedField : int {
    cfFillColor = 0,
    cfBorderColor = 1,
    cfBorderStyle = 2,
    cfPicture = 3,
    cfKind = 4,
    cfBlobName = 5,
    cfBlobSize = 6,
    cfBlobStyle = 7,
    cfBlobColor = 8,
    cfBlobText = 9,
    cfBlobAlign = 10,
    cfBlobOrient = 11,
    // Text blocks: base + 6 * block (0 above, 1 below, 2 inside, 3 over image).
    // The font's name, size, style letters and colour each count alone, so
    // a font dialog that changed only the size changes only sizes.
    cfBlockFont = 12,
    cfBlockSize = 13,
    cfBlockStyle = 14,
    cfBlockColor = 15,
    cfBlockText = 16,
    cfBlockAlign = 17,
    cfFrameLeft = 37,
    cfFrameTop = 38,
    cfOuterLeft = 39,
    cfOuterTop = 40,
    cfOuterWidth = 41,
    cfOuterHeight = 42,
    cfFrameWidth = 43,
    cfFrameHeight = 44,
    cfAboveGap = 45,
    cfBelowGap = 46,
    cfInsideGap = 47,
    cfImageGap = 48,
    cfInsideSpace = 49,
    cfOutsideSpace = 50,
    cfBookmark = 51,
    cfSubKind = 52,
};

constexpr int BlockFieldStep = 6;
constexpr int BlockFont(int block) {
    return cfBlockFont + BlockFieldStep * block;
}
constexpr int BlockSize(int block) {
    return cfBlockSize + BlockFieldStep * block;
}
constexpr int BlockStyle(int block) {
    return cfBlockStyle + BlockFieldStep * block;
}
constexpr int BlockColor(int block) {
    return cfBlockColor + BlockFieldStep * block;
}
constexpr int BlockText(int block) {
    return cfBlockText + BlockFieldStep * block;
}
constexpr int BlockAlign(int block) {
    return cfBlockAlign + BlockFieldStep * block;
}

// Which fields of the scratch object the user changed in a property
// dialog; only those are copied into the selected objects on OK, so objects
// keep their own values everywhere else. Each dialog starts with none and
// hands its marks to the trials and the apply step of its Properties
// command.
class TChangedFields {
public:
    bool Has(int field) const { return marks[static_cast<std::size_t>(field)]; }
    void Set(int field) { marks[static_cast<std::size_t>(field)] = true; }
    bool Any() const;

private:
    std::array<bool, 100> marks{};
};
