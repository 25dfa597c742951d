// Any text at all: the number reader never fails, reads the nearest double of the number in front
// of the text, and its result survives the trip through text and back within fifteen digits.
#include "runtime/numbers.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <string>
#include <string_view>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The number in front of the text, written out whole: the blanks, tabs and line feeds taken out
// first, then the longest prefix that is a sign, digits with at most one point, and an exponent
// with at least one digit. Empty when no digit stands in front.
std::string numberInFront(std::string_view text)
{
    std::string number(text.size(), '\0');
    char *const begin = number.data();
    char *const packedEnd =
        std::remove_copy_if(text.begin(), text.end(), begin, [](char c) { return c == ' ' || c == '\t' || c == '\n'; });

    const char *c = begin;
    if (c < packedEnd && (*c == '-' || *c == '+'))
        ++c;
    bool digit = false;
    bool point = false;
    for (; c < packedEnd; ++c) {
        if (isDigit(*c))
            digit = true;
        else if (*c == '.' && !point)
            point = true;
        else
            break;
    }
    if (!digit)
        return {};
    const char *end = c;
    if (c < packedEnd && (*c == 'e' || *c == 'E')) {
        ++c;
        if (c < packedEnd && (*c == '-' || *c == '+'))
            ++c;
        const char *const firstDigit = c;
        while (c < packedEnd && isDigit(*c))
            ++c;
        if (c > firstDigit)
            end = c;
    }
    number.resize(end - begin);
    return number;
}

// The C library reads a decimal of any length exactly; the quiz's rules then hold the ends of the range.
double reference(std::string_view text)
{
    const std::string number = numberInFront(text);
    if (number.empty())
        return 0.0;
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    char *end = nullptr;
    const double value = strtod_l(number.c_str(), &end, cLocale);
    if (end != number.c_str() + number.size())
        std::abort();
    if (std::isinf(value))
        return std::copysign(std::numeric_limits<double>::max(), value);
    return value == 0.0 ? 0.0 : value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const double value = runtime::ReadNumber(text);
    if (std::bit_cast<std::uint64_t>(value) != std::bit_cast<std::uint64_t>(reference(text)))
        std::abort();
    const double back = runtime::textToNumber(runtime::numberToText(value));
    if (!std::isfinite(back) || std::fabs(back - value) > std::fabs(value) * 1e-14)
        std::abort();
    const auto rounded = runtime::roundToInt16(value);
    if (rounded && std::fabs(*rounded - value) > 0.5)
        std::abort();
    return 0;
}
