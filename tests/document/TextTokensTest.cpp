/*
 * Tests page-token substitution and the measuring of text objects. SubstituteTokens replaces
 * tokens between tildes with the current page number (1-based), the page count, the date or the
 * time. The date test shows that screen text keeps the date stored in Album.ScreenDate, while
 * device rendering takes the date of the moment. The measuring tests check that MeasureTextObject
 * returns either the height of the stacked lines or the width of the widest line, depending on the
 * flag and the orientation. They also check that lines are measured after their tokens are
 * substituted.
 */
#include "DocumentFixture.h"
#include "core/LineList.h"
#include "document/PageTokens.h"
#include "document/TextObjectMeasure.h"
#include "platform/TextPrimitives.h"

#include <cmath>

namespace {

using TokensTest = DocumentTest;

// CurrentPage is 0-based, so page 2 shows as 3. "~Page~" matching shows token names are matched
// regardless of case. Text that forms no name between two tildes is left as it is, and
// "~PAGE~~PAGES~" shows that adjacent tokens are each replaced.
TEST_F(TokensTest, PageTokensAndTheirFailures) {
    Album.CurrentPage = 2;
    Album.PageCount = 7;
    const std::pair<const char*, const char*> cases[] = {
        {"Page ~PAGE~ of ~PAGES~", "Page 3 of 7"},
        {"~Page~", "3"},
        {"a ~ b", "a ~ b"},                 // single tilde
        {"a ~~ b ~PAGE~", "a ~~ b ~PAGE~"}, // empty token: unchanged
        {"x~stamp~y", "xy"},                // unknown token vanishes
        {"~", "~"},
        {"no tokens", "no tokens"},
        {"~PAGE~~PAGES~", "37"},
    };
    for (auto [in, out] : cases)
        EXPECT_EQ(SubstituteTokens(in), out) << in;
}

TEST_F(TokensTest, TheScreenKeepsTheFirstDateButPrintingTakesTheCurrentOne) {
    // The date taken on first use; it is later compared with both the device date and the date
    // after a reset, so the test assumes the day does not change during the run.
    const std::string first = SubstituteTokens("~DATE~");
    ASSERT_FALSE(first.empty());
    Album.ScreenDate = "31/12/1999"; // as if the program had run past midnight
    EXPECT_EQ(SubstituteTokens("~date~"), "31/12/1999");
    // With DeviceRendering set, the stored screen date is ignored and the date of the moment is
    // taken.
    DeviceRendering = true;
    EXPECT_EQ(SubstituteTokens("~date~"), first);
    DeviceRendering = false;
    // After the reset, the screen date once more equals the date of the moment.
    ResetAlbumState(work.path());
    EXPECT_EQ(SubstituteTokens("~DATE~"), first);
    EXPECT_FALSE(SubstituteTokens("~TIME~").empty());
}

using TextObjectTest = DocumentTest;

TEST_F(TextObjectTest, MeasuresAlongOrAcrossTheWritingDirection) {
    auto o = TAlbumObject::Create(okTextObject);
    o->TextBlob.Size = 12;
    o->TextBlob.Name = "Arial";
    o->TextBlob.Text = JoinLineList({"Great Britain", "Queen Victoria", "1840-1901"});
    auto& canvas = MeasuringCanvas();
    // A 12 pt cell at 300 dpi is trunc(12 / 72 * 300) = 50 px. Three lines make 150 px, which is
    // 150 * 25.4 / 300 = 12.7 mm.
    const double cell = std::trunc(12 / 72.0 * 300) * 1; // 50 px at 300 dpi
    const double stack = Round2(3 * cell * 25.4 / 300);
    // For 0 and 180 degrees the "across" measure is the stack height and "along" is the widest
    // line. For 90 and 270 degrees the two swap.
    for (int orient : {0, 90, 180, 270}) {
        o->TextBlob.Orient = orient;
        double widest = 0;
        const double along = MeasureTextObject(*o, canvas, false, widest);
        const double across = MeasureTextObject(*o, canvas, true, widest);
        const bool sideways = orient == 90 || orient == 270;
        EXPECT_DOUBLE_EQ(sideways ? along : across, stack) << orient;
        EXPECT_DOUBLE_EQ(sideways ? across : along, widest) << orient;
        EXPECT_GT(widest, 20);
    }
}

// A line is measured as it shows: with its page tokens replaced, and every
// line counted in the stack, empty ones too.
TEST_F(TextObjectTest, MeasuresLinesWithTheirTokensReplaced) {
    auto& canvas = MeasuringCanvas();
    // Builds a fresh 12 pt text object for each call, so each measure depends on the text alone.
    auto measure = [&](const std::string& text, double& widest) {
        auto o = TAlbumObject::Create(okTextObject);
        o->TextBlob.Size = 12;
        o->TextBlob.Text = text;
        return MeasureTextObject(*o, canvas, true, widest);
    };
    auto widestOf = [&](const std::string& text) {
        double widest = 0;
        measure(text, widest);
        return widest;
    };
    Album.PageCount = 200;
    Album.CurrentPage = 2;
    // The width is taken after ~PAGE~ is replaced, so page 3 measures like the literal text; page
    // 123 has more digits and measures wider.
    const double page3 = widestOf("<Page ~PAGE~>\t<x>\t");
    EXPECT_DOUBLE_EQ(page3, widestOf("<Page 3>\t<x>\t"));
    Album.CurrentPage = 122;
    const double page123 = widestOf("<Page ~PAGE~>\t<x>\t");
    EXPECT_DOUBLE_EQ(page123, widestOf("<Page 123>\t<x>\t"));
    EXPECT_GT(page123, page3);

    double widest = 0;
    const double cell = std::trunc(12 / 72.0 * 300); // 50 px at 300 dpi
    // Three lines, two of them empty, still stack to 3 cells = 12.7 mm, and the widest is the one
    // line with content.
    EXPECT_DOUBLE_EQ(measure("<>\t<x>\t<>\t", widest), Round2(3 * cell * 25.4 / 300));
    EXPECT_DOUBLE_EQ(widest, widestOf("<x>\t"));
}

} // namespace
