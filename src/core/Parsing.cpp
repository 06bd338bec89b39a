#include "core/Parsing.h"

#include "core/Rounding.h"
#include "core/Text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

namespace {
char decimalSeparator = '.';

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
} // namespace

char DecimalSeparator() {
    return decimalSeparator;
}
void SetDecimalSeparator(char separator) {
    decimalSeparator = separator ? separator : '.';
}

std::optional<double> ParseReal(std::string_view text) {
    const char sep = decimalSeparator;
    const char other = sep == '.' ? ',' : '.';
    const size_t otherAt = text.find(other); // stands for the separator

    // Validate: blanks, sign, digits [sep digits], exponent, blanks.
    size_t i = 0, n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    while (n > i && text[n - 1] == ' ')
        --n;
    const size_t start = i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    size_t digits = 0;
    while (i < n && IsDigit(text[i]))
        ++i, ++digits;
    size_t separatorAt = std::string_view::npos;
    if (i < n && (text[i] == sep || i == otherAt)) {
        separatorAt = i++;
        while (i < n && IsDigit(text[i]))
            ++i, ++digits;
    }
    if (digits == 0) return std::nullopt;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
        size_t expDigits = 0;
        while (i < n && IsDigit(text[i]))
            ++i, ++expDigits;
        if (expDigits == 0) return std::nullopt;
    }
    if (i != n) return std::nullopt;

    // from_chars takes no plus sign and a full stop only; a number written
    // otherwise is converted from a copy.
    std::string_view number = text.substr(start, n - start);
    if (number.starts_with('+')) number.remove_prefix(1);
    std::string copy;
    if (separatorAt != std::string_view::npos && text[separatorAt] != '.') {
        copy = number;
        copy[separatorAt - static_cast<size_t>(number.data() - text.data())] = '.';
        number = copy;
    }
    double value = 0;
    auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec != std::errc() || end != number.data() + number.size()) return std::nullopt;
    return value;
}

double ParseMM(std::string_view text, bool allowNegative, double fallback) {
    const std::string t = Trim(text);
    int minus = 0, stops = 0, digits = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '-') {
            if (i != 0) return fallback;
            ++minus;
        } else if (c == '.') {
            ++stops;
        } else if (IsDigit(c)) {
            ++digits;
        } else {
            return fallback;
        }
    }
    if ((minus > 0 && !allowNegative) || minus > 1 || stops > 1 || digits == 0) return fallback;
    const auto value = ParseReal(t);
    return value ? Round2(*value) : fallback;
}

bool CanBecomeTypedMM(std::string_view text, bool allowNegative) {
    const std::string t = Trim(text);
    int separators = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '-') {
            if (i != 0 || !allowNegative) return false;
        } else if (c == '.' || c == ',') {
            if (++separators > 1) return false;
        } else if (!IsDigit(c)) {
            return false;
        }
    }
    return true;
}

std::optional<double> ParseTypedMM(std::string_view text, bool allowNegative) {
    if (!CanBecomeTypedMM(text, allowNegative)) return std::nullopt;
    std::string t = Trim(text);
    if (t.find_first_of("0123456789") == std::string::npos) return std::nullopt;
    std::replace(t.begin(), t.end(), ',', '.');
    const auto value = ParseReal(t);
    if (!value) return std::nullopt;
    return Round2(*value);
}

int ParseInt(std::string_view text, bool allowNegative, int fallback) {
    const std::string t = Trim(text);
    int minus = 0, digits = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '-') {
            if (i != 0) return fallback;
            ++minus;
        } else if (IsDigit(c)) {
            ++digits;
        } else {
            return fallback;
        }
    }
    if ((minus > 0 && !allowNegative) || minus > 1 || digits == 0) return fallback;
    int value = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (ec != std::errc() || end != t.data() + t.size()) return fallback;
    return value;
}

void SplitAtComma(std::string& list, std::string& head) {
    const auto at = list.find(',');
    if (at == std::string::npos) {
        head = list;
        list.clear();
    } else {
        head = list.substr(0, at);
        list.erase(0, at + 1);
    }
}

