#pragma once

#include "core/Records.h"

// The stored fields of a page descriptor and of a page object, each listed
// once in file order. The writer and the reader of the page files walk the
// same list, so the two can never disagree about a line.
//
// `F` is a line codec with one member per encoding: Real, Integer, Color,
// String, Style, Align and Bool. `R` is the record, const when writing.

template <typename F, typename B> void BorderFields(F& f, B& border) {
    f.Real(border.Width);
    f.Integer(border.Style);
    f.Color(border.Color);
    f.String(border.Image);
}

// Serves str_text and the first six fields of str_textblob.
template <typename F, typename T> void TextFields(F& f, T& text) {
    f.Integer(text.Size);
    f.String(text.Name);
    f.Style(text.Style);
    f.Color(text.Color);
    f.String(text.Text);
    f.Align(text.Align);
}

// 97 lines.
template <typename F, typename D> void PageDescFields(F& f, D& desc) {
    f.Real(desc.Width);
    f.Real(desc.Height);
    f.Real(desc.LeftMargin);
    f.Real(desc.TopMargin);
    f.Real(desc.RightMargin);
    f.Real(desc.BottomMargin);
    f.Real(desc.Header);
    f.Real(desc.Footer);
    BorderFields(f, desc.Border);
    f.String(desc.Orientation);
    for (auto& slot : desc.Titles) {
        TextFields(f, slot.Title);
        TextFields(f, slot.SubTitle);
        f.Real(slot.VAdjust);
        f.Real(slot.SAdjust);
    }
}

// 60 lines. The four gaps are stored above, inside, below, image: not in
// the order the object declares them.
template <typename F, typename O> void ObjectFields(F& f, O& o) {
    f.Color(o.FillColor);
    BorderFields(f, o.BorderRec);
    f.String(o.ImagePath);
    f.Integer(o.Kind);
    TextFields(f, o.TextBlob);
    f.Integer(o.TextBlob.Orient);
    f.Integer(o.TextBlob.Reserved);
    for (auto& block : o.TextBlocks)
        TextFields(f, block);
    f.Real(o.OuterLeft);
    f.Real(o.OuterTop);
    f.Real(o.OuterWidth);
    f.Real(o.OuterHeight);
    f.Integer(o.SubKind);
    f.Integer(o.GroupId);
    f.Real(o.AboveGap);
    f.Real(o.InsideGap);
    f.Real(o.BelowGap);
    f.Real(o.ImageGap);
    f.Real(o.InsideSpace);
    f.Real(o.OutsideSpace);
    f.Real(o.FrameWidth);
    f.Real(o.FrameHeight);
    f.Real(o.FrameLeft);
    f.Real(o.FrameTop);
    f.String(o.Bookmark);
    f.Integer(o.PackageOffset);
    f.Integer(o.PackageLength);
    f.Bool(o.SelectLock);
    f.Bool(o.MoveLock);
}

constexpr int PageDescLines = 97;
constexpr int ObjectLines = 60;
