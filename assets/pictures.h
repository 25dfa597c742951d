/*
 * Gives each picture's resource path a name that is a compile-time constant, so the constexpr
 * control and page tables can hold it. A path that matches no embedded file still compiles and
 * shows up only when the picture is loaded.
 */
#pragma once
// The quiz's named pictures, embedded by the build under ":/pictures/".
namespace pictures {
inline constexpr const char *TitlePicture = ":/pictures/title-picture.jpg";
inline constexpr const char *CheckPicture = ":/pictures/check-picture.jpg";
inline constexpr const char *NextPicture = ":/pictures/next-picture.jpg";
inline constexpr const char *ExitPicture = ":/pictures/exit-picture.jpg";
inline constexpr const char *ContinuePicture = ":/pictures/continue-picture.jpg";
inline constexpr const char *RestartPicture = ":/pictures/restart-picture.jpg";
inline constexpr const char *AboutBackground = ":/pictures/about-background.bmp";
inline constexpr const char *ResultsHeadingPicture = ":/pictures/results-heading-picture.bmp";
} // namespace pictures
