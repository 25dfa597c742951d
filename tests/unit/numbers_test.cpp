/*
 * Tests the conversions between text and numbers: reading the number at the front of a text,
 * rounding to 16 bits, writing a number as text and back, and adding within the 16-bit range.
 * Short inputs stand in tables with their results. Long decimals are generated instead:
 * randomLongNumber spells one value twice, plainly for referenceReading, which asks the C library,
 * and with blanks and perhaps a trailing word for ReadNumber. The two results must then agree bit
 * for bit.
 */
#include "runtime/numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <random>
#include <string>
#include <utility>

namespace {

using namespace runtime;

// What a reading beyond the double range comes to, with its sign, in place of infinity.
constexpr double largest = std::numeric_limits<double>::max();

struct Reading {
    std::string text;
    double expected;
};

class ReadNumberTest : public testing::TestWithParam<Reading> {};

TEST_P(ReadNumberTest, ReadsTheNumberInFront)
{
    const double value = ReadNumber(GetParam().text);
    EXPECT_FALSE(std::isnan(value));
    // This comparison takes -0.0 for 0, so the sign of a zero has a test of its own below.
    EXPECT_EQ(value, GetParam().expected) << "text: \"" << GetParam().text << '"';
}

// Blanks inside a number are skipped, so "1 2" is 12 and "1 e 2" is 100. Reading stops at the
// first character that cannot continue the number: "1.2.3" gives 1.2, and "2e+" gives 2 because an
// exponent without digits does not count. With no number in front the result is 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadNumberTest,
    testing::Values(Reading{"", 0}, Reading{"   ", 0}, Reading{"3", 3}, Reading{"03", 3}, Reading{"3.0", 3},
                    Reading{" 3", 3}, Reading{"3 ", 3}, Reading{"1 2", 12}, Reading{"1\t2\n5", 125}, Reading{"-4", -4},
                    Reading{"+4", 4}, Reading{"- 4", -4}, Reading{"--4", 0}, Reading{"+-4", 0}, Reading{"2.5", 2.5},
                    Reading{".5", 0.5}, Reading{"5.", 5}, Reading{"1.2.3", 1.2}, Reading{".", 0},
                    Reading{"3,5", 3}, // the comma is no decimal separator, whatever the locale
                    Reading{"1e3", 1000}, Reading{"1E-2", 0.01}, Reading{"2e", 2}, Reading{"2e+", 2},
                    Reading{"1 e 2", 100}, Reading{"пять", 0}, Reading{"abc3", 0}, Reading{"3 кота", 3},
                    Reading{"7x", 7}, Reading{"inf", 0}, Reading{"nan", 0}, Reading{"infinity", 0}, Reading{"&H10", 0},
                    Reading{"0x10", 0}, Reading{"1e400", largest}, Reading{"-1e400", -largest}, Reading{"1e-400", 0},
                    Reading{"1e99999999999999999999", largest}, Reading{"-0", 0}));

TEST(ReadNumber, MebibyteOfDigitsIsFiniteAndLarge)
{
    // 1 << 20 is 1,048,576 digits. The three texts overflow, carry zeros in front that add
    // nothing, and underflow.
    const std::string digits(1 << 20, '9');
    EXPECT_EQ(ReadNumber(digits), largest);
    const std::string zeros = std::string(1 << 20, '0') + "7";
    EXPECT_EQ(ReadNumber(zeros), 7);
    const std::string tiny = "0." + std::string(1 << 20, '0') + "1";
    EXPECT_EQ(ReadNumber(tiny), 0);
}

TEST(ReadNumber, NegativeZeroReadsAsPlainZero)
{
    // One text is zero as written; the other two are negative values too small for a double, which
    // must lose their sign along with their digits.
    const std::string texts[] = {"-0.0", "-1e-400", "-0." + std::string(1 << 20, '0') + "1"};
    for (const std::string &text : texts)
        EXPECT_FALSE(std::signbit(ReadNumber(text))) << text.substr(0, 10);
}

std::string zeros(std::size_t count) { return std::string(count, '0'); }

