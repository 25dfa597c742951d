// The real program on a real X server, driven with the pointer and the keyboard.
#include "quiz_test.h"

#include <optional>

namespace e2e {
namespace {

bool notPlainGrey(QRgb pixel) { return !isPlainGrey(pixel); }
bool notPeach(QRgb pixel) { return !isPeach(pixel); }

// --- The title page ---

TEST_F(QuizTest, TitlePictureLiesRightOfAPlainStripAndThePageCoversTheScreen)
{
    keepShot("title");
    const QImage &screen = shot();
    ASSERT_EQ(screen.size(), screenSize);
    EXPECT_EQ(quiz().pageGeometries(), QList<QRect>{QRect(QPoint(0, 0), screenSize)});

    const QRect picture = title::picture.pixels();
    const QRect band = title::band.pixels();
    // Mostly yellow, for all the lettering and stars on it; the wall with the bunting below is not.
    EXPECT_GT(countPixels(screen, band, isStrongYellow), band.width() * band.height() * 3 / 5)
        << "the yellow title band is not at the top";
    const QRect belowBand = title::belowBand.pixels();
    EXPECT_LT(countPixels(screen, belowBand, isStrongYellow), belowBand.width() * belowBand.height() / 10)
        << "the yellow title band reaches too far down";
    EXPECT_TRUE(allPixels(screen, QRect(0, 0, picture.left(), screenSize.height()), isPlainGrey))
        << "the strip left of the picture is not plain background";
    // The picture's own first column and last row are drawn, so it is neither moved nor cut short.
    EXPECT_GT(countPixels(screen, QRect(picture.left(), 0, 1, picture.height()), notPlainGrey), picture.height() / 2);
    EXPECT_GT(countPixels(screen, QRect(picture.left(), picture.bottom(), picture.width(), 1), notPlainGrey),
              picture.width() / 2);
    // Beyond the picture lies the page's own background, not the black of the bare screen.
    EXPECT_TRUE(allPixels(screen, QRect(picture.right() + 2, 0, screenSize.width(), screenSize.height()), isPlainGrey));
    EXPECT_TRUE(
        allPixels(screen, QRect(0, picture.bottom() + 2, screenSize.width(), screenSize.height()), isPlainGrey));
}

// The second click lands on task 1, which the first brought up; it must not take it on.
TEST_F(QuizTest, DoubleClickOnContinueShowsTask1AndStaysThere)
{
    ASSERT_TRUE(quiz().doubleClickCentre(title::continueArea)) << quiz().lastError().toStdString();
    ASSERT_TRUE(waitFor(Page::Task1));
    // The key comes after both clicks, so once task 1 shows it, the second click has been handled.
    ASSERT_TRUE(quiz().typeText(QStringLiteral("3")));
    EXPECT_TRUE(quiz().waitUntil([](const QImage &screen) {
        return shows(screen, Page::Task1) && glyphRuns(screen, task1::answerBoxes[0].inside(3)).size() == 1;
    })) << "task 1 did not stay with the typed digit in its first box";
}

// --- Screens smaller than the layouts ---

// The smallest rectangle that holds every pixel other than the plain page background.
QRect drawnArea(const QImage &shot)
{
    QRect drawn;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (!isPlainGrey(shot.pixel(x, y)))
                drawn |= QRect(x, y, 1, 1);
    return drawn;
}

class SmallScreenTest : public testing::TestWithParam<QSize> {};

TEST_P(SmallScreenTest, TitlePageScaledOntoTheScreenLeadsToTask1)
{
    const QSize screen = GetParam();
    QuizSession quiz(windowManagerUnderTest(), screen);
    ASSERT_TRUE(quiz.start()) << quiz.lastError().toStdString();
    // The title picture is all the page draws; it shows whole once its yellow band is at the top.
    const auto titleShown = [](const QImage &shot) {
        return countPixels(shot, QRect(0, 0, shot.width(), shot.height() / 10), isStrongYellow) >
               shot.width() * shot.height() / 20;
    };
    ASSERT_TRUE(quiz.waitUntil(titleShown)) << quiz.lastError().toStdString();
    const QRect picture = drawnArea(quiz.lastScreenshot());
    const QRect laidOut = title::picture.pixels();
    const double scale = double(picture.width()) / laidOut.width();
    EXPECT_LT(scale, 1.0);
    EXPECT_NEAR(picture.height(), laidOut.height() * scale, 2) << "the picture is not scaled evenly";
    EXPECT_TRUE(QRect(QPoint(0, 0), screen).contains(picture));

    const QPointF continueArea = title::continueArea.pixels().center();
    ASSERT_TRUE(quiz.clickPixels((continueArea * scale).toPoint())) << quiz.lastError().toStdString();
    // Task 1 covers the screen in peach, with no heading in the dark red of the results page.
    EXPECT_TRUE(quiz.waitUntil([](const QImage &shot) {
        return isPeach(shot.pixel(shot.width() - 1, shot.height() - 1)) &&
               countPixels(shot, QRect(0, 0, shot.width(), shot.height() / 8), isDarkRed) < 100;
    })) << quiz.lastError().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Screens, SmallScreenTest, testing::Values(QSize(800, 600), QSize(1024, 600)),
                         [](const testing::TestParamInfo<QSize> &info) {
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

// --- Ways out of the program ---

struct ExitCase {
    Page page;
    TwipsRect button;
    const char *name;
};

class ExitButtonTest : public QuizTest, public testing::WithParamInterface<ExitCase> {};

TEST_P(ExitButtonTest, EndsTheProgramAtOnce)
{
    ASSERT_TRUE(reach(GetParam().page));
    ASSERT_TRUE(click(GetParam().button));
    EXPECT_TRUE(exitsNormally());
}

INSTANTIATE_TEST_SUITE_P(Pages, ExitButtonTest,
                         testing::Values(ExitCase{Page::Title, title::exitArea, "TitleExitArea"},
                                         ExitCase{Page::About, about::exitButton, "AboutExitButton"},
                                         ExitCase{Page::Results, results::exitButton, "ResultsExitButton"}),
                         [](const testing::TestParamInfo<ExitCase> &info) { return std::string(info.param.name); });

// --- Close requests from the window manager ---

enum class CloseBy { Message, AltF4 };

struct CloseCase {
    Page page;
    CloseBy by;
    std::optional<Page> next; // none: the program ends
    const char *name;
};

class CloseRequestTest : public QuizTest, public testing::WithParamInterface<CloseCase> {
protected:
    void SetUp() override
    {
        if (windowManagerUnderTest() == WindowManager::None)
            GTEST_SKIP() << "without a window manager nothing asks a page to close";
        QuizTest::SetUp();
    }
};

// Closing a page takes the page's own way on, never a way out the child did not choose.
TEST_P(CloseRequestTest, TakesThePagesWayOn)
{
    const CloseCase &step = GetParam();
    ASSERT_TRUE(reach(step.page));
    if (step.by == CloseBy::Message)
        ASSERT_TRUE(quiz().closeRequest()) << quiz().lastError().toStdString();
    else
        ASSERT_TRUE(quiz().key(QStringLiteral("alt+F4"))) << quiz().lastError().toStdString();
    if (step.next)
        EXPECT_TRUE(waitFor(*step.next));
    else
        EXPECT_TRUE(exitsNormally());
}

INSTANTIATE_TEST_SUITE_P(Pages, CloseRequestTest,
                         testing::Values(CloseCase{Page::Title, CloseBy::AltF4, std::nullopt, "TitleEnds"},
                                         CloseCase{Page::About, CloseBy::Message, Page::Task1, "AboutShowsTask1"},
                                         CloseCase{Page::Task1, CloseBy::Message, Page::Results, "Task1MovesOn"},
                                         CloseCase{Page::Results, CloseBy::AltF4, Page::Task1, "ResultsRestarts"}),
                         [](const testing::TestParamInfo<CloseCase> &info) { return std::string(info.param.name); });

// --- Task 1 ---

// The glyphs of the score box, left to right.
QList<QRect> scoreGlyphs(const QImage &screen) { return glyphRuns(screen, task1::scoreBox.inside(3)); }

bool oneGlyphInEachBox(const QImage &screen)
{
    return std::ranges::all_of(task1::answerBoxes,
                               [&](const TwipsRect &box) { return glyphRuns(screen, box.inside(3)).size() == 1; });
}

// "15": two glyphs, the narrow 1 and then the 5, in the middle of the box.
void expectFifteen(const QList<QRect> &glyphs)
{
    ASSERT_EQ(glyphs.size(), 2) << "the score box does not hold two digits";
    EXPECT_LT(glyphs[0].width(), glyphs[1].width()) << "the first digit is not the narrow 1";
    EXPECT_LE(std::abs(glyphs[0].top() - glyphs[1].top()), 1) << "the digits do not stand on one line";
    const int middle = (glyphs[0].left() + glyphs[1].right()) / 2;
    EXPECT_LE(std::abs(middle - task1::scoreBox.pixels().center().x()), 6) << "the score is not centred";
}

TEST_F(QuizTest, AnswersTypedWithoutAClickGoToTheirBoxesAndScoreFifteen)
{
    ASSERT_TRUE(reach(Page::Task1));
    EXPECT_TRUE(scoreGlyphs(shot()).isEmpty()) << "the score box is not empty before the check";

    // No click first: the first box must have the keyboard, and Tab must move along the boxes.
    ASSERT_TRUE(answer({"3", "1", "5"}));
    ASSERT_TRUE(quiz().waitUntil(oneGlyphInEachBox)) << "the digits did not land one in each box";
    EXPECT_TRUE(scoreGlyphs(shot()).isEmpty()) << "a score appeared before the check";
    keepShot("typed");

    ASSERT_TRUE(checkAnswers());
    keepShot("checked");
    expectFifteen(scoreGlyphs(shot()));
    EXPECT_TRUE(oneGlyphInEachBox(shot())) << "the check changed the answers";
}

// --- The about page ---

TEST_F(QuizTest, AboutPageShowsTheBoardTextAndContinuesToTask1)
{
    ASSERT_TRUE(reach(Page::About));
    keepShot("about");
    const QRect board = about::boardText.pixels();
    // Lines of chalk text run across the board, from its left part to its right part.
    EXPECT_GT(countPixels(shot(), board, isBoardInk), 8000);
    EXPECT_GT(countPixels(shot(), board.adjusted(0, 0, -board.width() / 2, 0), isBoardInk), 3000);
    EXPECT_GT(countPixels(shot(), board.adjusted(board.width() / 2, 0, 0, 0), isBoardInk), 3000);
    EXPECT_TRUE(isBoardGreen(pixelAt(shot(), about::bareBoardX, about::bareBoardY).rgb()));

    ASSERT_TRUE(clickAndWaitFor(about::continueButton, Page::Task1));
    // Task 1 reached this way has the keyboard in its first box too.
    ASSERT_TRUE(quiz().typeText(QStringLiteral("3")));
    EXPECT_TRUE(quiz().waitUntil([](const QImage &screen) {
        return glyphRuns(screen, task1::answerBoxes[0].inside(3)).size() == 1;
    })) << "the first box of task 1 did not take the typed digit";
}

// --- The results page ---

TEST_F(QuizTest, ResultsPageGradesTheAttemptAndRestartBeginsAfresh)
{
    ASSERT_TRUE(reach(Page::Task1));
    ASSERT_TRUE(answer({"3", "1", "5"}));
    ASSERT_TRUE(quiz().waitUntil(oneGlyphInEachBox));
    ASSERT_TRUE(checkAnswers());
    const QList<QRect> fifteen = scoreGlyphs(shot());
    ASSERT_NO_FATAL_FAILURE(expectFifteen(fifteen));
    const QImage five = inkMask(shot(), fifteen[1]);

    ASSERT_TRUE(clickAndWaitFor(task1::nextPicture, Page::Results));
    const QImage before = shot();
    EXPECT_TRUE(glyphRuns(before, results::scoreText.inside(4)).isEmpty());
    EXPECT_EQ(countPixels(before, results::gradeMessage.pixels(), isDarkRed), 0);
    EXPECT_TRUE(allPixels(before, results::picture.pixels(), isPeach)) << "the picture shows before the score";

    ASSERT_TRUE(click(results::scoreLabel));
    ASSERT_TRUE(quiz().waitUntil([](const QImage &screen) {
        return countPixels(screen, results::gradeMessage.pixels(), isDarkRed) > 200;
    })) << "no grade message appeared";
    keepShot("graded");
    // " 15  из 125 возможных": a long line of glyphs, and the picture and thanks beside it.
    EXPECT_GE(glyphRuns(shot(), results::scoreText.inside(4)).size(), 12);
    const QRect picture = results::picture.pixels();
    EXPECT_GT(countPixels(shot(), picture, notPeach), picture.width() * picture.height() / 2);
    EXPECT_GT(countPixels(shot(), results::thanks.pixels(), isDarkRed), 200);

    // A new attempt: empty boxes, and a total from nothing, so one right answer shows just 5.
    ASSERT_TRUE(clickAndWaitFor(results::restartButton, Page::Task1));
    for (const TwipsRect &box : task1::answerBoxes)
        EXPECT_TRUE(glyphRuns(shot(), box.inside(3)).isEmpty()) << "an answer box is not empty";
    EXPECT_TRUE(scoreGlyphs(shot()).isEmpty()) << "the score box is not empty";
    ASSERT_TRUE(answer({"3"}));
    ASSERT_TRUE(checkAnswers());
    keepShot("restarted");
    const QList<QRect> glyphs = scoreGlyphs(shot());
    ASSERT_EQ(glyphs.size(), 1) << "the new total is not a single digit";
    EXPECT_TRUE(inkMask(shot(), glyphs[0]) == five) << "the new total is not 5";
}

} // namespace
} // namespace e2e
