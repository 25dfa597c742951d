// The results page: the total out of 125, the grade message, and the new attempt or the way out.
#include "attempt/module1.h"
#include "tests/pages/page_driver.h"

namespace {

using namespace testing_pages;

class ResultsPage : public QuizTest {
protected:
    // The total is set directly, so a test can start from any score without playing through the
    // tasks.
    runtime::Page &showWithTotal(std::int16_t total)
    {
        module1::TotalScore = total;
        startAt("Form8");
        return shown("Form8");
    }
};

// `result` is the whole text of the box, including the blank that stands in front of a number that
// is not negative.
struct Band {
    std::int16_t total;
    const char *result;
    const char *message;
};

// The parameter comes through WithParamInterface because ResultsPage already derives from
// testing::Test, and TestWithParam would bring in a second copy of that base.
class GradeBands : public ResultsPage, public testing::WithParamInterface<Band> {};

TEST_P(GradeBands, ClickOnTheLabelShowsTheTotalAndItsMessage)
{
    runtime::Page &page = showWithTotal(GetParam().total);
    // isVisibleTo() asks about the control's own state, so these checks cannot pass merely because
    // the page is off the screen. After the click the stricter isVisible() is used.
    EXPECT_FALSE(page.label("Label3").isVisibleTo(&page));
    EXPECT_FALSE(page.label("Label4").isVisibleTo(&page));
    EXPECT_FALSE(page.image("Image1").isVisibleTo(&page));
    click(page, "Label11");
    EXPECT_EQ(page.textBox("Text1").text(), GetParam().result);
    EXPECT_EQ(page.label("Label3").caption(), GetParam().message);
    EXPECT_TRUE(page.label("Label3").isVisible());
    EXPECT_TRUE(page.label("Label4").isVisible());
    EXPECT_TRUE(page.image("Image1").isVisible());
    EXPECT_EQ(module1::TotalScore, GetParam().total) << "the page only reads the total";
}

// The rows stand on both sides of each change of message: between 65 and 70, between 99 and 100,
// and between 119 and 120. For -5 the minus takes the place of the leading blank, and the message
// is the lowest one.
INSTANTIATE_TEST_SUITE_P(Totals, GradeBands,
                         testing::Values(Band{0, " 0  из 125 возможных", "Попытайся пройти ещё раз!"},
                                         Band{65, " 65  из 125 возможных", "Попытайся пройти ещё раз!"},
                                         Band{70, " 70  из 125 возможных", "Хорошо, но постарайся быть внимательнее."},
                                         Band{95, " 95  из 125 возможных", "Хорошо, но постарайся быть внимательнее."},
                                         Band{99, " 99  из 125 возможных", "Хорошо, но постарайся быть внимательнее."},
                                         Band{100, " 100  из 125 возможных", "Молодец! В следующий раз будет лучше."},
                                         Band{115, " 115  из 125 возможных", "Молодец! В следующий раз будет лучше."},
                                         Band{119, " 119  из 125 возможных", "Молодец! В следующий раз будет лучше."},
                                         Band{120, " 120  из 125 возможных", "Умница! Просто замечательно!"},
                                         Band{125, " 125  из 125 возможных", "Умница! Просто замечательно!"},
                                         Band{-5, "-5  из 125 возможных", "Попытайся пройти ещё раз!"}));

TEST_F(ResultsPage, ResultBoxHoldsTheFocusUntilTheResultReplacesWhatWasTyped)
{
    runtime::Page &page = showWithTotal(70);
    EXPECT_EQ(focusedControl(), "Text1");
    // The box accepts typing until the label is clicked. The typed 125 must neither survive the
    // click nor affect the result, which comes from the total of 70.
    typeText(page, "125");
    EXPECT_EQ(page.textBox("Text1").text(), "125");
    click(page, "Label11");
    EXPECT_EQ(page.textBox("Text1").text(), " 70  из 125 возможных");
    EXPECT_FALSE(page.textBox("Text1").isEnabled());
    // The box is disabled by now and no other control takes over the focus, so the name is empty.
    EXPECT_EQ(focusedControl(), "");
}

TEST_F(ResultsPage, SecondClickChangesNothingInView)
{
    runtime::Page &page = showWithTotal(100);
    click(page, "Label11");
    // The whole page is compared as an image, so a change in any control would be noticed, not
    // just one in the result box.
    const QImage first = page.grab().toImage();
    click(page, "Label11");
    EXPECT_EQ(page.grab().toImage(), first);
    EXPECT_FALSE(page.textBox("Text1").isEnabled());
}

TEST_F(ResultsPage, OtherControlsDoNothing)
{
    runtime::Page &page = showWithTotal(50);
    // The result is brought up first, because Image1, Label3 and Label4 are hidden until then and
    // could not be hit.
    click(page, "Label11");
    for (const char *control : {"Image1", "Label1", "Label2", "Label3", "Label4"})
        click(page, control);
    EXPECT_TRUE(isShown("Form8"));
    EXPECT_FALSE(ended);
}

TEST_F(ResultsPage, RestartBeginsANewAttemptOnTaskOne)
{
    click(showWithTotal(85), "Image2");
    EXPECT_TRUE(isShown("Form2"));
    EXPECT_FALSE(isShown("Form8"));
    // The restart clears the total, so the 85 points of the finished attempt do not carry over
    // into the next one.
    EXPECT_EQ(module1::TotalScore, 0);
}

TEST_F(ResultsPage, CloseRequestActsAsRestart)
{
    showWithTotal(85).close();
    EXPECT_TRUE(isShown("Form2"));
    EXPECT_EQ(module1::TotalScore, 0);
}

TEST_F(ResultsPage, ExitEndsWithoutTheUnload)
{
    click(showWithTotal(85), "Image3");
    EXPECT_TRUE(ended);
    EXPECT_FALSE(isShown("Form2"));
    // The total still stands at 85, so the reset that restart and close bring about has not run.
    EXPECT_EQ(module1::TotalScore, 85);
}

TEST_F(ResultsPage, ShownAgainItIsFresh)
{
    runtime::Page &first = showWithTotal(125);
    click(first, "Label11");
    // This click unloads the page, so `first` must not be used after it. The later checks take the
    // new instance from shown().
    click(first, "Image2");
    leaveTasksUntil("Form8");
    runtime::Page &again = shown("Form8");
    EXPECT_EQ(again.textBox("Text1").text(), "");
    EXPECT_TRUE(again.textBox("Text1").isEnabled());
    EXPECT_FALSE(again.label("Label3").isVisibleTo(&again));
    EXPECT_EQ(again.label("Label3").caption(), "");
}

} // namespace
