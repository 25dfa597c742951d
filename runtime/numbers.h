#pragma once
// Conversions between answer texts and numbers. Plain functions, independent of Qt and of the
// process locale (a Russian locale writes a comma, but the quiz reads only the full stop).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace runtime {

// Reads the number at the front of an answer box's text (UTF-8). Never fails: blanks, tabs and
// line feeds are ignored wherever they stand; one leading sign; the full stop is the only decimal
// separator; an exponent needs at least one digit after "e" or "E"; reading stops at the first
// character that cannot continue the number; no number in front reads as 0. No prefixes (&H).
// However long its digits and exponent, the number reads as its nearest double. A number beyond
// the double range reads as the largest finite double of its sign, one too small to hold as 0,
// so the result is always finite.
double ReadNumber(std::string_view text);

// Writes a number as text with 15 significant digits, as a general-format decimal.
std::string numberToText(double value);

// Reads back a text written by numberToText; a text that is not wholly one number reads as 0.
double textToNumber(std::string_view text);

// The nearest signed 16-bit integer; an exact half rounds away from zero, as children learn it.
// A number whose rounding lies outside -32768..32767 has no 16-bit value.
std::optional<std::int16_t> roundToInt16(double value);

// A 16-bit value as text: one leading blank for a value that is not negative, then the digits.
std::string NumberText(std::int16_t value);

// A 16-bit addition guarded against overflow: a sum beyond the range stops at its bound.
std::int16_t addInt16(std::int16_t a, std::int16_t b);

} // namespace runtime
