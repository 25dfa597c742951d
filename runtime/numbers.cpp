#include "runtime/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace runtime {
namespace {

bool isIgnored(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A point halfway between two doubles has at most 767 significant digits, so the first 800 and
// whether any nonzero digit follows them settle the nearest double of a decimal.
constexpr std::size_t keptDigits = 800;
// With no more than the kept digits, a decimal magnitude beyond this overflows or underflows.
constexpr long beyondRange = 1000;

// Beyond the double range a magnitude above 1 overflows and one below 1 underflows (to a plain
// zero: a negative zero would print as "-0").
double outOfRange(bool negative, long magnitude)
{
    if (magnitude <= 0)
        return 0.0;
    return negative ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
}

// The decimal magnitude (position of the first significant digit) of mantissa digits with an
// optional point, before the exponent is applied.
long leadingMagnitude(std::string_view mantissa)
{
    const auto point = mantissa.find('.');
    const std::string_view whole = mantissa.substr(0, point);
    const auto firstWhole = whole.find_first_not_of('0');
    if (firstWhole != std::string_view::npos)
        return static_cast<long>(whole.size() - firstWhole);
    if (point == std::string_view::npos)
        return 0;
    const std::string_view fraction = mantissa.substr(point + 1);
    const auto firstFraction = fraction.find_first_not_of('0');
    return firstFraction == std::string_view::npos ? 0 : -static_cast<long>(firstFraction);
}

double parse(std::string_view number, bool negative, long magnitude)
{
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range)
        return outOfRange(negative, magnitude);
    if (error != std::errc() || end != number.data() + number.size())
        return 0.0;
    return value == 0.0 ? 0.0 : value; // no negative zero
}

} // namespace

double ReadNumber(std::string_view text)
{
    std::size_t i = 0;
    const auto skip = [&] {
        while (i < text.size() && isIgnored(text[i]))
            ++i;
    };

    skip();
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }

    // The accepted digits are normalised to 0.ddd times ten to the magnitude, so that from_chars
    // sees a short text of its own grammar (it would also take "inf" or "nan") whatever the length.
    std::string number = negative ? "-0." : "0.";
    std::int64_t magnitude = 0;
    std::size_t kept = 0;
    bool point = false;
    bool significant = false;
    bool nonzeroDropped = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (isIgnored(c))
            continue;
        if (isDigit(c)) {
            significant = significant || c != '0';
            if (!significant) {
                if (point)
                    --magnitude;
                continue;
            }
            if (!point)
                ++magnitude;
            if (kept < keptDigits) {
                number += c;
                ++kept;
            } else {
                nonzeroDropped = nonzeroDropped || c != '0';
            }
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!significant)
        return 0.0;
    if (nonzeroDropped)
        number += '1';
    else
        number.erase(number.find_last_not_of('0') + 1);

    // The digit count fits an int64; an exponent saturated far beyond that, joined to the count,
    // gives the same result as the written one.
    constexpr __int128 saturated = __int128{1} << 100;
    __int128 exponent = 0;
    bool negativeExponent = false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        skip();
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        for (; i < text.size() && (isDigit(text[i]) || isIgnored(text[i])); ++i)
            if (isDigit(text[i]))
                exponent = std::min(saturated, exponent * 10 + (text[i] - '0'));
    }

    const __int128 joined = magnitude + (negativeExponent ? -exponent : exponent);
    const long shown = static_cast<long>(std::clamp<__int128>(joined, -beyondRange, beyondRange));
    number += 'e' + std::to_string(shown);
    return parse(number, negative, shown);
}

std::string numberToText(double value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    return std::string(buffer, result.ptr);
}

double textToNumber(std::string_view text)
{
    // Our own texts hold only these characters; from_chars alone would also take "inf" and "nan".
    if (text.find_first_not_of("0123456789+-.eE") != std::string_view::npos)
        return 0.0;
    const bool negative = !text.empty() && text.front() == '-';
    const auto e = text.find_first_of("eE");
    long exponent = 0;
    if (e != std::string_view::npos) {
        const std::string_view digits = text.substr(e + 1);
        const bool skipPlus = !digits.empty() && digits.front() == '+';
        std::from_chars(digits.data() + skipPlus, digits.data() + digits.size(), exponent);
    }
    const std::string_view mantissa = text.substr(negative, e == std::string_view::npos ? e : e - negative);
    return parse(text, negative, leadingMagnitude(mantissa) + exponent);
}

std::optional<std::int16_t> roundToInt16(double value)
{
    const double rounded = std::round(value);
    if (!(rounded >= std::numeric_limits<std::int16_t>::min() && rounded <= std::numeric_limits<std::int16_t>::max()))
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

std::string NumberText(std::int16_t value)
{
    const std::string digits = std::to_string(value);
    return value < 0 ? digits : ' ' + digits;
}

std::int16_t addInt16(std::int16_t a, std::int16_t b)
{
    const int sum = int{a} + int{b};
    return static_cast<std::int16_t>(
        std::clamp(sum, int{std::numeric_limits<std::int16_t>::min()}, int{std::numeric_limits<std::int16_t>::max()}));
}

} // namespace runtime
