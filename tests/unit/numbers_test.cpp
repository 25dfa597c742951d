#include "runtime/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using namespace runtime;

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
    EXPECT_EQ(value, GetParam().expected) << "text: \"" << GetParam().text << '"';
}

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
    const std::string digits(1 << 20, '9');
    EXPECT_EQ(ReadNumber(digits), largest);
    const std::string zeros = std::string(1 << 20, '0') + "7";
    EXPECT_EQ(ReadNumber(zeros), 7);
    const std::string tiny = "0." + std::string(1 << 20, '0') + "1";
    EXPECT_EQ(ReadNumber(tiny), 0);
}

TEST(ReadNumber, NegativeZeroReadsAsPlainZero) { EXPECT_FALSE(std::signbit(ReadNumber("-0.0"))); }

struct Rounding {
    double value;
    std::optional<std::int16_t> expected;
};

class RoundToInt16Test : public testing::TestWithParam<Rounding> {};

TEST_P(RoundToInt16Test, RoundsToTheNearestOrHasNoValue)
{
    EXPECT_EQ(roundToInt16(GetParam().value), GetParam().expected) << GetParam().value;
}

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
    EXPECT_EQ(textToNumber(numberToText(largest)), largest);
    EXPECT_EQ(textToNumber(numberToText(-largest)), -largest);
    EXPECT_EQ(textToNumber(numberToText(1e-300)), 1e-300);
}

TEST(NumberTextAndBack, TextThatIsNotWhollyANumberReadsAsZero)
{
    EXPECT_EQ(textToNumber(""), 0);
    EXPECT_EQ(textToNumber("3x"), 0);
    EXPECT_EQ(textToNumber("inf"), 0);
}

TEST(NumberText, OneBlankBeforeTheDigitsOfAValueThatIsNotNegative)
{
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
    EXPECT_EQ(addInt16(32767, -32768), -1);
}

} // namespace
