#include "core/BorderWidth.h"

#include "core/Rounding.h"

#include <gtest/gtest.h>

namespace {

TEST(BorderWidthOf, SumsTheBandThicknesses) {
    const std::pair<const char*, double> cases[] = {
        {"B01", 0},    // no border
        {"S01", 0.08}, // 0.0847 rounded
        {"S", 0},      // a lone letter
        {"", 0},
        {"S04B02S01", 0.59}, // 7 units
        {"B02", 0.17},       // only "B01" exactly means none
        {"S10S10S10", 2.54},
        {"Sxx", 0},      // not a number
        {"S04B0", 0.34}, // a cut-off group counts what it has
    };
    for (auto [code, mm] : cases)
        EXPECT_DOUBLE_EQ(BorderWidthOf(code), mm) << code;
}

TEST(BorderWidthOf, IsUnroundedWhileDrawingForThePrinter) {
    DeviceRendering = true;
    EXPECT_DOUBLE_EQ(BorderWidthOf("S01"), 25.4 / 300);
    DeviceRendering = false;
}

} // namespace
