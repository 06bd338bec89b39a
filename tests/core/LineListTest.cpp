/*
 * Checks the line-list text form, in which each line sits in angle brackets followed by a tab.
 * SplitLineList and NextTextLine take it apart, and JoinLineList builds it from editor lines after
 * trimming them and dropping trailing empty ones.
 */
#include "core/LineList.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

TEST(LineList, SplitsEveryTabTerminatedPiece) {
    EXPECT_EQ(SplitLineList(""), Lines{});
    EXPECT_EQ(SplitLineList("<>\t"), Lines{""});
    EXPECT_EQ(SplitLineList("<New Text Object>\t"), Lines{"New Text Object"});
    EXPECT_EQ(SplitLineList("<a>\t<>\t<b c>\t"), (Lines{"a", "", "b c"}));
}

TEST(LineList, ALastPieceWithoutTabIsTakenWhole) {
    EXPECT_EQ(SplitLineList("<a>\t<b>"), (Lines{"a", "b"}));
    EXPECT_EQ(SplitLineList("<"), Lines{""});
    // Text that does not start with '<' still yields one empty line rather than none.
    EXPECT_EQ(SplitLineList("x"), Lines{""});
    std::string rest = "<only>";
    EXPECT_EQ(NextTextLine(rest), "only");
    EXPECT_TRUE(rest.empty());
}

TEST(LineList, EditorsTrimLinesAndDropTrailingEmptyOnes) {
    EXPECT_EQ(JoinLineList({"  a ", "", " b", "  ", ""}), "<a>\t<>\t<b>\t");
    // Lines that trim to nothing at the end are all dropped, leaving an empty string, which splits
    // back to no lines.
    EXPECT_EQ(JoinLineList({"", " "}), "");
    EXPECT_EQ(JoinLineList({}), "");
}

TEST(LineList, RoundTripsThroughTheEditorsForm) {
    const Lines lines = {"Scott 123", "", "5c blue"};
    EXPECT_EQ(SplitLineList(JoinLineList(lines)), lines);
}

} // namespace
