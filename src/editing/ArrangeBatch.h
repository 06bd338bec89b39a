#pragma once

#include <optional>
#include <vector>

class TAlbumObject;
class TPageView;

// The drawing of one editing command that moves or sizes objects: each
// object is erased where it was, whatever it uncovered or now covers is
// drawn again, and only the changed rectangle reaches the window. Works on
// the editor window's page view.
class TArrangeBatch {
public:
    // Starts the batch: no marks, an empty changed rectangle.
    TArrangeBatch();

    // Moves the object to a new left and/or top (rounded to hundredths).
    void Relocate(TAlbumObject& object, std::optional<double> left, std::optional<double> top);
    void MoveBy(TAlbumObject& object, double dx, double dy);
    // Erases the object where it is, before the caller changes its size or
    // kind in place; it is drawn again at the end.
    void Touch(TAlbumObject& object);
    // Whether the object was relocated or touched in this batch.
    bool Relocated(const TAlbumObject& object) const;

    // Draws what changed and the thumbnail; with one object selected its box
    // shows in the status bar.
    void Finish();

private:
    TPageView& view;
    std::vector<bool> relocated; // by list index
};
