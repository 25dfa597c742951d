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

// Beyond the double range a magnitude above 1 overflows and one below 1 underflows.
double outOfRange(bool negative, long magnitude)
{
    const double value = magnitude > 0 ? std::numeric_limits<double>::max() : 0.0;
    return negative ? -value : value;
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

    // Only the accepted characters reach std::from_chars, which would take "inf" or "nan".
    std::string mantissa;
    bool point = false;
    bool anyDigit = false;
    for (skip(); i < text.size(); ++i, skip()) {
        const char c = text[i];
        if (isDigit(c)) {
            mantissa += c;
            anyDigit = true;
        } else if (c == '.' && !point) {
            mantissa += c;
            point = true;
        } else {
            break;
        }
    }
    if (!anyDigit)
        return 0.0;

    long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        skip();
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        constexpr long saturated = 1'000'000; // far beyond any double exponent
        for (skip(); i < text.size() && isDigit(text[i]); ++i, skip())
            exponent = std::min(saturated, exponent * 10 + (text[i] - '0'));
        if (negativeExponent)
            exponent = -exponent;
    }

    const long magnitude = leadingMagnitude(mantissa) + exponent;
    std::string number = negative ? "-" : "";
    number += mantissa;
    if (exponent != 0)
        number += 'e' + std::to_string(exponent);
    return parse(number, negative, magnitude);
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
