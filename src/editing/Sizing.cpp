/*
 * Covers Same Width/Height, the font-size search for text objects and Adjust Aspect for pictures.
 * A non-text object is changed through a copy: the copy is laid out, checked with OuterBoxFits,
 * and only then assigned over the original. A text object is changed by a new font size that
 * ResizeTextObject finds on a copy by measuring it one point at a time. Inside a command's
 * TEditScope, batch.Touch marks each object before it changes, so the command is one undo step.
 */
#include "editing/Sizing.h"

#include "core/DeviceMapping.h"
#include "core/Rounding.h"
#include "core/UserPort.h"
#include "document/AlbumState.h"
#include "document/TextObjectMeasure.h"
#include "editing/ContentArea.h"
#include "editing/EditScope.h"
#include "editing/EditingState.h"
#include "editing/EditorWindow.h"
#include "editing/PageGeometry.h"
#include "platform/TextPrimitives.h"
#include "render/ShapePicture.h"

namespace {

// A size no page could show; growing a text stops there even when its
// extent stops growing (an empty or blank text).
constexpr int LargestFontSize = 1000;
constexpr int SmallestFontSize = 4;

std::unique_ptr<TAlbumObject> CopyOf(const TAlbumObject& source) {
    auto copy = TAlbumObject::Create(source.Kind);
    source.AssignTo(*copy);
    return copy;
}

bool Sideways(const TAlbumObject& o) {
    // Text turned 90 or 270 degrees runs down the page, so its writing direction lies along the
    // height.
    return o.TextBlob.Orient == 90 || o.TextBlob.Orient == 270;
}

// The extent of the text along its writing direction, in mm.
double AlongExtent(const TAlbumObject& o) {
    double widest = 0;
    return Round2(MeasureTextObject(o, MeasuringCanvas(), Sideways(o), widest));
}

bool IsHorizontalLine(const TAlbumObject& o) {
    return o.Kind == okLine && (o.SubKind == lsHorizontal || o.SubKind == lsHorizontalOpposite);
}
bool IsVerticalLine(const TAlbumObject& o) {
    return o.Kind == okLine && (o.SubKind == lsVertical || o.SubKind == lsVerticalOpposite);
}

// Overwrites the object by its resized copy when the copy fits the page.
void TakeCopyIfFits(TEditScope& batch, TAlbumObject& object, TAlbumObject& copy) {
    copy.Layout();
    // When the copy does not fit, the original is neither touched nor changed.
    if (!OuterBoxFits(copy)) return;
    batch.Touch(object);
    copy.AssignTo(object);
}

void ResizeText(TEditScope& batch, TAlbumObject& object, bool sameWidth, double w, double h) {
    // A text object is resized only along its writing direction. Same Width skips sideways text,
    // and Same Height skips upright text.
    if (Sideways(object) == sameWidth) return;
    RealRect target{object.OuterLeft, object.OuterTop, object.OuterLeft + object.OuterWidth,
                    object.OuterTop + object.OuterHeight};
    // Only one edge of the box moves, to the reference's width or height measured from the
    // object's own left or top.
    if (sameWidth)
        target.Right = object.OuterLeft + w;
    else
        target.Bottom = object.OuterTop + h;
    const int size = ResizeTextObject(object, target);
    // A result of 0 means no size fitted, and the object stays as it was.
    if (size <= 0) return;
    batch.Touch(object);
    str_textblob blob = object.TextBlob;
    blob.Size = size;
    object.SetTextBlob(blob);
    FitTextObjectBox(object);
    object.Layout();
}

// The pixel size of the object's picture, or nothing when it cannot be read.
std::optional<std::pair<int, int>> PictureSize(TAlbumObject& object) {
    // The image is loaded from its path before its pixel size is read.
    object.LoadImage(object.ImagePath);
    return ShapePictureSize(object);
}

} // namespace

