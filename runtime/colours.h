/*
 * Gives layout rows ready-made colour values, fixed at compile time, so that a row can say peach
 * where it means 255, 224, 192.
 */
#pragma once
// The colour names of the layout tables.
#include "runtime/layout.h"

namespace runtime::colours {

inline constexpr Colour defaultColour{};
inline constexpr Colour transparent{Colour::Kind::Transparent};
// Carries no shade itself: resolve() in controls.cpp reads it from the current menu palette on
// each call.
inline constexpr Colour menuText{Colour::Kind::MenuText};
inline constexpr Colour peach = rgb(255, 224, 192);
inline constexpr Colour purple = rgb(128, 0, 128);
inline constexpr Colour navy = rgb(0, 0, 128);
inline constexpr Colour lightCyan = rgb(192, 255, 255);
inline constexpr Colour lightYellow = rgb(255, 255, 192);
inline constexpr Colour lightGreen = rgb(128, 255, 128);
inline constexpr Colour darkRed = rgb(192, 0, 0);
inline constexpr Colour maroon = rgb(128, 0, 0);
inline constexpr Colour white = rgb(255, 255, 255);
inline constexpr Colour black = rgb(0, 0, 0);

} // namespace runtime::colours
