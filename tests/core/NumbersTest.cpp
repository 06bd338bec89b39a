/*
 * Checks the numeric helpers behind the settings and page files. They cover rounding to hundredths
 * and rounding up, the strict parsers for millimetres, integers, colours and reals, and
 * FormatReal, whose text must match 15-digit general formatting and read back under either decimal
 * separator. The global DeviceRendering flag turns Round2 off, and SetDecimalSeparator and
 * LocaleScope change the machine's separator. Each test sets these and restores them, so later
 * tests see the defaults.
 */
#include "core/Parsing.h"
#include "core/Rounding.h"
#include "support/LocaleScope.h"

#include <charconv>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

// Sets the global DeviceRendering flag for a scope and clears it in the destructor, so a test that
// returns early cannot leave it set for later tests.
struct DeviceRenderingOn {
    DeviceRenderingOn() { DeviceRendering = true; }
    ~DeviceRenderingOn() { DeviceRendering = false; }
};

// Ties go to the even hundredth: 0.125 drops to 0.12 and 0.375 rises to 0.38, mirrored for
// negatives, while 41.1799 shows ordinary rounding.
TEST(Round2, TiesGoToTheEvenHundredth) {
    EXPECT_DOUBLE_EQ(Round2(0.125), 0.12);
    EXPECT_DOUBLE_EQ(Round2(0.375), 0.38);
    EXPECT_DOUBLE_EQ(Round2(-0.125), -0.12);
    EXPECT_DOUBLE_EQ(Round2(41.1799), 41.18);
}

TEST(Round2, LeavesValuesAloneWhileDrawingForThePrinter) {
    DeviceRenderingOn printing;
    EXPECT_DOUBLE_EQ(Round2(0.125), 0.125);
    EXPECT_DOUBLE_EQ(Round2(1.23456), 1.23456);
}

TEST(RoundUp, TruncatesAndAddsOneForAnyFraction) {
    // 2.0001 gives 3, so any positive fraction rounds up. Products such as 127 mm at 96 dpi may
    // not come out exactly whole in floating point, yet they must still give 480 and 2448, while
    // 480.000001 carries a real fraction and gives 481.
    const std::pair<double, int> cases[] = {
        {2.0, 2},
        {2.0001, 3},
        {-0.5, 0},
        {-3.2, -2},
        {-1.5, 0},
        {-2.0, -2},
        {0.0, 0},
        {38.17, 39},
        // products that stand for whole numbers: 127 mm and 215.9 mm x 3 at 96 dpi
        {127 * (96 / 25.4), 480},
        {3 * 96 * 215.9 / 25.4, 2448},
        {480.000001, 481}};
    for (auto [x, expected] : cases)
        EXPECT_EQ(RoundUp(x), expected) << x;
}

// The fallback is returned whenever the text is rejected.
struct MMCase {
    const char* text;
    bool allowNegative;
    double fallback;
    double expected;
};

// ParseMM takes only '.' as separator, a minus in first place and only when allowed, and
// surrounding spaces. Its result is rounded to hundredths with ties to even, so 0.125 gives 0.12.
TEST(ParseMM, AcceptsOnlyPlainDecimals) {
    const MMCase cases[] = {
        {"12,5", false, 3, 3}, // a comma is rejected
        {"  -4.25  ", true, 0, -4.25},
        {"-4", false, 7, 7}, // negative not allowed
        {"1.2.3", true, 9, 9},
        {"", true, 9, 9},
        {".", true, 9, 9},
        {"4-", true, 9, 9}, // minus not in first place
        {"--3", true, 9, 9},
        {"12a", true, 9, 9},
        {"0.125", false, 9, 0.12}, // rounded to hundredths, tie to even
        {".5", false, 9, 0.5},
        {"5.", false, 9, 5},
        {"  45 ", false, 0, 45},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ParseMM(c.text, c.allowNegative, c.fallback), c.expected)
            << '"' << c.text << '"';
}

