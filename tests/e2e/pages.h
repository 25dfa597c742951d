#pragma once
// Where the controls of each page lie, and how a screenshot tells the pages apart.
#include "screen.h"

namespace e2e {

enum class Page { Title, About, Task1, Results };

inline const char *pageName(Page page)
{
    switch (page) {
    case Page::Title:
        return "title page";
    case Page::About:
        return "about page";
    case Page::Task1:
        return "task 1";
    case Page::Results:
        return "results page";
    }
    return "?";
}

namespace title {
inline constexpr TwipsRect picture{120, 0, 15135, 11055};
inline constexpr TwipsRect aboutArea{12120, 6720, 2775, 1215};
inline constexpr TwipsRect continueArea{12120, 8040, 2895, 975};
inline constexpr TwipsRect exitArea{12360, 9120, 2535, 1095};
// Inside the yellow title band, clear of its rounded ends.
inline constexpr TwipsRect band{600, 300, 13800, 1200};
inline constexpr TwipsRect belowBand{300, 1950, 11400, 600};
} // namespace title

namespace about {
inline constexpr TwipsRect boardText{1080, 840, 6495, 4815};
inline constexpr int bareBoardX = 1500, bareBoardY = 4800; // green board below the text
inline constexpr TwipsRect continueButton{1080, 7560, 2295, 735};
inline constexpr TwipsRect exitButton{1080, 8640, 2295, 735};
} // namespace about

namespace task1 {
inline constexpr TwipsRect answerBoxes[] = {{960, 6480, 1335, 615}, {5400, 6480, 1335, 675}, {9840, 6480, 1335, 735}};
inline constexpr TwipsRect checkPicture{12840, 720, 2295, 3015};
inline constexpr TwipsRect scoreBox{13200, 4560, 1575, 735};
inline constexpr TwipsRect nextPicture{12840, 8040, 2175, 2535};
inline constexpr int bareX = 11000, bareY = 1200; // between the instruction and the right column
} // namespace task1

namespace results {
inline constexpr TwipsRect heading{0, 0, 14535, 1695};
inline constexpr TwipsRect scoreLabel{4560, 3240, 5535, 735};
inline constexpr TwipsRect scoreText{4440, 4200, 5535, 1095};
inline constexpr TwipsRect gradeMessage{2760, 5520, 8775, 495};
inline constexpr TwipsRect picture{5160, 6360, 4215, 4335};
inline constexpr TwipsRect thanks{960, 7920, 3015, 1455};
inline constexpr TwipsRect restartButton{10920, 7800, 2535, 855};
inline constexpr TwipsRect exitButton{10920, 9000, 2535, 855};
inline constexpr int bareX = 15000, bareY = 1200; // right of the heading
} // namespace results

// The bottom right pixel of the screen lies beyond every picture: it shows whether the page covers
// the screen (Xvfb's bare root is black).
inline QRgb screenCorner(const QImage &shot) { return shot.pixel(screenSize.width() - 1, screenSize.height() - 1); }

// A text box's white field; a point left of its centre is clear of a digit and of the cursor.
inline bool whiteBoxAt(const QImage &shot, const TwipsRect &box)
{
    const QRect pixels = box.pixels();
    return isWhite(shot.pixel(pixels.left() + 10, pixels.center().y()));
}

inline bool shows(const QImage &shot, Page page)
{
    switch (page) {
    case Page::Title: {
        const QRect band = title::band.pixels();
        const QRect leftStrip(0, 0, title::picture.left / twipsPerPixel, screenSize.height());
        return countPixels(shot, band, isStrongYellow) > band.width() * band.height() / 2 &&
               allPixels(shot, leftStrip, isPlainGrey) && isPlainGrey(screenCorner(shot));
    }
    case Page::About:
        return isBoardGreen(pixelAt(shot, about::bareBoardX, about::bareBoardY).rgb()) &&
               countPixels(shot, about::boardText.pixels(), isBoardInk) > 1000 && isPlainGrey(screenCorner(shot));
    case Page::Task1:
        return isPeach(pixelAt(shot, task1::bareX, task1::bareY).rgb()) && isPeach(screenCorner(shot)) &&
               std::ranges::all_of(task1::answerBoxes, [&](const TwipsRect &box) { return whiteBoxAt(shot, box); });
    case Page::Results:
        return isPeach(screenCorner(shot)) && countPixels(shot, results::heading.pixels(), isDarkRed) > 1000 &&
               isPeach(pixelAt(shot, results::bareX, results::bareY).rgb());
    }
    return false;
}

} // namespace e2e
