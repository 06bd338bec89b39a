/*
 * Tries a dialog's flagged changes on throwaway copies, so the page stays as it was and a failure
 * can be reported before OK closes. TryUnits makes one copy per selection unit, a group standing
 * as a single copy sized to its box, and stops at the first unit that fails. The shape and line
 * trials pass the change and test for each copy as a lambda; the text trial goes through the text
 * objects itself. Mark is cleared before and after, so the trial leaves no marks behind.
 */
#include "editing/PropertyTrials.h"

#include "document/AlbumState.h"
#include "editing/ChangedFields.h"
#include "editing/Groups.h"
#include "editing/PageEdits.h"
#include "editing/PropertyEdit.h"

#include <functional>

namespace {

std::unique_ptr<TAlbumObject> CopyOf(const TAlbumObject& source) {
    auto copy = TAlbumObject::Create(source.Kind);
    // Same kind and fields as the source, but a separate object that the trial may change freely.
    source.AssignTo(*copy);
    return copy;
}

// A trial copy for every selection unit: a grouped object's copy takes the
// group box, and the other members are not tried again.
TrialResult TryUnits(const std::function<TrialResult(TAlbumObject&)>& tryCopy) {
    // Cleared first because the loop reads Mark, and again before returning so no marks from this
    // trial reach later code.
    ClearFlags();
    TrialResult result = TrialResult::Fits;
    for (auto& object : Album.PageObjects) {
        if (!object->Selected || object->Mark) continue;
        auto copy = CopyOf(*object);
        if (object->GroupId >= 0) {
            const int g = object->GroupId;
            // The copy takes the group's box, so the page test covers the whole group and not just
            // one member.
            copy->SetOuterLeft(GroupLeft(g));
            copy->SetOuterTop(GroupTop(g));
            copy->SetOuterWidth(GroupWidth(g));
            copy->SetOuterHeight(GroupHeight(g));
            // Every member is marked, selected or not, so the group is tried only once.
            for (auto& member : Album.PageObjects)
                if (member->GroupId == g) member->Mark = true;
        }
        result = tryCopy(*copy);
        // The first unit that fails decides the result, and later units are not tried.
        if (result != TrialResult::Fits) break;
    }
    ClearFlags();
    return result;
}

// A grouped copy stands for its whole group and moves as the group will;
// any other takes the typed position of its frame (shapes) or box (lines).
void TryPosition(TAlbumObject& copy, const TAlbumObject& scratch, const TChangedFields& changed) {
    if (copy.GroupId >= 0) {
        // Uses the same GroupShift that ApplyProperties uses, so the trial moves the group box
        // exactly as OK will move the members.
        const auto [dx, dy] = GroupShift(copy.GroupId, scratch, changed);
        copy.SetOuterLeft(copy.OuterLeft + dx);
        copy.SetOuterTop(copy.OuterTop + dy);
        return;
    }
    // Frame before outer, in the same order as ApplyProperties, so the value set last agrees.
    if (changed.Has(cfFrameLeft)) copy.SetFrameLeft(scratch.FrameLeft);
    if (changed.Has(cfFrameTop)) copy.SetFrameTop(scratch.FrameTop);
    if (changed.Has(cfOuterLeft)) copy.SetOuterLeft(scratch.OuterLeft);
    if (changed.Has(cfOuterTop)) copy.SetOuterTop(scratch.OuterTop);
}

} // namespace

const char* TrialMessage(TrialResult result) {
    switch (result) {
    case TrialResult::TextTooWide:
        return TextTooWideMessage;
    case TrialResult::OffPage:
        return OffPageMessage;
    default:
        // Fits, and any other value, gives an empty message.
        return "";
    }
}

TrialResult TryShapeProperties(const TAlbumObject& scratch, const TChangedFields& changed) {
    return TryUnits([&](TAlbumObject& copy) {
        // The picture is left out of the trial.
        ApplyFlaggedStyle(copy, scratch, false, changed);
        TryPosition(copy, scratch, changed);
        if (changed.Has(cfFrameWidth)) copy.SetFrameWidth(scratch.FrameWidth);
        if (changed.Has(cfFrameHeight)) copy.SetFrameHeight(scratch.FrameHeight);
        copy.Layout();
        // The text width is tested before the page, so a copy failing both reports TextTooWide.
        if (copy.TextTooWide()) return TrialResult::TextTooWide;
        return OuterBoxFits(copy) ? TrialResult::Fits : TrialResult::OffPage;
    });
}

TrialResult TryTextProperties(const str_textblob& blob, const TChangedFields& changed) {
    for (const auto& object : Album.PageObjects) {
        // Only text objects are tried; other selected objects are skipped.
        if (!object->Selected || object->Kind != okTextObject) continue;
        auto copy = CopyOf(*object);
        copy->SetTextBlob(MergedTextBlob(object->TextBlob, blob, changed));
        // The box is fitted to the merged text as ApplyProperties does, so the page test sees the
        // size OK will give.
        FitTextObjectBox(*copy);
        if (!OuterBoxFits(*copy)) return TrialResult::OffPage;
    }
    return TrialResult::Fits;
}

TrialResult TryLineProperties(const TAlbumObject& scratch, const TChangedFields& changed) {
    return TryUnits([&](TAlbumObject& copy) {
        TryPosition(copy, scratch, changed);
        if (changed.Has(cfOuterWidth)) copy.SetOuterWidth(scratch.OuterWidth);
        if (changed.Has(cfOuterHeight)) copy.SetOuterHeight(scratch.OuterHeight);
        copy.Layout();
        return OuterBoxFits(copy) ? TrialResult::Fits : TrialResult::OffPage;
    });
}