// Anything other than digits with one leading minus, or a value too large for int, returns the
// fallback 5.
TEST(ParseInt, AcceptsDigitsAndALeadingMinus) {
    struct Case {
        const char* text;
        bool allowNegative;
        int expected;
    } cases[] = {
        {"12", false, 12}, {" 12 ", false, 12},      {"-12", true, -12}, {"-12", false, 5},
        {"1-2", true, 5},  {"--3", true, 5},         {"", true, 5},      {"-", true, 5},
        {"1.5", true, 5},  {"99999999999", true, 5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseInt(c.text, c.allowNegative, 5), c.expected) << '"' << c.text << '"';
}

// Runs each ParseReal test once with '.' and once with ',' as the machine's separator; TearDown
// restores '.' for the other suites.
class ParseRealTest : public ::testing::TestWithParam<char> {
protected:
    void SetUp() override { SetDecimalSeparator(GetParam()); }
    void TearDown() override { SetDecimalSeparator('.'); }
};

// Either separator is read whatever the machine uses, along with signs, exponents and surrounding
// spaces.
TEST_P(ParseRealTest, ReadsEitherSeparatorUnderAnyLocale) {
    EXPECT_DOUBLE_EQ(*ParseReal("2,54"), 2.54);
    EXPECT_DOUBLE_EQ(*ParseReal("2.54"), 2.54);
    EXPECT_DOUBLE_EQ(*ParseReal("-0.5"), -0.5);
    EXPECT_DOUBLE_EQ(*ParseReal("1E-5"), 1e-5);
    EXPECT_DOUBLE_EQ(*ParseReal(" 7 "), 7);
    // A plus sign, a separator at either end and an exponent with its sign.
    for (auto [text, value] : {std::pair{"+2,5", 2.5},
                               {"5.", 5.0},
                               {",5", 0.5},
                               {" -3,25e+2 ", -325.0},
                               {"+.5E1", 5.0}}) {
        // The check comes first so that a rejected text stops the test before an empty optional is
        // dereferenced.
        ASSERT_TRUE(ParseReal(text).has_value()) << text;
        EXPECT_DOUBLE_EQ(*ParseReal(text), value) << text;
    }
}

// Mixed or repeated separators, words, bare exponents, inner spaces and the nan and inf spellings
// are all rejected.
TEST_P(ParseRealTest, RejectsWhatIsNotANumber) {
    for (const char* text : {"", ".", "abc", "1,2,3", "1.2.3", "12mm", "1e", "--1", "nan", "inf",
                             "1.000,5", "1,5.", "+-1", "1 5", "e5"})
        EXPECT_FALSE(ParseReal(text).has_value()) << '"' << text << '"';
}

// ParseTypedMM reads typed millimetres with either separator, rounded to hundredths and without
// exponents. CanBecomeTypedMM tells whether a partial entry could still grow into a valid one, so
// "", "-" and "," pass while typing but parse to nothing.
TEST_P(ParseRealTest, TypedMillimetresAreWholeNumbersWithEitherSeparator) {
    struct Case {
        const char* text;
        bool allowNegative;
        std::optional<double> expected;
        bool canBecome;
    } cases[] = {
        {"12.5", false, 12.5, true},  {"12,5", false, 12.5, true},  {" 7 ", false, 7, true},
        {"0.125", false, 0.12, true}, {"-4,25", true, -4.25, true}, {"-4", false, {}, false},
        {"10.5.2", false, {}, false}, {"1,2.3", false, {}, false},  {"2x5", false, {}, false},
        {"30q", false, {}, false},    {"4-", true, {}, false},      {"1e3", false, {}, false},
        {"", false, {}, true},        {"-", true, {}, true},        {",", false, {}, true},
        {"5.", false, 5, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseTypedMM(c.text, c.allowNegative), c.expected) << '"' << c.text << '"';
        EXPECT_EQ(CanBecomeTypedMM(c.text, c.allowNegative), c.canBecome) << '"' << c.text << '"';
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, ParseRealTest, ::testing::Values('.', ','));

// The text before the first comma moves into head and the rest stays in list; without a comma the
// whole list moves and list ends empty.
TEST(SplitAtComma, MovesTheHeadOut) {
    std::string list = "45,30", head;
    SplitAtComma(list, head);
    EXPECT_EQ(head, "45");
    EXPECT_EQ(list, "30");
    SplitAtComma(list, head);
    EXPECT_EQ(head, "30");
    EXPECT_EQ(list, "");
    list = ",x";
    SplitAtComma(list, head);
    EXPECT_EQ(head, "");
    EXPECT_EQ(list, "x");
}

// Colours are written as '$' and eight upper-case hex digits. ParseColor also takes fewer or
// lower-case digits, decimal and 0x forms, but not names or a bare '$'.
TEST(Colours, WrittenAsDollarAndEightHexDigits) {
    EXPECT_EQ(FormatColor(0x00FFFFFF), "$00FFFFFF");
    EXPECT_EQ(FormatColor(0x00FF0000), "$00FF0000");
    EXPECT_EQ(FormatColor(0), "$00000000");
    EXPECT_EQ(FormatColor(0xFEDCBA98), "$FEDCBA98");
    EXPECT_EQ(*ParseColor("$00E2FFFF"), 0x00E2FFFFu);
    EXPECT_EQ(*ParseColor("$e2ffff"), 0x00E2FFFFu);
    EXPECT_EQ(*ParseColor("8388608"), 0x800000u);
    EXPECT_EQ(*ParseColor("0x10"), 16u);
    EXPECT_FALSE(ParseColor("red").has_value());
    EXPECT_FALSE(ParseColor("").has_value());
    EXPECT_FALSE(ParseColor("$").has_value());
}

// '$' hex is read as a 32-bit pattern, so $FFFFFFFF gives -1, while more than 32 bits of hex, or a
// decimal past the int range, is rejected.
TEST(ParseInteger, StrictDecimalOrHex) {
    EXPECT_EQ(*ParseInteger("-17"), -17);
    EXPECT_EQ(*ParseInteger("$FFFFFFFF"), -1);
    EXPECT_EQ(*ParseInteger("2147483647"), 2147483647);
    EXPECT_EQ(*ParseInteger("-2147483648"), -2147483647 - 1);
    for (const char* bad : {"2147483648", "1.0", "12x", "", "-", "$1FFFFFFFF"})
        EXPECT_FALSE(ParseInteger(bad).has_value()) << bad;
}

// Gives the shortest text of up to 15 significant digits, with 'E' and no padding in exponents and
// never a negative zero; 0.1 + 0.2 prints as 0.3 because the digits past the fifteenth are
// dropped.
TEST(FormatReal, ShortestGeneralForm) {
    const std::pair<double, const char*> cases[] = {{25.4, "25.4"},
                                                    {5, "5"},
                                                    {0, "0"},
                                                    {-0.0, "0"},
                                                    {0.1, "0.1"},
                                                    {215.9, "215.9"},
                                                    {-4.25, "-4.25"},
                                                    {1e-6, "1E-6"},
                                                    {1e20, "1E20"},
                                                    {1.0 / 3, "0.333333333333333"},
                                                    {1e-17, "1E-17"},
                                                    {0.1 + 0.2, "0.3"},
                                                    {99.99999999999999, "100"}};
    // Both machine separators are tried to show that neither leaks into the output; only the
    // explicit second argument selects ','.
    for (const char machine : {'.', ','}) {
        LocaleScope locale(machine); // the machine's locale never shows
        for (auto [value, text] : cases)
            EXPECT_EQ(FormatReal(value), text) << machine;
        EXPECT_EQ(FormatReal(25.4, ','), "25,4");
    }
}

// Lengths in whole hundredths, the bulk of every page file, are written
// exactly as the general form of 15 digits writes them, and values beside
// them (thousandths, a hundredth a few bits off as sums leave them, just
// under a power of ten, tiny values beside zero, the largest lengths) as
// well.
TEST(FormatReal, AgreesWithTheGeneralFormOfFifteenDigits) {
    // Reference text from std::to_chars in general form with precision 15, which FormatReal must
    // match byte for byte.
    const auto general = [](double v) {
        char buffer[40];
        return std::string(
            buffer,
            std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, 15).ptr);
    };
    // `v` and the values up to `bits` representable steps either side of it.
    std::vector<double> values;
    // Adds v and its nearest representable neighbours on each side by stepping with nextafter,
    // reaching the values that decimal sums leave a few bits off.
    const auto around = [&](double v, int bits) {
        values.push_back(v);
        for (double toward : {-1e300, 1e300}) {
            double w = v;
            for (int i = 0; i < bits; ++i)
                values.push_back(w = std::nextafter(w, toward));
        }
    };
    // Every nonzero hundredth from -300 to 300, each with three neighbours on either side.
    for (int n = -30000; n <= 30000; ++n)
        if (n != 0) around(n / 100.0, 3);
    for (int n = -3000; n <= 3000; ++n)
        values.push_back(n / 1000.0);
    for (double v : {0.29, 1.15, 2.675, 1e11 + 0.07, 999999999999.99, 123456789012.34,
                     4503599627370.49, 0.1 + 0.2, 78.14 + 1e-14, 99.99999999999999, 0.001,
                     0.004999999999999999, 0.005, 9.995, 1e12 - 0.01}) {
        for (double w : {v, -v}) {
            around(w, 4);
            // Scaling by 6e-15 moves the value past the fifteenth significant digit, so both
            // formatters must round it to the same 15-digit text.
            values.push_back(w * (1 + 6e-15)); // beyond the 15 digits
            values.push_back(w * (1 - 6e-15));
        }
    }
    for (double v : values)
        if (v != 0 && std::fabs(v) < 1e15) EXPECT_EQ(FormatReal(v), general(v)) << general(v);
}

// Formatting then parsing returns the same double under both machine separators and with an
// explicit ',' output, since ParseReal reads either separator.
TEST(FormatReal, ReadsBackToTheSameValue) {
    for (double v : {0.59, 41.18, 279.4, 1.8685, 12345.678901, -0.01}) {
        EXPECT_DOUBLE_EQ(*ParseReal(FormatReal(v)), v);
        LocaleScope german(',');
        EXPECT_DOUBLE_EQ(*ParseReal(FormatReal(v)), v);
        EXPECT_DOUBLE_EQ(*ParseReal(FormatReal(v, ',')), v);
    }
}

} // namespace
