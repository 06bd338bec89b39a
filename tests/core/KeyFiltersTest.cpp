#include "core/KeyFilters.h"

#include <gtest/gtest.h>

namespace {

constexpr char Backspace = 8, Delete = 127;

TEST(KeyFilters, KeepOnlyWhatANumberNeeds) {
    struct Case {
        char ch;
        char decimalNoNeg, decimalNeg, integerNoNeg, integerNeg;
    } cases[] = {
        {'5', '5', '5', '5', '5'},
        {'.', '.', '.', 0, 0},
        {'-', 0, '-', 0, '-'},
        {Backspace, Backspace, Backspace, Backspace, Backspace},
        {',', 0, 0, 0, 0},
        {'a', 0, 0, 0, 0},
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
    EXPECT_EQ(EditKeyFilter("3.5", '.', true), 0);
    EXPECT_EQ(EditKeyFilter("35", '.', true), '.');
    EXPECT_EQ(EditKeyFilter("35", '-', true), 0);
    EXPECT_EQ(EditKeyFilter("35", '-', false), '-');
    EXPECT_EQ(EditKeyFilter("35", Delete, true), Delete);
    EXPECT_EQ(EditKeyFilter("35", Backspace, true), Backspace);
    EXPECT_EQ(EditKeyFilter("35", 'x', true), 0);
}

}  // namespace
