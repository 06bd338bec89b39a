/*
 * Carries a property dialog's edits from a scratch copy of the reference object onto the selected
 * objects. ClassOfSelection decides whether the selection can be edited together, and MakeScratch
 * gives the dialog its copy. ApplyProperties walks the selection and writes only the fields
 * flagged in TChangedFields, through the small Apply helpers. Grouped objects take their size
 * changes one by one, but their position comes from one GroupShift given to every member. Mark
 * records the groups already moved, so each group moves at most once per apply.
 */
#include "editing/PropertyEdit.h"

#include "document/AlbumState.h"
#include "editing/ChangedFields.h"
#include "editing/EditScope.h"
#include "editing/EditingState.h"
#include "editing/EditorWindow.h"
#include "editing/Groups.h"
#include "editing/PageEdits.h"

#include <algorithm>
#include <set>

SelectionClass ClassOf(const TAlbumObject& object) {
    // The class follows the property sheet of the object's kind; kinds with no sheet give None and
    // are ignored by the selection check.
    switch (KindTraitsOf(object.Kind).Properties) {
    case PropertySheet::Shape:
        return SelectionClass::Shapes;
    case PropertySheet::TextObject:
        return SelectionClass::TextObjects;
    case PropertySheet::Line:
        // For lines the direction is read from SubKind: 2 and above is vertical, below that
        // horizontal.
        return object.SubKind >= 2 ? SelectionClass::VerticalLines
                                   : SelectionClass::HorizontalLines;
    case PropertySheet::None:
        break;
    }
    return SelectionClass::None;
}

SelectionClass ClassOfSelection() {
    // The set drops duplicates, so one entry means every classed selected object shares that
    // class.
    std::set<SelectionClass> found;
    for (const auto& object : Album.PageObjects)
        if (object->Selected && ClassOf(*object) != SelectionClass::None)
            found.insert(ClassOf(*object));
    if (found.empty()) return SelectionClass::None;
    return found.size() > 1 ? SelectionClass::Mixed : *found.begin();
}

std::unique_ptr<TAlbumObject> MakeScratch() {
    const TAlbumObject* source = SelectedReference();
    // No reference object gives no scratch, which tells the caller there is nothing to edit.
    if (!source) return nullptr;
    auto scratch = TAlbumObject::Create(source->Kind);
    // The scratch is a separate object of the same kind with the source's fields, owned by the
    // caller, so dialog edits do not touch the page until ApplyProperties.
    source->AssignTo(*scratch);
    return scratch;
}

std::pair<double, double> GroupShift(int group, const TAlbumObject& scratch,
                                     const TChangedFields& changed) {
    double dx = 0, dy = 0;
    // Frame values are measured from the group's frame edge and outer values from its box edge.
    // Outer flags are read second and win in the same direction: a frame left of 30 with
    // OGroupLeft 25 gives dx 5, unless cfOuterLeft is also flagged.
    if (changed.Has(cfFrameLeft)) dx = scratch.FrameLeft - OGroupLeft(group);
    if (changed.Has(cfFrameTop)) dy = scratch.FrameTop - OGroupTop(group);
    if (changed.Has(cfOuterLeft)) dx = scratch.OuterLeft - GroupLeft(group);
    if (changed.Has(cfOuterTop)) dy = scratch.OuterTop - GroupTop(group);
    return {dx, dy};
}

str_textblob MergedTextBlob(const str_textblob& own, const str_textblob& edited,
                            const TChangedFields& changed) {
    // Starts from the object's own record, so every unflagged field keeps that object's value
    // rather than the reference's.
    str_textblob blob = own;
    if (changed.Has(cfBlobName)) blob.Name = edited.Name;
    if (changed.Has(cfBlobSize)) blob.Size = edited.Size;
    if (changed.Has(cfBlobStyle)) blob.Style = edited.Style;
    if (changed.Has(cfBlobColor)) blob.Color = edited.Color;
    if (changed.Has(cfBlobText)) blob.Text = edited.Text;
    if (changed.Has(cfBlobAlign)) blob.Align = edited.Align;
    if (changed.Has(cfBlobOrient)) blob.Orient = edited.Orient;
    return blob;
}

