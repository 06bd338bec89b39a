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
    switch (KindTraitsOf(object.Kind).Properties) {
    case PropertySheet::Shape:
        return SelectionClass::Shapes;
    case PropertySheet::TextObject:
        return SelectionClass::TextObjects;
    case PropertySheet::Line:
        return object.SubKind >= 2 ? SelectionClass::VerticalLines
                                   : SelectionClass::HorizontalLines;
    case PropertySheet::None:
        break;
    }
    return SelectionClass::None;
}

SelectionClass ClassOfSelection() {
    std::set<SelectionClass> found;
    for (const auto& object : Album.PageObjects)
        if (object->Selected && ClassOf(*object) != SelectionClass::None)
            found.insert(ClassOf(*object));
    if (found.empty()) return SelectionClass::None;
    return found.size() > 1 ? SelectionClass::Mixed : *found.begin();
}

std::unique_ptr<TAlbumObject> MakeScratch() {
    const TAlbumObject* source = SelectedReference();
    if (!source) return nullptr;
    auto scratch = TAlbumObject::Create(source->Kind);
    source->AssignTo(*scratch);
    return scratch;
}

std::pair<double, double> GroupShift(int group, const TAlbumObject& scratch) {
    double dx = 0, dy = 0;
    if (Changed(cfFrameLeft)) dx = scratch.FrameLeft - OGroupLeft(group);
    if (Changed(cfFrameTop)) dy = scratch.FrameTop - OGroupTop(group);
    if (Changed(cfOuterLeft)) dx = scratch.OuterLeft - GroupLeft(group);
    if (Changed(cfOuterTop)) dy = scratch.OuterTop - GroupTop(group);
    return {dx, dy};
}

str_textblob MergedTextBlob(const str_textblob& own, const str_textblob& edited) {
    str_textblob blob = own;
    if (Changed(cfBlobName)) blob.Name = edited.Name;
    if (Changed(cfBlobSize)) blob.Size = edited.Size;
    if (Changed(cfBlobStyle)) blob.Style = edited.Style;
    if (Changed(cfBlobColor)) blob.Color = edited.Color;
    if (Changed(cfBlobText)) blob.Text = edited.Text;
    if (Changed(cfBlobAlign)) blob.Align = edited.Align;
    if (Changed(cfBlobOrient)) blob.Orient = edited.Orient;
    return blob;
}

namespace {

void ApplyTextBlocks(TAlbumObject& object, const TAlbumObject& scratch) {
    for (int i = 0; i < 4; ++i) {
        str_text block = object.TextBlocks[static_cast<size_t>(i)];
        const str_text& edited = scratch.TextBlocks[static_cast<size_t>(i)];
        if (Changed(BlockSize(i))) block.Size = edited.Size;
        if (Changed(BlockFont(i))) block.Name = edited.Name;
        if (Changed(BlockColor(i))) block.Color = edited.Color;
        if (Changed(BlockStyle(i))) block.Style = edited.Style;
        if (Changed(BlockAlign(i))) block.Align = edited.Align;
        if (Changed(BlockText(i))) block.Text = edited.Text;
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

void ApplyFramePosition(TAlbumObject& o, const TAlbumObject& s) {
    if (Changed(cfFrameLeft)) o.SetFrameLeft(s.FrameLeft);
    if (Changed(cfFrameTop)) o.SetFrameTop(s.FrameTop);
}

void ApplyOuterPosition(TAlbumObject& o, const TAlbumObject& s) {
    if (Changed(cfOuterLeft)) o.SetOuterLeft(s.OuterLeft);
    if (Changed(cfOuterTop)) o.SetOuterTop(s.OuterTop);
}

void ApplyFrameSize(TAlbumObject& o, const TAlbumObject& s) {
    if (Changed(cfFrameWidth)) o.SetFrameWidth(s.FrameWidth);
    if (Changed(cfFrameHeight)) o.SetFrameHeight(s.FrameHeight);
}

void ApplyOuterSize(TAlbumObject& o, const TAlbumObject& s) {
    if (Changed(cfOuterWidth)) o.SetOuterWidth(s.OuterWidth);
    if (Changed(cfOuterHeight)) o.SetOuterHeight(s.OuterHeight);
}

// Moves every member of the group by the shift the typed position asks for.
void MoveGroup(int group, const TAlbumObject& scratch) {
    const auto [dx, dy] = GroupShift(group, scratch);
    for (auto& member : Album.PageObjects) {
        if (member->GroupId != group) continue;
        member->SetOuterLeft(member->OuterLeft + dx);
        member->SetOuterTop(member->OuterTop + dy);
        member->Mark = true;
    }
}

} // namespace

void ApplyFlaggedStyle(TAlbumObject& o, const TAlbumObject& s, bool withPicture) {
    if (Changed(cfFillColor)) o.SetFillColor(s.FillColor);
    if (Changed(cfBorderColor)) o.SetBorderColor(s.GetBorderColor());
    if (Changed(cfBorderStyle)) o.SetBorderStyle(s.GetBorderStyle());
    if (Changed(cfKind)) o.SetKind(s.Kind);
    ApplyTextBlocks(o, s);
    if (Changed(cfSubKind)) o.SetSubKind(s.SubKind);
    if (Changed(cfBookmark)) o.SetBookmark(s.Bookmark);
    if (Changed(cfAboveGap)) o.SetAboveGap(s.AboveGap);
    if (Changed(cfBelowGap)) o.SetBelowGap(s.BelowGap);
    if (Changed(cfInsideGap)) o.SetInsideGap(s.InsideGap);
    if (Changed(cfImageGap)) o.SetImageGap(s.ImageGap);
    if (Changed(cfInsideSpace)) o.SetInsideSpace(s.InsideSpace);
    if (Changed(cfOutsideSpace)) o.SetOutsideSpace(s.OutsideSpace);
    if (withPicture && Changed(cfPicture)) o.LoadImage(s.ImagePath);
}

void ApplyProperties(const TAlbumObject& scratch) {
    ClearFlags();
    if (!AnyFieldChanged()) return;
    TEditScope scope("Properties");
    for (auto& object : Album.PageObjects) {
        if (!object->Selected) continue;
        TAlbumObject& o = *object;
        o.SetTextBlob(MergedTextBlob(o.TextBlob, scratch.TextBlob));
        ApplyFlaggedStyle(o, scratch, true);
        o.Layout();
        o.UpdatePixelRect();

        if (o.Kind == okTextObject) {
            ApplyFramePosition(o, scratch);
            ApplyOuterPosition(o, scratch);
            FitTextObjectBox(o);
        } else if (o.GroupId < 0) {
            ApplyFramePosition(o, scratch);
            ApplyFrameSize(o, scratch);
            ApplyOuterPosition(o, scratch);
            ApplyOuterSize(o, scratch);
        } else if (!o.Mark) {
            ApplyFrameSize(o, scratch);
            ApplyOuterSize(o, scratch);
            MoveGroup(o.GroupId, scratch);
        }
        o.Layout();
        o.UpdatePixelRect();
    }
}