TEST(ReadNumber, ExponentCancelsAMillionDigitsOnEitherSide)
{
    // 3 followed by a million zeros is 3 * 10^1000000, and e-1000001 brings it to 0.3. Clamping
    // either the digits or the exponent before combining them would give a wrong result here.
    EXPECT_EQ(ReadNumber("3" + zeros(1'000'000) + "e-1000001"), 0.3);
    EXPECT_EQ(ReadNumber("5" + zeros(1'000'001) + "e-1000001"), 5);
    EXPECT_EQ(ReadNumber("-5" + zeros(1'000'001) + ".e-1000002"), -0.5);
    EXPECT_EQ(ReadNumber("0." + zeros(1'000'000) + "7e1000001"), 7);
    EXPECT_EQ(ReadNumber("0." + zeros(1'000'000) + "7e1000002"), 70);
    // The 25 ends 1,000,002 places after the point, so its value is 25 * 10^-1000002, and the
    // exponent lifts it to 2.5. The zeros behind it must not count.
    EXPECT_EQ(ReadNumber("0." + zeros(1'000'000) + "25" + zeros(1'000'000) + "e+1000001"), 2.5);
    // The digits alone overflow, the exponent alone underflows; together they are 12.
    EXPECT_EQ(ReadNumber("12" + zeros(1'000'000) + "e-0000001000000"), 12);
    // An exponent longer than any count of digits still decides the result.
    for (const std::size_t length : {19, 20, 21, 40})
        for (const char digit : {'1', '5', '9'}) {
            // These lengths straddle the limits of 64-bit integers: nineteen 1s fit a signed one
            // and nineteen 9s do not, twenty 1s fit an unsigned one and twenty 5s do not. An
            // exponent that wrapped round could turn a huge number into a small one.
            const std::string exponent(length, digit);
            EXPECT_EQ(ReadNumber(zeros(1'000'000) + "1e" + exponent), largest) << exponent;
            EXPECT_EQ(ReadNumber("9" + zeros(1'000'000) + "e-" + exponent), 0) << exponent;
        }
}

// Rounding to nearest, ties to even, is decided by a nonzero digit however far it stands.
TEST(ReadNumber, DigitFarBeyondTheKeptOnesStillTipsAHalfway)
{
    // 2^53 + 1 and 2^53 + 3 lie halfway between neighbouring doubles; a tie goes to the even one.
    EXPECT_EQ(ReadNumber("9007199254740993." + zeros(1'000'000)), 9007199254740992.0);
    // The lone 1 after a million zeros lifts the value above the halfway point, so it goes up to
    // ...994 where the text before it went down to ...992.
    EXPECT_EQ(ReadNumber("9007199254740993." + zeros(1'000'000) + "1"), 9007199254740994.0);
    // Stays just below ...995, the next halfway point, so it must go down.
    EXPECT_EQ(ReadNumber("9007199254740994." + std::string(1'000'000, '9')), 9007199254740994.0);
    EXPECT_EQ(ReadNumber("9007199254740995"), 9007199254740996.0);
}

// An independent reading of the same decimal: its whole canonical text, untruncated, through the
// C library in the C locale, with the quiz's rules at the ends of the range.
double referenceReading(const std::string &canonical)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    char *end = nullptr;
    const double value = strtod_l(canonical.c_str(), &end, cLocale);
    // If the C library left characters unread, it would have read another number and the
    // comparison would mean nothing.
    EXPECT_EQ(end, canonical.c_str() + canonical.size()) << "reference stopped early";
    if (std::isinf(value))
        return std::copysign(largest, value);
    // Turns -0.0 into 0.0, which matters because the results are compared by their bits.
    return value == 0 ? 0.0 : value;
}