namespace {

void ApplyTextBlocks(TAlbumObject& object, const TAlbumObject& scratch,
                     const TChangedFields& changed) {
    // The four text blocks are taken in order above, below, inside and over, matching the setter
    // chosen in the switch. Each block is copied, its flagged fields overwritten, and written back
    // through a setter, not assigned.
    for (int i = 0; i < 4; ++i) {
        str_text block = object.TextBlocks[static_cast<size_t>(i)];
        const str_text& edited = scratch.TextBlocks[static_cast<size_t>(i)];
        if (changed.Has(BlockSize(i))) block.Size = edited.Size;
        if (changed.Has(BlockFont(i))) block.Name = edited.Name;
        if (changed.Has(BlockColor(i))) block.Color = edited.Color;
        if (changed.Has(BlockStyle(i))) block.Style = edited.Style;
        if (changed.Has(BlockAlign(i))) block.Align = edited.Align;
        if (changed.Has(BlockText(i))) block.Text = edited.Text;
        switch (i) {
        case 0:
            object.SetAboveText(block);
            break;
        case 1:
            object.SetBelowText(block);
            break;
        case 2:
            object.SetInsideText(block);
            break;
        default:
            object.SetOverText(block);
            break;
        }
    }
}

void ApplyFramePosition(TAlbumObject& o, const TAlbumObject& s, const TChangedFields& changed) {
    // These helpers write only the flagged coordinates through the object's setters; unflagged
    // ones stay as the object has them.
    if (changed.Has(cfFrameLeft)) o.SetFrameLeft(s.FrameLeft);
    if (changed.Has(cfFrameTop)) o.SetFrameTop(s.FrameTop);
}

void ApplyOuterPosition(TAlbumObject& o, const TAlbumObject& s, const TChangedFields& changed) {
    if (changed.Has(cfOuterLeft)) o.SetOuterLeft(s.OuterLeft);
    if (changed.Has(cfOuterTop)) o.SetOuterTop(s.OuterTop);
}

void ApplyFrameSize(TAlbumObject& o, const TAlbumObject& s, const TChangedFields& changed) {
    if (changed.Has(cfFrameWidth)) o.SetFrameWidth(s.FrameWidth);
    if (changed.Has(cfFrameHeight)) o.SetFrameHeight(s.FrameHeight);
}

void ApplyOuterSize(TAlbumObject& o, const TAlbumObject& s, const TChangedFields& changed) {
    if (changed.Has(cfOuterWidth)) o.SetOuterWidth(s.OuterWidth);
    if (changed.Has(cfOuterHeight)) o.SetOuterHeight(s.OuterHeight);
}

// Moves every member of the group by the shift the typed position asks for.
void MoveGroup(int group, const TAlbumObject& scratch, const TChangedFields& changed) {
    // The shift is computed once, before any member moves, so every member of the group moves by
    // the same amount.
    const auto [dx, dy] = GroupShift(group, scratch, changed);
    for (auto& member : Album.PageObjects) {
        if (member->GroupId != group) continue;
        member->SetOuterLeft(member->OuterLeft + dx);
        member->SetOuterTop(member->OuterTop + dy);
        // Marking each member lets ApplyProperties skip the group's other selected members, which
        // have already been moved here.
        member->Mark = true;
    }
}

} // namespace

void ApplyFlaggedStyle(TAlbumObject& o, const TAlbumObject& s, bool withPicture,
                       const TChangedFields& changed) {
    if (changed.Has(cfFillColor)) o.SetFillColor(s.FillColor);
    // Border colour and style are read through getters, unlike the plain fields around them.
    if (changed.Has(cfBorderColor)) o.SetBorderColor(s.GetBorderColor());
    if (changed.Has(cfBorderStyle)) o.SetBorderStyle(s.GetBorderStyle());
    if (changed.Has(cfKind)) o.SetKind(s.Kind);
    ApplyTextBlocks(o, s, changed);
    if (changed.Has(cfSubKind)) o.SetSubKind(s.SubKind);
    if (changed.Has(cfBookmark)) o.SetBookmark(s.Bookmark);
    if (changed.Has(cfAboveGap)) o.SetAboveGap(s.AboveGap);
    if (changed.Has(cfBelowGap)) o.SetBelowGap(s.BelowGap);
    if (changed.Has(cfInsideGap)) o.SetInsideGap(s.InsideGap);
    if (changed.Has(cfImageGap)) o.SetImageGap(s.ImageGap);
    if (changed.Has(cfInsideSpace)) o.SetInsideSpace(s.InsideSpace);
    if (changed.Has(cfOutsideSpace)) o.SetOutsideSpace(s.OutsideSpace);
    // The picture is loaded only when asked; the trials pass false, so no image is loaded onto a
    // trial copy.
    if (withPicture && changed.Has(cfPicture)) o.LoadImage(s.ImagePath);
}

void ApplyProperties(const TAlbumObject& scratch, const TChangedFields& changed) {
    // Cleared before the early return and the loop, because the loop reads Mark to tell which
    // groups were already moved.
    ClearFlags();
    // With nothing flagged no undo step is opened and nothing is redrawn.
    if (!changed.Any()) return;
    TEditScope scope("Properties");
    for (auto& object : Album.PageObjects) {
        if (!object->Selected) continue;
        TAlbumObject& o = *object;
        // Every selected object gets the merged text-object record, whatever its kind.
        o.SetTextBlob(MergedTextBlob(o.TextBlob, scratch.TextBlob, changed));
        ApplyFlaggedStyle(o, scratch, true, changed);
        // Layout runs once after the style changes and again at the end, after the position and
        // size setters.
        o.Layout();

        // Text objects take a typed position only; their box is then fitted to the text, so typed
        // sizes do not apply to them.
        if (o.Kind == okTextObject) {
            ApplyFramePosition(o, scratch, changed);
            ApplyOuterPosition(o, scratch, changed);
            FitTextObjectBox(o);
        } else if (o.GroupId < 0) {
            ApplyFramePosition(o, scratch, changed);
            ApplyFrameSize(o, scratch, changed);
            ApplyOuterPosition(o, scratch, changed);
            ApplyOuterSize(o, scratch, changed);
        } else if (!o.Mark) {
            ApplyFrameSize(o, scratch, changed);
            ApplyOuterSize(o, scratch, changed);
            MoveGroup(o.GroupId, scratch, changed);
        }
        o.Layout();
    }
}
