/*
 * Checks the key filters of numeric edits, each of which returns the typed character to keep it or
 * 0 to swallow it. DecimalKeyFilter and IntegerKeyFilter judge a key on its own, while
 * EditKeyFilter also looks at the text already in the field. FilterPastedText applies the same
 * rules to each pasted character in turn.
 */
#include "core/KeyFilters.h"

#include <gtest/gtest.h>

namespace {

// ASCII control codes: Backspace passes every filter so editing still works, while Delete passes
// only EditKeyFilter.
constexpr char Backspace = 8, Delete = 127;

TEST(KeyFilters, KeepOnlyWhatANumberNeeds) {
    struct Case {
        char ch;
        // Expected result of each filter with negatives forbidden and allowed; 0 means the key is
        // swallowed.
        char decimalNoNeg, decimalNeg, integerNoNeg, integerNeg;
    } cases[] = {
        {'5', '5', '5', '5', '5'}, {'.', '.', '.', 0, 0},
        {'-', 0, '-', 0, '-'},     {Backspace, Backspace, Backspace, Backspace, Backspace},
        {',', 0, 0, 0, 0},         {'a', 0, 0, 0, 0},
        {Delete, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecimalKeyFilter(c.ch, false), c.decimalNoNeg) << int(c.ch);
        EXPECT_EQ(DecimalKeyFilter(c.ch, true), c.decimalNeg) << int(c.ch);
        EXPECT_EQ(IntegerKeyFilter(c.ch, false), c.integerNoNeg) << int(c.ch);
        EXPECT_EQ(IntegerKeyFilter(c.ch, true), c.integerNeg) << int(c.ch);
    }
}

TEST(EditKeyFilter, SwallowsASecondFullStopAndUnwantedMinus) {
    // Here a true last argument forbids the minus, the opposite sense of the flag that
    // DecimalKeyFilter and IntegerKeyFilter take above.
    EXPECT_EQ(EditKeyFilter("3.5", '.', true), 0);
    EXPECT_EQ(EditKeyFilter("35", '.', true), '.');
    EXPECT_EQ(EditKeyFilter("35", '-', true), 0);
    EXPECT_EQ(EditKeyFilter("35", '-', false), '-');
    EXPECT_EQ(EditKeyFilter("35", Delete, true), Delete);
    EXPECT_EQ(EditKeyFilter("35", Backspace, true), Backspace);
    EXPECT_EQ(EditKeyFilter("35", 'x', true), 0);
}

TEST(FilterPastedText, KeepsWhatTheKeysCouldHaveTyped) {
    struct Case {
        const char* edit;
        const char* pasted;
        bool noNegative;
        const char* kept;
    } cases[] = {
        {"", "1,234.5", true, "1234.5"},
        {"", "-12.5.3", true, "12.53"}, // a second full stop is dropped too
        {"3.", "1.5", true, "15"},      // the field already has its full stop
        {"", "-4", false, "-4"},
        {"", "abc\x7f\x08", true, ""},
        {"", "12\xC2\xBD", true, "12"}, // "½" is no digit
    };
    for (const auto& c : cases)
        EXPECT_EQ(FilterPastedText(c.edit, c.pasted, c.noNegative), c.kept) << c.pasted;
}

} // namespace