// Significant digits and the decimal magnitude (value = 0.digits * 10^magnitude) of a point
// halfway between two neighbouring doubles, exactly: long double holds it and printf writes it out.
std::pair<std::string, long> halfwayDigits(std::mt19937_64 &random)
{
    double low = 0;
    switch (random() % 3) {
    case 0: // subnormals and the smallest normals, whose halfway points have the most digits
        // The exponent field starts at bit 52, so patterns below 2^54 have a field of 0 to 3: the
        // subnormals and the three lowest ranges of normal numbers.
        low = std::bit_cast<double>(random() % (std::uint64_t{1} << 54));
        break;
    case 1: // the edge of underflow, and the largest doubles
        // From 0.0 the halfway point is half the smallest subnormal; from the other value it lies
        // between the two largest doubles.
        low = random() % 2 ? 0.0 : std::nextafter(largest, 0.0);
        break;
    default:
        // The limit is the bit pattern of infinity, so what comes out is finite and not negative.
        low = std::bit_cast<double>(random() % 0x7ff0'0000'0000'0000);
    }
    // One operand is widened first so that the sum is made in long double. In plain double the
    // halfway point would be rounded to a neighbour, and the largest values would overflow.
    const long double halfway = (static_cast<long double>(low) + std::nextafter(low, largest)) / 2;
    char buffer[1300];
    // A halfway point is a multiple of 2^-1075 and so has at most 1075 decimals; 1200 digits write
    // it exactly, and they fit the buffer with the exponent.
    std::snprintf(buffer, sizeof buffer, "%.1200Le", halfway);
    std::string digits;
    const char *c = buffer;
    for (; *c != 'e'; ++c)
        if (*c >= '0' && *c <= '9')
            digits += *c;
    // Leaves a last digit that is not 0, which the "hair below" case relies on when it lowers that
    // digit.
    digits.erase(digits.find_last_not_of('0') + 1);
    // printf puts one digit before the point, the convention here puts none, hence the + 1:
    // 1.5e+00 becomes the digits 15 with magnitude 1.
    return {digits, std::strtol(c + 1, nullptr, 10) + 1};
}

// text is what ReadNumber gets; canonical is the same value without blanks or a trailing word.
struct LongNumber {
    std::string text;
    std::string canonical;
};

// A long decimal with leading and trailing zeros, its point anywhere and an exponent that brings it
// back near the double range (or, now and then, far beyond it), blanks sprinkled through its text.
LongNumber randomLongNumber(std::mt19937_64 &random)
{
    // The limit itself can come up, so upTo(2) gives 0, 1 or 2.
    const auto upTo = [&](std::size_t limit) { return static_cast<std::size_t>(random() % (limit + 1)); };
    // Lengths spread evenly over the orders of magnitude up to about two million.
    const auto someLength = [&] { return static_cast<std::size_t>(std::exp2(upTo(2100) / 100.0)) - 1; };

    std::string significand;
    long magnitude = 0;
    if (random() % 2 == 0) {
        auto [digits, halfwayMagnitude] = halfwayDigits(random);
        magnitude = halfwayMagnitude;
        switch (random() % 3) {
        case 0: // exactly halfway
            significand = digits;
            break;
        case 1: // a hair above
            significand = digits + zeros(someLength()) + "1";
            break;
        default: // a hair below
            // 125 becomes 124 followed by nines, which is below 125 for any number of nines, none
            // included.
            --digits.back();
            significand = digits + std::string(someLength(), '9');
        }
    } else {
        // The first digit is never 0, or the magnitude would no longer describe the value.
        significand = std::to_string(1 + random() % 9);
        for (std::size_t n = someLength(); n > 0; --n)
            significand += static_cast<char>('0' + random() % 10);
        magnitude = static_cast<long>(upTo(700)) - 350;
    }
    // One number in twenty is moved so far out that it must read as the largest double or as zero.
    if (random() % 20 == 0)
        magnitude += random() % 2 ? 1'000'000'000 : -1'000'000'000;

    const std::size_t leading = random() % 2 ? someLength() : 0;
    std::string digits = zeros(leading) + significand + zeros(random() % 2 ? someLength() : 0);
    const std::size_t point = upTo(digits.size());
    // Moving the point is made good by the exponent. For 2.5 (digits 25, magnitude 1) with three
    // zeros in front and the point after the first digit, the text is 0.0025 and the exponent 1 -
    // (1 - 3) = 3.
    const long exponent = magnitude - (static_cast<long>(point) - static_cast<long>(leading));

    const char *signs[] = {"", "-", "+"};
    std::string canonical = signs[random() % 3];
    // The point may fall at either end, giving a number that starts or stops with it.
    canonical += digits.substr(0, point) + "." + digits.substr(point);
    canonical += random() % 2 ? 'e' : 'E';
    canonical += exponent < 0 ? "-" : random() % 2 ? "+" : "";
    canonical += zeros(upTo(2)) + std::to_string(std::abs(exponent));

    std::string text;
    const char blanks[] = {' ', '\t', '\n'};
    for (std::size_t from = 0; from < canonical.size();) {
        text += std::string(upTo(2), blanks[random() % 3]);
        // A piece has at least one character, so the loop moves on; substr cuts off a piece that
        // reaches past the end.
        const std::size_t run = 1 + upTo(canonical.size() / 8);
        text += canonical.substr(from, run);
        from += run;
    }
    text += random() % 2 ? " кота" : "";
    return {text, canonical};
}

TEST(ReadNumber, LongDecimalsReadAsTheirNearestDouble)
{
    // A fixed seed gives the same 300 numbers on each run, so the case number in a failure can be
    // found again.
    std::mt19937_64 random(20240611);
    for (int i = 0; i < 300; ++i) {
        const LongNumber number = randomLongNumber(random);
        const double expected = referenceReading(number.canonical);
        const double value = ReadNumber(number.text);
        // Compares bits because == would let -0.0 pass for 0.0.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(expected))
            << "case " << i << ", " << number.canonical.size() << " characters: read " << value << ", nearest "
            << expected << "\nstarts " << number.canonical.substr(0, 60) << "\nends "
            << number.canonical.substr(number.canonical.size() - std::min<std::size_t>(60, number.canonical.size()));
    }
}

// No expected value means that the rounded number does not fit 16 bits or that there is no number
// at all.
struct Rounding {
    double value;
    std::optional<std::int16_t> expected;
};

class RoundToInt16Test : public testing::TestWithParam<Rounding> {};

TEST_P(RoundToInt16Test, RoundsToTheNearestOrHasNoValue)
{
    EXPECT_EQ(roundToInt16(GetParam().value), GetParam().expected) << GetParam().value;
}

// Halves go away from zero: 2.5 to 3 and -2.5 to -3. The range is judged after rounding, so
// 32767.4 still fits as 32767 while 32767.5 would be 32768 and has no value.
INSTANTIATE_TEST_SUITE_P(Cases, RoundToInt16Test,
                         testing::Values(Rounding{2.6, 3}, Rounding{3.4, 3}, Rounding{2.5, 3}, Rounding{3.5, 4},
                                         Rounding{-2.5, -3}, Rounding{0.49, 0}, Rounding{32767, 32767},
                                         Rounding{32767.4, 32767}, Rounding{32767.5, std::nullopt},
                                         Rounding{-32768, -32768}, Rounding{-32768.4, -32768},
                                         Rounding{-32768.5, std::nullopt}, Rounding{40000, std::nullopt},
                                         Rounding{largest, std::nullopt}, Rounding{-largest, std::nullopt},
                                         Rounding{std::numeric_limits<double>::quiet_NaN(), std::nullopt}));

TEST(NumberTextAndBack, WholeNumbersComeBackAsThemselves)
{
    // The counter is an int because a 16-bit one could not pass 32767 to end the loop.
    for (int value = -32768; value <= 32767; ++value)
        ASSERT_EQ(textToNumber(numberToText(value)), value);
}

TEST(NumberTextAndBack, TextCarriesFifteenSignificantDigits)
{
    EXPECT_EQ(numberToText(2.5), "2.5");
    EXPECT_EQ(numberToText(3), "3");
    // Differs from 3 only beyond the fifteenth digit, so its text form is "3".
    EXPECT_EQ(numberToText(2.9999999999999996), "3");
    EXPECT_EQ(textToNumber(numberToText(2.9999999999999996)), 3);
    EXPECT_EQ(textToNumber(numberToText(2.99999999999999)), 2.99999999999999);
    // Fifteen digits round the largest double up to 1.79769313486232e+308, beyond the range, so
    // reading it back has to stop at the largest double.
    EXPECT_EQ(textToNumber(numberToText(largest)), largest);
    EXPECT_EQ(textToNumber(numberToText(-largest)), -largest);
    EXPECT_EQ(textToNumber(numberToText(1e-300)), 1e-300);
}

TEST(NumberTextAndBack, TextThatIsNotWhollyANumberReadsAsZero)
{
    EXPECT_EQ(textToNumber(""), 0);
    // Stricter than ReadNumber, which takes the number in front and reads "7x" as 7.
    EXPECT_EQ(textToNumber("3x"), 0);
    EXPECT_EQ(textToNumber("inf"), 0);
}

TEST(NumberText, OneBlankBeforeTheDigitsOfAValueThatIsNotNegative)
{
    // The blank stands where a minus would; numberToText, by contrast, gives "3" for 3.
    EXPECT_EQ(NumberText(15), " 15");
    EXPECT_EQ(NumberText(0), " 0");
    EXPECT_EQ(NumberText(125), " 125");
    EXPECT_EQ(NumberText(-5), "-5");
    EXPECT_EQ(NumberText(-32768), "-32768");
}

TEST(AddInt16, AddsExactlyAndStopsAtTheBounds)
{
    EXPECT_EQ(addInt16(120, 5), 125);
    EXPECT_EQ(addInt16(0, 0), 0);
    EXPECT_EQ(addInt16(32767, 1), 32767);
    EXPECT_EQ(addInt16(-32768, -1), -32768);
    // Opposite bounds add up without being held back: 32767 - 32768 is -1.
    EXPECT_EQ(addInt16(32767, -32768), -1);
}

} // namespace