int ResizeTextObject(const TAlbumObject& object, const RealRect& rect) {
    if (object.Kind != okTextObject) return 0;
    auto copy = CopyOf(object);
    copy->SetOuterLeft(rect.Left);
    copy->SetOuterTop(rect.Top);
    copy->SetOuterWidth(rect.Right - rect.Left);
    copy->SetOuterHeight(rect.Bottom - rect.Top);
    const bool sideways = Sideways(object);
    const double newSize = sideways ? copy->OuterHeight : copy->OuterWidth;
    const double oldSize = sideways ? object.OuterHeight : object.OuterWidth;
    // An unchanged extent returns 0 before anything is measured.
    if (newSize == oldSize) return 0;

    // The text aims at 1/1.1 of the box. For example, a new width of 55 mm gives a target of 50
    // mm.
    const double target = Round2(newSize / 1.1);
    int size = copy->TextBlob.Size;
    double r = AlongExtent(*copy);
    if (r <= 0) return 0; // no text to fit
    if (newSize <= oldSize) {
        // Shrinking lowers the size one point at a time until the extent reaches the target. For
        // example, size 12 measuring 60 mm steps down toward a 50 mm target, and it gives up below
        // 4 points.
        while (r > target) {
            if (--size < SmallestFontSize) return 0;
            copy->TextBlob.Size = size;
            r = AlongExtent(*copy);
        }
    } else {
        // Growing raises the size until the extent passes the target or reaches 1000.
        while (r <= target && size < LargestFontSize) {
            copy->TextBlob.Size = ++size;
            r = AlongExtent(*copy);
        }
        --size; // the last size that fitted
        if (size < SmallestFontSize) return 0;
    }
    copy->TextBlob.Size = size;
    FitTextObjectBox(*copy);
    // After the box is refitted to the new size, it must still lie in the content area.
    return OuterBoxFits(*copy) ? size : 0;
}

void ResizeObjects(bool sameWidth) {
    if (Album.SelectedCount <= 1) return;
    TAlbumObject* reference = ReferenceObject();
    bool onPage = false;
    for (const auto& o : Album.PageObjects)
        onPage = onPage || (o.get() == reference && o->Selected);
    if (!onPage) {
        // The remembered reference left the selection: the first selected
        // object stands in for it.
        for (const auto& o : Album.PageObjects)
            if (o->Selected) {
                reference = o.get();
                break;
            }
    }
    const double w = reference->OuterWidth, h = reference->OuterHeight;
    TEditScope batch(sameWidth ? "Same Width" : "Same Height");
    for (auto& owned : Album.PageObjects) {
        TAlbumObject& object = *owned;
        if (!object.Selected) continue;
        // The kind's sizing rule picks the route: text by font size, no sizing, lines in one
        // direction, or the frame directly.
        const SizingRule sizing = KindTraitsOf(object.Kind).Sizing;
        if (sizing == SizingRule::Text) {
            ResizeText(batch, object, sameWidth, w, h);
            continue;
        }
        if (sizing == SizingRule::None) continue;
        // A line only takes the dimension that runs along it: horizontal lines take the width,
        // vertical lines the height.
        if (sizing == SizingRule::Line &&
            !(sameWidth ? IsHorizontalLine(object) : IsVerticalLine(object)))
            continue;
        auto copy = CopyOf(object);
        if (sameWidth)
            copy->SetOuterWidth(w);
        else
            copy->SetOuterHeight(h);
        TakeCopyIfFits(batch, object, *copy);
    }
}

void AspectRateClick(int tag) {
    if (Album.SelectedCount == 0) return;
    TEditScope batch("Picture Size");
    for (auto& owned : Album.PageObjects) {
        TAlbumObject& object = *owned;
        if (!object.Selected || object.ImagePath.empty()) continue;
        const auto pixels = PictureSize(object);
        if (!pixels) {
            InfoMessage("The picture " + object.ImagePath + " cannot be read.");
            // The first unreadable picture ends the whole command, and objects already changed
            // keep their changes in the batch.
            break;
        }
        const double iw = pixels->first, ih = pixels->second;
        if (tag == asActualSize) {
            auto copy = CopyOf(object);
            // One picture pixel to one pixel of the screen.
            const double dpi = EditorViewMapping().ScreenDPI;
            // Millimetres are pixels / dpi × 25.4. For example, 192 pixels at 96 dpi gives 50.8
            // mm.
            copy->SetFrameWidthFromPicture(iw / dpi * 25.4);
            copy->SetFrameHeightFromPicture(ih / dpi * 25.4);
            TakeCopyIfFits(batch, object, *copy);
            continue;
        }
        const double W = object.OuterWidth, H = object.OuterHeight;
        // An exact comparison: a frame already in the picture's proportion is left alone.
        if (ih / iw == H / W) continue;
        if (tag == asMakeTaller) {
            // The width is kept. For example, a 400 × 300 pixel picture in a frame 40 mm wide
            // gives a height of 30 mm, skipped if the bottom would pass the content bottom.
            const double height = W * ih / iw;
            if (Round2(object.OuterTop + height) > ContentBottom()) continue;
            batch.Touch(object);
            object.SetOuterHeight(height);
        } else if (tag == asMakeWider) {
            // The height is kept. For example, a 400 × 300 pixel picture in a frame 30 mm high
            // gives a width of 40 mm, skipped if it would pass the content right.
            const double width = iw * H / ih;
            if (Round2(object.OuterLeft + width) > ContentRight()) continue;
            batch.Touch(object);
            object.SetOuterWidth(width);
        } else {
            // Any other tag leaves the object as it is.
            continue;
        }
        // The picture area follows the new frame.
        object.Layout();
    }
}
