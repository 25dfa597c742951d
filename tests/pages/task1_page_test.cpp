// Task 1: which tail belongs to the fox, the cockerel and the fish.
#include "attempt/module1.h"
#include "tests/pages/page_driver.h"

#include <QApplication>

namespace {

using namespace testing_pages;

class Task1Page : public QuizTest {
protected:
    // Each test starts with the task page loaded and the focus where the page itself puts it.
    Task1Page() { startAt("Form2"); }

    // Types the answers into the boxes through the keyboard, from the first focus on.
    void answer(const QString &fox, const QString &cockerel, const QString &fish)
    {
        // The keys go wherever the focus is, so this works only on a page whose focus is still on
        // the first box. An empty answer types nothing, but the Tab after it still moves on.
        runtime::Page &page = shown("Form2");
        typeText(page, fox);
        pressKey(page, Qt::Key_Tab);
        typeText(page, cockerel);
        pressKey(page, Qt::Key_Tab);
        typeText(page, fish);
    }
};

TEST_F(Task1Page, RightTailsScoreFifteen)
{
    answer("3", "1", "5");
    runtime::Page &page = shown("Form2");
    EXPECT_EQ(page.textBox("Text2").text(), "3");
    EXPECT_EQ(page.textBox("Text3").text(), "1");
    EXPECT_EQ(page.textBox("Text4").text(), "5");
    click(page, "Image10");
    EXPECT_EQ(module1::TotalScore, 15);
    // Three right answers at 5 points each make 15. The score box puts a blank in front of the
    // number.
    EXPECT_EQ(page.textBox("Text5").text(), " 15");
}

struct Same {
    const char *number;
    int points;
};

// `points` is the score for typing the same number into all three boxes.
class OneNumberEverywhere : public Task1Page, public testing::WithParamInterface<Same> {};

TEST_P(OneNumberEverywhere, ScoresAtMostOnce)
{
    // The numbers 3, 1 and 5 are each right in one box and wrong in the other two, so repeating
    // one of them earns 5 and not 15.
    answer(GetParam().number, GetParam().number, GetParam().number);
    click(shown("Form2"), "Image10");
    EXPECT_EQ(module1::TotalScore, GetParam().points);
}

// Tails 2 and 4 belong to none of the animals.
INSTANTIATE_TEST_SUITE_P(Numbers, OneNumberEverywhere,
                         testing::Values(Same{"3", 5}, Same{"1", 5}, Same{"5", 5}, Same{"2", 0}, Same{"4", 0},
                                         Same{"0", 0}));

TEST_F(Task1Page, EmptyBoxesScoreZeroAndShowIt)
{
    // Nothing has been typed, so the boxes are empty rather than zero. The check still runs and
    // writes its result.
    click(shown("Form2"), "Image10");
    EXPECT_EQ(shown("Form2").textBox("Text5").text(), " 0");
}

TEST_F(Task1Page, FocusStartsUnderTheFoxAndTabRunsThroughTheThreeBoxes)
{
    runtime::Page &page = shown("Form2");
    EXPECT_EQ(focusedControl(), "Text2");
    // Tab wraps from the third box to the first and skips Text5, the score box. The loop ends on
    // Text2, the box expected to keep the focus after the click below.
    for (const char *next : {"Text3", "Text4", "Text2"}) {
        pressKey(page, Qt::Key_Tab);
        EXPECT_EQ(focusedControl(), next);
    }
    click(page, "Image10");
    EXPECT_EQ(focusedControl(), "Text2") << "clicking a picture leaves the focus where it was";
}

TEST_F(Task1Page, NewAttemptStartsTheTotalAgain)
{
    answer("3", "1", "5");
    click(shown("Form2"), "Image10");
    leaveTasksUntil("Form8");
    click(shown("Form8"), "Image2");
    runtime::Page &again = shown("Form2");
    EXPECT_EQ(module1::TotalScore, 0);
    EXPECT_EQ(again.textBox("Text2").text(), "");
    EXPECT_EQ(again.textBox("Text5").text(), "");
    EXPECT_TRUE(again.image("Image10").isEnabled());
    // One right answer after the restart must show 5. A total carried over from the first attempt
    // would show 20.
    answer("3", "", "");
    click(again, "Image10");
    EXPECT_EQ(again.textBox("Text5").text(), " 5");
}

TEST_F(Task1Page, LeavingWithoutACheckAddsNothing)
{
    // All three answers are right, so a total of 0 can only mean that leaving the page does not
    // check them.
    answer("3", "1", "5");
    leaveTasksUntil("Form8");
    EXPECT_EQ(module1::TotalScore, 0);
    click(shown("Form8"), "Label11");
    EXPECT_EQ(shown("Form8").textBox("Text1").text(), " 0  из 125 возможных");
}

TEST_F(Task1Page, FoxBoxFollowsTheSystemMenuTextColour)
{
    runtime::Page &page = shown("Form2");
    // The colour is looked up at each call, because the palette changes halfway through the test.
    const auto menuText = [] { return QApplication::palette("QMenu").color(QPalette::WindowText); };
    EXPECT_EQ(page.textBox("Text2").palette().color(QPalette::Text), menuText());
    const QPalette original = QApplication::palette();
    QPalette changed = original;
    changed.setColor(QPalette::WindowText, QColor(10, 120, 30));
    QApplication::setPalette(changed);
    QCoreApplication::processEvents();
    // Confirms that the menu colour has followed the change; otherwise the next check would prove
    // nothing about the box.
    EXPECT_EQ(menuText(), QColor(10, 120, 30));
    EXPECT_EQ(page.textBox("Text2").palette().color(QPalette::Text), QColor(10, 120, 30));
    // Only the WindowText role was changed, so a box with the ordinary text colour must stay as it
    // was.
    EXPECT_EQ(page.textBox("Text3").palette().color(QPalette::Text), original.color(QPalette::Text));
    // The palette belongs to the whole application and would carry over into later tests. The
    // checks above are EXPECTs, so this line is reached even when one of them fails.
    QApplication::setPalette(original);
}

} // namespace
