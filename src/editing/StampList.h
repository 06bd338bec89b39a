#pragma once

#include "editing/TallyraImport.h"

#include <string>
#include <string_view>
#include <vector>

// A list of stamps to lay out as album pages, in one of two forms decided
// by its first line that is not blank, a heading or a page break:
// - Tallyra's clipboard lines, picture~catalogue~denomination~width~height[~alt],
//   one stamp a line, read like the one-stamp import;
// - a spreadsheet's text export whose first line names its columns
//   (catalog, denomination, width, height, picture, alt in any case and
//   order, other columns ignored), split at commas, semicolons or tabs.
// In both, a blank line ends a row, "# Text" starts a section under a
// heading and "---" starts a new page. A missing size is the rectangle's.

struct StampEntry {
    std::string Picture;
    std::string Catalog;
    std::string Denomination;
    std::string Alt;
    double Width = 0;
    double Height = 0;
};

struct StampListItem {
    enum class Kind { Stamp, RowEnd, Heading, PageBreak };
    Kind What = Kind::Stamp;
    int Line = 0;        // 1-based line of the list
    StampEntry Stamp;    // a Stamp's
    std::string Heading; // a Heading's text
};

// A line that cannot be laid out, and why.
struct StampListProblem {
    int Line = 0;
    std::string Reason;
    bool operator==(const StampListProblem&) const = default;
};

struct StampList {
    std::vector<StampListItem> Items;
    std::vector<StampListProblem> Problems; // empty when the whole list reads
    int StampCount() const;
};

// Reads a whole list (UTF-8, with or without a byte-order mark, LF or
// CR LF line ends). Relative picture paths are taken from `folder`, the
// list's own; `isPicture` tells the Tallyra reader which paths name files.
StampList ReadStampList(std::string_view text, double defaultWidth, double defaultHeight,
                        const std::string& folder = {}, const PictureProbe& isPicture = FileExists);

// "line 7: the width "2x" is not a number".
std::string DescribeProblem(const StampListProblem& problem);
// Every problem on a line of its own.
std::string DescribeProblems(const std::vector<StampListProblem>& problems);
