#pragma once
// Where the controls of each page lie, taken from the program's own layouts, and how a
// screenshot tells the pages apart.
#include "app/quiz_pages.h"
#include "screen.h"
#include "tasks/task_pages.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace e2e {

enum class Page { Title, About, Task1, Task2, Task3, Task4, Task5, Task6, Results };

inline constexpr Page taskPages[] = {Page::Task1, Page::Task2, Page::Task3, Page::Task4, Page::Task5, Page::Task6};

inline bool isTask(Page page) { return page >= Page::Task1 && page <= Page::Task6; }

inline const tasks::TaskDefinition &taskOf(Page page)
{
    return *tasks::taskPages()[static_cast<std::size_t>(page) - static_cast<std::size_t>(Page::Task1)];
}

inline const char *layoutName(Page page)
{
    switch (page) {
    case Page::Title:
        return "Form1";
    case Page::About:
        return "Form9";
    case Page::Results:
        return "Form8";
    default:
        return taskOf(page).layout.name;
    }
}

inline std::string pageName(Page page) { return layoutName(page); }

// A control's row in the page's layout.
inline const runtime::ControlRecord &rowOf(Page page, std::string_view control)
{
    for (const runtime::PageRecord *layout : quizLayouts()) {
        if (std::string_view(layout->name) != layoutName(page))
            continue;
        for (const runtime::ControlRecord &row : layout->controls)
            if (control == row.name)
                return row;
    }
    throw std::invalid_argument(std::string(layoutName(page)) + " has no " + std::string(control));
}

// A control's rectangle as the page's layout gives it.
inline TwipsRect rectOf(Page page, std::string_view control)
{
    const runtime::ControlRecord &row = rowOf(page, control);
    return {row.left, row.top, row.width, row.height};
}

namespace title {
inline const TwipsRect picture = rectOf(Page::Title, "Image1");
inline const TwipsRect aboutArea = rectOf(Page::Title, "Label3");
inline const TwipsRect continueArea = rectOf(Page::Title, "Label2");
inline const TwipsRect exitArea = rectOf(Page::Title, "Label1");
// Inside the yellow title band, clear of its rounded ends.
inline constexpr TwipsRect band{600, 300, 13800, 1200};
inline constexpr TwipsRect belowBand{300, 1950, 11400, 600};
} // namespace title

namespace about {
inline const TwipsRect boardText = rectOf(Page::About, "Label1");
inline constexpr int bareBoardX = 1500, bareBoardY = 4800; // green board below the text
inline const TwipsRect continueButton = rectOf(Page::About, "Image3");
inline const TwipsRect exitButton = rectOf(Page::About, "Image2");
} // namespace about

namespace task {
inline TwipsRect checkPicture(Page page) { return rectOf(page, taskOf(page).frame.checkPicture); }
inline TwipsRect scoreBox(Page page) { return rectOf(page, taskOf(page).frame.scoreBox); }
inline TwipsRect nextPicture(Page page) { return rectOf(page, taskOf(page).frame.nextPicture); }
inline constexpr int bareX = 11000, bareY = 1200; // between the instruction and the right column
} // namespace task

namespace results {
inline const TwipsRect heading = rectOf(Page::Results, "Label1");
inline const TwipsRect scoreLabel = rectOf(Page::Results, "Label11");
inline const TwipsRect scoreText = rectOf(Page::Results, "Text1");
inline const TwipsRect gradeMessage = rectOf(Page::Results, "Label3");
inline const TwipsRect picture = rectOf(Page::Results, "Image1");
inline const TwipsRect thanks = rectOf(Page::Results, "Label4");
inline const TwipsRect restartButton = rectOf(Page::Results, "Image2");
inline const TwipsRect exitButton = rectOf(Page::Results, "Image3");
inline constexpr int bareX = 15000, bareY = 1200; // right of the heading
} // namespace results

// The bottom right pixel of the screen lies beyond every picture: it shows whether the page covers
// the screen (Xvfb's bare root is black).
inline QRgb screenCorner(const QImage &shot) { return shot.pixel(screenSize.width() - 1, screenSize.height() - 1); }

// A text box's field in the background its layout gives it; a point left of its centre is clear
// of a digit and of the cursor.
inline bool boxAt(const QImage &shot, const runtime::PageRecord &layout, std::string_view name)
{
    for (const runtime::ControlRecord &row : layout.controls) {
        if (name != row.name)
            continue;
        const runtime::Colour &background = row.colours.background;
        const QColor field = background.kind == runtime::Colour::Kind::Rgb
                                 ? QColor(background.red, background.green, background.blue)
                                 : QColor(Qt::white);
        const QRect pixels = TwipsRect{row.left, row.top, row.width, row.height}.pixels();
        return near(shot.pixel(pixels.left() + 10, pixels.center().y()), field, 2);
    }
    return false;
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
    case Page::Results:
        return isPeach(screenCorner(shot)) && countPixels(shot, results::heading.pixels(), isDarkRed) > 1000 &&
               isPeach(pixelAt(shot, results::bareX, results::bareY).rgb());
    default: {
        // A task page: the peach page with every answer box of this page where its layout puts it.
        const tasks::TaskDefinition &shown = taskOf(page);
        return isPeach(pixelAt(shot, task::bareX, task::bareY).rgb()) && isPeach(screenCorner(shot)) &&
               std::ranges::all_of(shown.frame.keys,
                                   [&](const tasks::KeyRow &row) { return boxAt(shot, shown.layout, row.box); });
    }
    }
}

} // namespace e2e
