/*
 * Keeps the page border pieces and titles as ordinary objects in Album.PageObjects, derived from
 * the current page descriptor. MakeBorders appends, repositions or removes the eight border
 * pieces. MakeTitles keeps one object for each title slot that has text, measuring it through a
 * screen render context. Both keep Album.ObjectCount in step with the list and finish by
 * renumbering the objects.
 */
#include "render/PageDecorations.h"

#include "document/AlbumState.h"
#include "render/ObjectDrawing.h"
#include "render/Titles.h"

#include <algorithm>
#include <array>

namespace {

bool IsBorderPiece(const TAlbumObject& o) {
    return o.Kind == okPageBorderCorner || o.Kind == okPageBorderEdge;
}

struct Placement {
    double left, top, width, height;
};

// Edges 1-4 run between the corners; corners 1-4 are BW squares.
Placement PiecePlacement(int kind, int piece) {
    const str_pagedesc& d = Album.PageDesc;
    const double lm = d.LeftMargin, tm = d.TopMargin, rm = d.RightMargin, bm = d.BottomMargin;
    const double pw = Album.PageWidthMM, ph = Album.PageHeightMM, bw = d.Border.Width;
    const double across = pw - lm - rm - 2 * bw, down = ph - tm - bm - 2 * bw;
    const double right = pw - rm - bw, bottom = ph - bm - bw;
    if (kind == okPageBorderEdge) {
        switch (piece) {
        case 1:
            return {lm + bw, tm, across, bw};
        case 2:
            return {right, tm + bw, bw, down};
        case 3:
            return {lm + bw, bottom, across, bw};
        default:
            return {lm, tm + bw, bw, down};
        }
    }
    switch (piece) {
    case 1:
        return {lm, tm, bw, bw};
    case 2:
        return {right, tm, bw, bw};
    case 3:
        return {right, bottom, bw, bw};
    default:
        return {lm, bottom, bw, bw};
    }
}

void Place(TAlbumObject& o, double left, double top, double width, double height) {
    o.SetOuterLeft(left);
    o.SetOuterTop(top);
    o.SetOuterWidth(width);
    o.SetOuterHeight(height);
}

void PlacePiece(TAlbumObject& piece) {
    // Each piece copies the border record, so its colour and width follow the page descriptor each
    // time it is placed.
    piece.BorderRec = Album.PageDesc.Border;
    const Placement p = PiecePlacement(piece.Kind, piece.SubKind);
    Place(piece, p.left, p.top, p.width, p.height);
}

TAlbumObject& Append(int kind, int subKind) {
    auto object = TAlbumObject::Create(kind);
    object->SetSubKind(subKind);
    Album.PageObjects.push_back(std::move(object));
    // The count rises with every append, matching the decrements where objects are removed.
    ++Album.ObjectCount;
    return *Album.PageObjects.back();
}

// Takes the pieces off the page: their area is whitened and whatever lay
// under them is marked for drawing again.
void RemoveBorderPieces(platform::Canvas& pageBuffer, const ScreenMapping& view) {
    ObjectList& objects = Album.PageObjects;
    for (auto& piece : objects) {
        if (!IsBorderPiece(*piece)) continue;
        const platform::Rect area = PixelRectOf(*piece, view);
        Erase(pageBuffer, view, area);
        // Only objects that are not border pieces are marked, since every piece is removed below.
        for (auto& other : objects)
            if (!IsBorderPiece(*other) && PixelRectOf(*other, view).Intersects(area))
                other->Dirty = true;
    }
    // erase_if returns how many objects were removed, and that number is taken off ObjectCount.
    const auto removed = std::erase_if(objects, [](const auto& o) { return IsBorderPiece(*o); });
    Album.ObjectCount -= static_cast<int>(removed);
}

} // namespace

void MakeBorders(platform::Canvas& pageBuffer, const ScreenMapping& view) {
    ObjectList& objects = Album.PageObjects;
    // Whether a border exists is judged by edges only; corners are created and removed together
    // with them.
    const bool present = std::any_of(objects.begin(), objects.end(),
                                     [](const auto& o) { return o->Kind == okPageBorderEdge; });
    if (Album.PageDesc.Border.Width == 0) {
        if (present) RemoveBorderPieces(pageBuffer, view);
    } else if (present) {
        for (auto& o : objects)
            if (IsBorderPiece(*o)) PlacePiece(*o);
    } else {
        // Four edges and then four corners are appended after every existing object in the list.
        for (int kind : {okPageBorderEdge, okPageBorderCorner})
            for (int piece = 1; piece <= 4; ++piece)
                PlacePiece(Append(kind, piece));
    }
    Album.RenumberObjects();
}

void MakeTitles(platform::Canvas& pageBuffer, const ScreenMapping& view) {
    // This context is used only for measuring the title sizes; nothing is drawn here.
    const RenderContext measuring(RenderTarget::Screen, pageBuffer, view);
    ObjectList& objects = Album.PageObjects;
    const str_pagedesc& d = Album.PageDesc;
    const double pw = Album.PageWidthMM, ph = Album.PageHeightMM;
    for (int slot = 0; slot < TitleSlots; ++slot) {
        const str_title& titles = d.Titles[static_cast<size_t>(slot)];
        const auto found = std::find_if(objects.begin(), objects.end(), [slot](const auto& o) {
            return o->Kind == okPageTitle && o->SubKind == slot;
        });
        if (titles.Title.Text.empty() && titles.SubTitle.Text.empty()) {
            if (found != objects.end()) {
                // find_if locates only the first object in the slot, so only that one is removed
                // here or updated below.
                objects.erase(found);
                --Album.ObjectCount;
            }
            continue;
        }
        TAlbumObject& title = found != objects.end() ? **found : Append(okPageTitle, slot);
        const double width = MeasureTitleWidth(measuring, titles);
        const double height = MeasureTitleHeight(measuring, titles);
        // Centre slots are centred on the page here; drawing centres them
        // between the margins.
        const int column = slot % 3;
        // Example: page width 210 and title width 50 put a centre-column title at left 80.
        const double left = column == 0   ? d.LeftMargin
                            : column == 1 ? (pw - width) / 2
                                          : pw - d.RightMargin - width;
        // Slots 0 to 2 sit in the header, above the top margin. Other slots end Footer below the
        // bottom margin: with height 297, bottom margin 15, footer 10 and title height 8, the top
        // is 284.
        const double top =
            slot < 3 ? d.TopMargin - d.Header : ph - d.BottomMargin + d.Footer - height;
        Place(title, left, top, width, height);
    }
    Album.RenumberObjects();
}
