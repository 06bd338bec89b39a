#pragma once

#include "document/AlbumObject.h"

#include <tuple>

// The fields of a page object that a copy carries (those the page file
// stores, and the geometry the file derives them into), as one tuple of
// references: for a const object a tuple to read, else one to assign.
template <typename O> auto StoredFields(O& o) {
    return std::tie(o.FillColor, o.ImagePath, o.BorderRec, o.Kind, o.TextBlob, o.TextBlocks,
                    o.FrameLeft, o.FrameTop, o.SideInset, o.TopInset, o.BottomInset, o.FrameWidth,
                    o.FrameHeight, o.AboveHeight, o.BelowHeight, o.InsideHeight, o.OverHeight,
                    o.PictureLeft, o.PictureTop, o.PictureWidth, o.PictureHeight, o.AboveGap,
                    o.BelowGap, o.ImageGap, o.InsideGap, o.PictureSideInset, o.PictureTopInset,
                    o.PictureBottomInset, o.InsideSpace, o.OutsideSpace, o.GroupId, o.OuterLeft,
                    o.OuterTop, o.OuterWidth, o.OuterHeight, o.SubKind, o.Bookmark, o.PackageOffset,
                    o.PackageLength, o.SelectLock, o.MoveLock);
}
