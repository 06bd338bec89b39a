#pragma once

#include "document/AlbumObject.h"

#include <array>
#include <charconv>
#include <ostream>
#include <string>

// Everything the layout of a mount decides, to be compared field by field
// with a table. Printed as the initializer that would expect it, so that a
// difference shows each value exactly.
struct MountShape {
    std::array<double, 4> outer{};   // left, top, width, height
    std::array<double, 4> frame{};   // left, top, width, height
    std::array<double, 4> band{};    // side, top and bottom insets, the band's width
    std::array<double, 3> margin{};  // the picture's side, top and bottom insets
    std::array<double, 4> blocks{};  // heights above, below, inside, over the picture
    std::array<double, 4> picture{}; // left, top, width, height
    std::array<std::string, 4> texts;
    bool tooWide = false;
    bool operator==(const MountShape&) const = default;
};

inline MountShape ShapeOf(const TAlbumObject& m) {
    return {
        {m.OuterLeft, m.OuterTop, m.OuterWidth, m.OuterHeight},
        {m.FrameLeft, m.FrameTop, m.FrameWidth, m.FrameHeight},
        {m.SideInset, m.TopInset, m.BottomInset, m.BorderRec.Width},
        {m.PictureSideInset, m.PictureTopInset, m.PictureBottomInset},
        {m.AboveHeight, m.BelowHeight, m.InsideHeight, m.OverHeight},
        {m.PictureLeft, m.PictureTop, m.PictureWidth, m.PictureHeight},
        {m.TextBlocks[0].Text, m.TextBlocks[1].Text, m.TextBlocks[2].Text, m.TextBlocks[3].Text},
        m.TextTooWide()};
}

inline std::ostream& operator<<(std::ostream& out, const MountShape& s) {
    const auto reals = [&out](const auto& values) {
        out << '{';
        for (std::size_t i = 0; i < values.size(); ++i) {
            char digits[32];
            const auto end = std::to_chars(digits, digits + sizeof digits, values[i]).ptr;
            out << (i ? ", " : "") << std::string(digits, end);
        }
        out << "}, ";
    };
    out << '{';
    reals(s.outer);
    reals(s.frame);
    reals(s.band);
    reals(s.margin);
    reals(s.blocks);
    reals(s.picture);
    out << '{';
    for (std::size_t i = 0; i < s.texts.size(); ++i) {
        out << (i ? ", " : "") << '"';
        for (const char c : s.texts[i])
            out << (c == '\t' ? std::string("\\t") : std::string(1, c));
        out << '"';
    }
    return out << "}, " << (s.tooWide ? "true" : "false") << '}';
}
