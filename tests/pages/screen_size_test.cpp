// Every page on the screen the command line names: on a screen smaller than a page's layout the
// page is scaled down evenly onto it, and clicks still reach what they hit; on one that holds the
// layout nothing moves.
#include "app/quiz_pages.h"
#include "attempt/module1.h"
#include "runtime/units.h"
#include "tests/pages/page_driver.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <ranges>
#include <string>

namespace {

using namespace testing_pages;
using runtime::ControlRecord;

QRect unscaled(const ControlRecord &row) { return runtime::twipsToPixels(row.left, row.top, row.width, row.height); }

std::string text(const QRect &r)
{
    return std::to_string(r.x()) + ',' + std::to_string(r.y()) + ' ' + std::to_string(r.width()) + 'x' +
           std::to_string(r.height());
}

// Within the pixel that rounding gives or takes.
bool near(double shown, double expected) { return std::abs(shown - expected) <= 1.0; }

class PageOnTheScreen : public QuizTest, public testing::WithParamInterface<const runtime::PageRecord *> {};

TEST_P(PageOnTheScreen, ShowsEveryControlScaledEvenlyByOneFactor)
{
    const runtime::PageRecord &layout = *GetParam();
    startAt(layout.name);
    runtime::Page &page = shown(layout.name);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();

    // The factor, read off the widest control.
    const ControlRecord &widest = std::ranges::max(layout.controls, {}, &ControlRecord::width);
    const double scale = double(page.findChild<QWidget *>(widest.name)->width()) / unscaled(widest).width();
    QRect extent, shownExtent;
    for (const ControlRecord &row : layout.controls) {
        SCOPED_TRACE(row.name);
        const QWidget &control = *page.findChild<QWidget *>(row.name);
        const QRect full = unscaled(row);
        extent |= full;
        shownExtent |= control.geometry();
        EXPECT_TRUE(screen.contains(QRect(control.mapToGlobal(QPoint(0, 0)), control.size())));
        EXPECT_TRUE(near(control.x(), full.x() * scale) && near(control.y(), full.y() * scale) &&
                    near(control.width(), full.width() * scale) && near(control.height(), full.height() * scale))
            << "shown at " << text(control.geometry()) << ", laid out at " << text(full);
        if (row.font.face) {
            EXPECT_TRUE(near(control.font().pixelSize(), runtime::pointsToPixels(row.font.points) * scale))
                << control.font().pixelSize() << " pixels";
        }
        if (scale == 1.0) {
            EXPECT_EQ(control.geometry(), full);
        }
    }
    if (screen.contains(extent)) {
        EXPECT_EQ(scale, 1.0) << "a screen that holds the layout shows it as laid out";
    } else {
        EXPECT_LT(scale, 1.0);
        EXPECT_TRUE(shownExtent.right() >= screen.right() - 2 || shownExtent.bottom() >= screen.bottom() - 2)
            << "scaled down further than the screen needs: " << text(shownExtent);
    }
}

INSTANTIATE_TEST_SUITE_P(AllPages, PageOnTheScreen, testing::ValuesIn(quizLayouts()),
                         [](const auto &info) { return std::string(info.param->name); });

// A child's way through the quiz, each click at the centre of the control as it is shown.
TEST_F(QuizTest, ClicksAtTheShownCentresTakeTheChildThroughTheQuiz)
{
    startAt("Form1");
    click(shown("Form1"), "Label3");
    click(shown("Form9"), "Image3");
    runtime::Page &task1 = shown("Form2");
    for (const char *answer : {"3", "1", "5"}) {
        typeText(task1, answer);
        pressKey(task1, Qt::Key_Tab);
    }
    click(task1, "Image10");
    EXPECT_EQ(module1::TotalScore, 15);
    leaveTasksUntil("Form8");
    click(shown("Form8"), "Label11");
    EXPECT_EQ(shown("Form8").textBox("Text1").text(), " 15  из 125 возможных");
    click(shown("Form8"), "Image2");
    click(shown("Form2"), "Image9");
    leaveTasksUntil("Form8");
    click(shown("Form8"), "Image3");
    EXPECT_TRUE(ended);
}

TEST_F(QuizTest, TitlePageContinuesAndEndsAtTheShownAreas)
{
    startAt("Form1");
    click(shown("Form1"), "Label2");
    EXPECT_TRUE(isShown("Form2"));
    startAt("Form1");
    click(shown("Form1"), "Label1");
    EXPECT_TRUE(ended);
}

} // namespace
