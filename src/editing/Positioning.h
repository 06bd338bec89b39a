#pragma once

#include <memory>
#include <string>

class TAlbumObject;

inline constexpr const char* EmptyValueMessage = "You must enter a value here.";
inline constexpr const char* PositionOffPageMessage =
    "Positional changes will not allow the selected objects to fit the page. Please adjust the "
    "properties or click "
    "on Cancel.";

// What the positioning dialog shows: the chosen edges of the working object
// and where the reference's left and top edges will end, offsets included,
// all counted from the display origin.
struct PositionDisplay {
    double H = 0, V = 0;
    double Left = 0, Top = 0, Width = 0, Height = 0;
};

// The positioning command without its window: a working copy of the
// reference object (or its group's box) that the typed values move, and
// the move of the selection onto it. The editor session keeps one, shared
// by the dialog and the command: the choices and offsets outlive an
// opening, so each one starts with the last ones.
class TPositioning {
public:
    bool Inside = true;   // frame (else the entire object box)
    bool LeftEdge = true; // else the right edge
    bool TopEdge = true;  // else the bottom edge
    bool ApplyH = false, ApplyV = false, ApplyOX = false, ApplyOY = false;
    double OffsetX = 0, OffsetY = 0;

    TPositioning();
    ~TPositioning();

    // Loads a working copy of the source object, standing for its whole
    // group when it is grouped; the check boxes start cleared.
    void InitStuff(const TAlbumObject& source);
    const TAlbumObject* Working() const { return working.get(); }

    // The display origin: the content origin with BaseZeroAlign.
    static double OriginX();
    static double OriginY();
    PositionDisplay Display() const;

    // Typed edge positions and offsets; text that is not a whole number
    // keeps the value.
    void EditH(const std::string& text);
    void EditV(const std::string& text);
    void EditOX(const std::string& text);
    void EditOY(const std::string& text);
    // Back to the position at opening; offsets and choices stay.
    void Reset();

    // Whether the move keeps every selected object inside the content area;
    // the objects end where they were.
    bool Trial();
    // Moves the selection as one undo step and redraws.
    void Apply();

private:
    void MoveUnits();
    bool MoveByOffsets(bool check);

    std::unique_ptr<TAlbumObject> working;
    std::unique_ptr<TAlbumObject> resetCopy;
};