std::optional<std::int32_t> ParseInteger(std::string_view text) {
    const std::string t = Trim(text);
    if (t.empty()) return std::nullopt;
    size_t i = 0;
    bool negative = false;
    if (t[i] == '-' || t[i] == '+') negative = t[i++] == '-';
    int base = 10;
    if (i < t.size() && t[i] == '$') {
        base = 16, ++i;
    } else if (t.size() - i > 2 && t[i] == '0' && (t[i + 1] == 'x' || t[i + 1] == 'X')) {
        base = 16, i += 2;
    }
    if (i == t.size()) return std::nullopt;
    std::uint64_t magnitude = 0;
    auto [end, ec] = std::from_chars(t.data() + i, t.data() + t.size(), magnitude, base);
    if (ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
    if (base == 16) {
        // Hexadecimal text names the 32 bits directly ("$FFFFFFFF" is -1).
        if (magnitude > 0xFFFFFFFFull) return std::nullopt;
        const auto bits = static_cast<std::uint32_t>(magnitude);
        return static_cast<std::int32_t>(negative ? 0u - bits : bits);
    }
    const std::int64_t value =
        negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    if (magnitude > 0x80000000ull || value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::optional<ColorRef> ParseColor(std::string_view text) {
    const auto value = ParseInteger(text);
    if (!value) return std::nullopt;
    return static_cast<ColorRef>(*value);
}

char* FormatColorTo(char* out, ColorRef color) {
    // Written digit by digit: the format is fixed, and stdio's is slow.
    constexpr std::string_view Digits = "0123456789ABCDEF";
    out[0] = '$';
    auto bits = static_cast<std::uint32_t>(color);
    for (int i = 8; i > 0; --i, bits >>= 4)
        out[i] = Digits[bits & 0xF];
    return out + 9;
}

std::string FormatColor(ColorRef color) {
    char text[ColorTextRoom];
    return std::string(text, FormatColorTo(text, color));
}

namespace {

// A length in whole hundredths of a millimetre, the usual case, written the
// way the general form of 15 digits writes it, without its cost. Null for
// any other value.
//
// The general form rounds to 15 significant digits: a step of 10^(e-14)
// for a value of magnitude 10^e, and more than |value| * 1e-15. A value
// nearer than |value| * 2.5e-16 to the double of h/100 (a sum of
// hundredths off in its last bit) is nearer than 0.4 of that step to the
// decimal h/100 itself, whose double is within half a bit of it, and so
// written as h/100 too.
char* WholeHundredths(char* out, double value, char separator) {
    if (!(std::fabs(value) < 1e12)) return nullptr;
    const double scaled = value * 100;
    const long long hundredths = static_cast<long long>(scaled < 0 ? scaled - 0.5 : scaled + 0.5);
    if (hundredths == 0 ||
        !(std::fabs(value - static_cast<double>(hundredths) / 100) < std::fabs(value) * 2.5e-16))
        return nullptr;
    const unsigned long long magnitude = hundredths < 0
                                             ? -static_cast<unsigned long long>(hundredths)
                                             : static_cast<unsigned long long>(hundredths);
    char* end = out;
    if (hundredths < 0) *end++ = '-';
    end = std::to_chars(end, out + RealTextRoom, magnitude / 100).ptr;
    if (const unsigned fraction = magnitude % 100; fraction != 0) {
        *end++ = separator;
        *end++ = static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0) *end++ = static_cast<char>('0' + fraction % 10);
    }
    return end;
}

} // namespace

char* FormatRealTo(char* out, double value, char separator) {
    if (value == 0) { // also folds negative zero
        *out = '0';
        return out + 1;
    }
    if (char* end = WholeHundredths(out, value, separator)) return end;
    // to_chars ignores the C library's locale, which Qt sets from the
    // environment: a German desktop would otherwise write "45,5" here.
    char buffer[40];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    std::string s = ec == std::errc() ? std::string(buffer, end) : "0";
    // The exponent is written in capitals without a plus sign or leading zeros: 1E20, 1E-6.
    if (auto e = s.find('e'); e != std::string::npos) {
        std::string mantissa = s.substr(0, e), exponent = s.substr(e + 1);
        std::string sign;
        if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) {
            if (exponent[0] == '-') sign = "-";
            exponent.erase(0, 1);
        }
        exponent.erase(0, std::min(exponent.find_first_not_of('0'), exponent.size() - 1));
        s = mantissa + "E" + sign + exponent;
    }
    if (auto dot = s.find('.'); dot != std::string::npos) s[dot] = separator;
    // At most a sign, 15 digits, the separator and an exponent of 3 digits.
    return std::copy(s.begin(), s.begin() + std::min(s.size(), RealTextRoom), out);
}

std::string FormatReal(double value, char separator) {
    char text[RealTextRoom];
    return std::string(text, FormatRealTo(text, value, separator));
}
