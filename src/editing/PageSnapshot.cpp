#include "editing/PageSnapshot.h"

#include <tuple>

namespace {

// The fields AssignTo copies, for comparison.
auto StoredFields(const TAlbumObject& o) {
    return std::tie(o.FillColor, o.ImagePath, o.BorderRec, o.Kind, o.TextBlob, o.TextBlocks, o.FrameLeft,
                    o.FrameTop, o.SideInset, o.TopInset, o.BottomInset, o.FrameWidth, o.FrameHeight,
                    o.AboveHeight, o.BelowHeight, o.InsideHeight, o.OverHeight, o.PictureLeft, o.PictureTop,
                    o.PictureWidth, o.PictureHeight, o.AboveGap, o.BelowGap, o.ImageGap, o.InsideGap,
                    o.PictureSideInset, o.PictureTopInset, o.PictureBottomInset, o.InsideSpace, o.OutsideSpace,
                    o.GroupId, o.OuterLeft, o.OuterTop, o.OuterWidth, o.OuterHeight, o.SubKind, o.Bookmark,
                    o.PackageOffset, o.PackageLength, o.SelectLock, o.MoveLock);
}

bool SameKinds(const ObjectList& a, const ObjectList& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i]->Kind != b[i]->Kind) return false;
    return true;
}

}  // namespace

KeptObject KeepObject(const TAlbumObject& object) {
    auto copy = TAlbumObject::Create(object.Kind);
    object.AssignTo(*copy);
    copy->Mark = object.Selected;
    return copy;
}

ObjectList KeepObjects(const ObjectList& objects) {
    ObjectList copies;
    copies.reserve(objects.size());
    for (const auto& object : objects) copies.push_back(KeepObject(*object));
    return copies;
}

bool SameObject(const TAlbumObject& a, const TAlbumObject& b) { return StoredFields(a) == StoredFields(b); }

std::optional<TContentChange> CompareContent(const str_pagedesc& descBefore, ObjectList before,
                                             const str_pagedesc& descAfter, const ObjectList& after) {
    TContentChange change;
    if (!(descBefore == descAfter)) {
        change.DescBefore = descBefore;
        change.DescAfter = descAfter;
    }
    if (!SameKinds(before, after)) {
        change.Whole = true;
        change.Before = std::move(before);
        change.After = KeepObjects(after);
        return change;
    }
    for (std::size_t i = 0; i < before.size(); ++i)
        if (!SameObject(*before[i], *after[i]))
            change.Changes.push_back({static_cast<int>(i), std::move(before[i]), KeepObject(*after[i])});
    if (change.Changes.empty() && !change.DescBefore) return std::nullopt;
    return change;
}
