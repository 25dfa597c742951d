// The title page: three click areas over the drawn buttons, and nothing else reacts.
#include "attempt/module1.h"
#include "tests/pages/page_driver.h"

#include <QToolTip>

namespace {

using namespace testing_pages;

// Each test starts with Form1 already opened by the constructor, then clicks, closes or types on
// it and reads the outcome from which pages are shown or loaded, the shared total and the ended
// flag.
class TitlePage : public QuizTest {
protected:
    TitlePage() { startAt("Form1"); }
};

TEST_F(TitlePage, AboutAreaLeadsToTheAboutPage)
{
    click(shown("Form1"), "Label3");
    EXPECT_TRUE(isShown("Form9"));
    // Leaving must unload the title page, not just hide it.
    EXPECT_EQ(pages.reference("Form1"), nullptr);
    EXPECT_FALSE(isShown("Form2"));
    EXPECT_FALSE(ended);
}

TEST_F(TitlePage, ContinueAreaLeadsToTaskOneWithTheTotalAtZero)
{
    // Set after the fixture has opened the title page, so the zero below has to come from the way
    // into task 1 and not from start-up.
    module1::TotalScore = 40;
    click(shown("Form1"), "Label2");
    EXPECT_TRUE(isShown("Form2"));
    EXPECT_FALSE(isShown("Form9"));
    EXPECT_EQ(module1::TotalScore, 0);
    EXPECT_EQ(pages.loadedCount(), 1u);
}

TEST_F(TitlePage, DoubleClickOnContinueShowsTaskOneAndStaysThere)
{
    runtime::Page &title = shown("Form1");
    // Taken before the click, because afterwards Form2 is the only page loaded and the title's
    // labels can no longer be measured.
    const QPoint continueArea = centreOf(title, "Label2");
    click(title, "Label2");
    clickAgainAt(shown("Form2"), continueArea);
    EXPECT_TRUE(isShown("Form2")) << "the second click left task 1";
    EXPECT_EQ(pages.loadedCount(), 1u);
}

TEST_F(TitlePage, ExitAreaEndsTheProgramAtOnce)
{
    click(shown("Form1"), "Label1");
    EXPECT_TRUE(ended);
    EXPECT_FALSE(isShown("Form2"));
    EXPECT_FALSE(isShown("Form9"));
}

TEST_F(TitlePage, CloseRequestWithNoChoiceEndsTheProgram)
{
    shown("Form1").close();
    EXPECT_TRUE(ended);
    EXPECT_EQ(pages.loadedCount(), 0u);
}

TEST_F(TitlePage, MarginOfAClickAreaCountsAsItsButton)
{
    runtime::Page &page = shown("Form1");
    const QRect area = page.label("Label2").geometry();
    // Two pixels in from the corner is still inside the label, so the whole rectangle has to
    // react, not just its centre.
    clickAt(page, area.topLeft() + QPoint(2, 2));
    EXPECT_TRUE(isShown("Form2"));
}

TEST_F(TitlePage, ClicksOutsideTheAreasAndKeysDoNothing)
{
    runtime::Page &page = shown("Form1");
    // The title band, the bears, the strip above the buttons, the bare strip at the left edge.
    for (const QPoint point : {QPoint(500, 40), QPoint(300, 400), QPoint(900, 200), QPoint(3, 500)})
        clickAt(page, point);
    // Tab goes first, so Return and Space would set off any control it had moved the focus to.
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape})
        pressKey(page, key);
    EXPECT_TRUE(isShown("Form1"));
    EXPECT_FALSE(ended);
    EXPECT_EQ(focusedControl(), "");
}

TEST_F(TitlePage, ClickAreasCarryTheirTooltips)
{
    runtime::Page &page = shown("Form1");
    EXPECT_EQ(page.label("Label3").toolTip(), "справка о программе");
    EXPECT_EQ(page.label("Label2").toolTip(), "продолжить");
    EXPECT_EQ(page.label("Label1").toolTip(), "выйти из программы");
    EXPECT_EQ(page.image("Image1").toolTip(), "");
}

TEST_F(TitlePage, TitlePictureCoversThePageFromItsLeftStrip)
{
    runtime::Page &page = shown("Form1");
    EXPECT_EQ(page.image("Image1").geometry(), QRect(8, 0, 1009, 737));
    const QImage shot = page.grab().toImage();
    // Page coordinates match image pixels only at a device pixel ratio of 1. High red and green
    // with low blue make yellow, and bounds leave room for shading.
    const QColor band = shot.pixelColor(500, 20);
    EXPECT_GT(band.red(), 200);
    EXPECT_GT(band.green(), 180);
    EXPECT_LT(band.blue(), 120) << "the yellow title band";
    // x = 3 lies left of the picture, which begins at x = 8, so the window's own background shows
    // there.
    EXPECT_EQ(shot.pixel(3, 500), page.palette().color(QPalette::Window).rgb()) << "the bare strip at the left";
}

} // namespace
