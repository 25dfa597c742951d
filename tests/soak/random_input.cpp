// Random clicks, double clicks, keys and close requests on whatever page is shown, for a given
// time, checking now and then that the way on holds: one page shown and holding the keyboard, a
// total within 0 to 125, and a fresh start after the program ends.
// Usage: random_input SECONDS [SEED]; the seed is printed so that a run can be replayed.
#include "attempt/module1.h"
#include "tests/pages/page_driver.h"
#include "tests/soak/quiz_program.h"

#include <QCoreApplication>
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstring>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace testing_pages;

// Both are filled in by main before the tests run; the test itself takes no arguments.
int seconds = 0;
std::uint32_t seed = 0;

// A double click also counts as one click, and checks covers the calls of checkWayOn, not the
// waits after a start.
struct Counts {
    long events = 0, clicks = 0, doubleClicks = 0, keys = 0, closes = 0, ends = 0, checks = 0;
    int highestTotal = 0;
};

// Only these pages have a way out of the program.
const std::set<std::string> pagesWithAnExit{"Form1", "Form8", "Form9"};

const QString numberCharacters = "0123456789.-";
const std::vector<QString> cyrillicWords{"три", "пять", "ёж", "Щ", "десять"};

template <typename T>
const T &pick(std::mt19937 &random, const std::vector<T> &from)
{
    // Both bounds are inclusive. The list must not be empty, since size() - 1 would then wrap
    // round to a huge index.
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
}

// Three clicks in five go to any spot of the page, the rest to the centre of a visible control, so
// that small controls are hit often enough. A page without visible controls gets the first kind.
void clickSomewhere(soak::QuizProgram &program, runtime::Page &page, std::mt19937 &random, Counts &counts)
{
    std::vector<QWidget *> controls;
    for (QWidget *control : page.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (control->isVisible())
            controls.push_back(control);
    ++counts.clicks;
    if (random() % 5 < 3 || controls.empty()) {
        clickAt(page, QPoint(static_cast<int>(random() % page.width()), static_cast<int>(random() % page.height())));
        return;
    }
    // geometry() is relative to the parent, so for a direct child the centre is already in page
    // coordinates. It is taken before the click, which may take the control away.
    const QPoint centre = pick(random, controls)->geometry().center();
    clickAt(page, centre);
    // The second click lands on whatever page the first one brought up.
    if (random() % 4 == 0)
        if (runtime::Page *under = program.current()) {
            // Sent to the page asked for afresh, because the first click may have replaced the one
            // passed in.
            clickAgainAt(*under, centre);
            ++counts.doubleClicks;
        }
}

void pressSomething(runtime::Page &page, std::mt19937 &random, Counts &counts)
{
    ++counts.keys;
    // Two keys in six are number characters, to give number fields something to read; the others
    // are a Latin letter, a Tab (one in four of them backwards), a Backspace and a Cyrillic word,
    // one in six each.
    switch (random() % 6) {
    case 0:
    case 1:
        typeText(page, numberCharacters.at(random() % numberCharacters.size()));
        break;
    case 2:
        typeText(page, QChar(static_cast<char16_t>('a' + random() % 26)));
        break;
    case 3:
        pressKey(page, random() % 4 ? Qt::Key_Tab : Qt::Key_Backtab);
        break;
    case 4:
        pressKey(page, Qt::Key_Backspace);
        break;
    default:
        typeText(page, pick(random, cyrillicWords));
        break;
    }
}

void checkWayOn(soak::QuizProgram &program, Counts &counts)
{
    ++counts.checks;
    // The result can be dropped: a failed wait records a test failure, and that ends the main
    // loop.
    program.waitForOnly();
}

TEST(RandomInput, TheWayOnHolds)
{
    std::mt19937 random(seed);
    Counts counts;
    soak::QuizProgram program;
    program.start();
    ASSERT_TRUE(program.waitForOnly("Form1"));
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    // The deadline is looked at between events, so the last event and its waits may run past it.
    while (std::chrono::steady_clock::now() < until && !HasFailure()) {
        runtime::Page *page = program.current();
        if (!page && !(page = program.waitForOnly()))
            break;
        // Copied now, since the page may be gone once the event has been handled.
        const std::string from = page->pageName();
        // 0 to 49 is a click, 50 to 97 a key and 98 or 99 a close request: 50, 48 and 2 in a
        // hundred.
        const auto kind = random() % 100;
        if (kind < 50)
            clickSomewhere(program, *page, random, counts);
        else if (kind < 98)
            pressSomething(*page, random, counts);
        else {
            page->close();
            ++counts.closes;
        }
        ++counts.events;
        QCoreApplication::processEvents();
        settle();

        // Checked before the end of the program is handled, so that the event that ended it is
        // covered too.
        ASSERT_GE(module1::TotalScore, 0) << "after an event on " << from;
        ASSERT_LE(module1::TotalScore, 125) << "after an event on " << from;
        counts.highestTotal = std::max<int>(counts.highestTotal, module1::TotalScore);
        if (program.ended()) {
            ++counts.ends;
            EXPECT_TRUE(pagesWithAnExit.contains(from)) << "the program ended from " << from;
            // Has to precede the count of windows, as the pages go with the registry.
            program.finish();
            EXPECT_EQ(soak::pageWindows(), 0u) << "a window outlived the program";
            program.start();
            program.waitForOnly("Form1");
        } else if (random() % 20 == 0) {
            checkWayOn(program, counts);
        }
    }
    // Skipped after a failure, where it could wait another 20 seconds to no purpose.
    if (!HasFailure())
        checkWayOn(program, counts);
    std::cout << "events sent: " << counts.events << " (clicks " << counts.clicks << ", of them double "
              << counts.doubleClicks << ", keys " << counts.keys << ", close requests " << counts.closes
              << "); program ends: " << counts.ends << "; way-on checks: " << counts.checks
              << "; highest total: " << counts.highestTotal << std::endl;
    std::cout << "pages shown:";
    for (const auto &[name, times] : program.shows())
        std::cout << " " << name << " " << times;
    std::cout << std::endl;
}

bool readNumber(const char *text, auto &number)
{
    // The whole text must be the number: "30s" stops at the s and is refused, as are an empty text
    // and a value too large for the type.
    const auto [end, error] = std::from_chars(text, text + std::strlen(text), number);
    return error == std::errc() && !*end;
}

} // namespace

int main(int argc, char **argv)
{
    // Takes GoogleTest's own flags out of argv first, so that the count below sees just SECONDS
    // and SEED.
    testing::InitGoogleTest(&argc, argv);
    seed = std::random_device()();
    if (argc < 2 || argc > 3 || !readNumber(argv[1], seconds) || seconds < 1 ||
        (argc == 3 && !readNumber(argv[2], seed))) {
        std::cerr << "usage: random_input SECONDS [SEED]\n";
        return 2;
    }
    // Printed and flushed before the run, so that the seed is known even if the process dies
    // halfway.
    std::cout << "random_input " << seconds << " " << seed << std::endl;
    return soak::runTests(argc, argv);
}
