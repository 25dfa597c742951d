// The real program on a real X server, driven with the pointer and the keyboard.
#include "quiz_test.h"
#include "runtime/fonts.h"
#include "runtime/units.h"

#include <iostream>
#include <optional>
#include <string>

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
        return shows(screen, Page::Task1) && glyphRuns(screen, rectOf(Page::Task1, "Text2").inside(3)).size() == 1;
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

TEST_P(SmallScreenTest, PagesScaledOntoTheScreenLeadFromTitleThroughEveryTaskToResults)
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

    // Each task page, scaled by its own factor, shows its answer boxes where that puts them; a
    // check and its next picture are clicked where they are drawn.
    const auto centre = [&](const runtime::PageRecord &layout, const TwipsRect &area) {
        const double factor = runtime::pageScale(layout, screen);
        return QPoint(runtime::twipsToPixels(area.left + area.width / 2, factor),
                      runtime::twipsToPixels(area.top + area.height / 2, factor));
    };
    for (Page page : taskPages) {
        SCOPED_TRACE(pageName(page));
        const tasks::TaskDefinition &task = taskOf(page);
        const auto boxesShown = [&](const QImage &shot) {
            return isPeach(shot.pixel(shot.width() - 1, shot.height() - 1)) &&
                   std::ranges::all_of(task.frame.keys, [&](const tasks::KeyRow &row) {
                       const TwipsRect box = rectOf(page, row.box);
                       const QPoint at = centre(task.layout, {box.left, box.top, box.width / 4, box.height});
                       return isWhite(shot.pixel(at)) || near(shot.pixel(at), QColor(255, 255, 192), 2);
                   });
        };
        ASSERT_TRUE(quiz.waitUntil(boxesShown)) << quiz.lastError().toStdString();
        ASSERT_TRUE(quiz.clickPixels(centre(task.layout, task::checkPicture(page))));
        const TwipsRect score = task::scoreBox(page);
        const QPoint scoreAt = centre(task.layout, score);
        ASSERT_TRUE(quiz.waitUntil([&](const QImage &shot) {
            const QRect glyphs(scoreAt - QPoint(20, 8), QSize(40, 16));
            return !glyphRuns(shot, glyphs).isEmpty();
        })) << "no score appeared";
        ASSERT_TRUE(quiz.clickPixels(centre(task.layout, task::nextPicture(page))));
    }
    EXPECT_TRUE(quiz.waitUntil([](const QImage &shot) {
        return isPeach(shot.pixel(shot.width() - 1, shot.height() - 1)) &&
               countPixels(shot, QRect(0, 0, shot.width(), shot.height() / 8), isDarkRed) > 1000;
    })) << "the results page did not follow task 6";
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
    // Once the page it took over from has gone, the request can reach no other page; one that
    // reaches the page on its way out is a case of the page tests.
    ASSERT_TRUE(quiz().waitUntil([&](const QImage &) { return quiz().pageGeometries().size() == 1; }))
        << "an old page stays on the screen";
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
                                         CloseCase{Page::Task1, CloseBy::Message, Page::Task2, "Task1MovesOn"},
                                         CloseCase{Page::Task6, CloseBy::AltF4, Page::Results, "Task6MovesOn"},
                                         CloseCase{Page::Results, CloseBy::AltF4, Page::Task1, "ResultsRestarts"}),
                         [](const testing::TestParamInfo<CloseCase> &info) { return std::string(info.param.name); });

// --- Task 1 ---

// The glyphs of the score box, left to right.
QList<QRect> scoreGlyphs(const QImage &screen) { return glyphRuns(screen, task::scoreBox(Page::Task1).inside(3)); }

const TwipsRect task1Boxes[] = {rectOf(Page::Task1, "Text2"), rectOf(Page::Task1, "Text3"),
                                rectOf(Page::Task1, "Text4")};

bool oneGlyphInEachBox(const QImage &screen)
{
    return std::ranges::all_of(task1Boxes,
                               [&](const TwipsRect &box) { return glyphRuns(screen, box.inside(3)).size() == 1; });
}

// "15": two glyphs, the narrow 1 and then the 5, in the middle of the box.
void expectFifteen(const QList<QRect> &glyphs)
{
    ASSERT_EQ(glyphs.size(), 2) << "the score box does not hold two digits";
    EXPECT_LT(glyphs[0].width(), glyphs[1].width()) << "the first digit is not the narrow 1";
    EXPECT_LE(std::abs(glyphs[0].top() - glyphs[1].top()), 1) << "the digits do not stand on one line";
    const int middle = (glyphs[0].left() + glyphs[1].right()) / 2;
    EXPECT_LE(std::abs(middle - task::scoreBox(Page::Task1).pixels().center().x()), 6) << "the score is not centred";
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
        return glyphRuns(screen, task1Boxes[0].inside(3)).size() == 1;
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

    for (Page page : taskPages)
        ASSERT_TRUE(moveOn(page));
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
    for (const TwipsRect &box : task1Boxes)
        EXPECT_TRUE(glyphRuns(shot(), box.inside(3)).isEmpty()) << "an answer box is not empty";
    EXPECT_TRUE(scoreGlyphs(shot()).isEmpty()) << "the score box is not empty";
    ASSERT_TRUE(answer({"3"}));
    ASSERT_TRUE(checkAnswers());
    keepShot("restarted");
    const QList<QRect> glyphs = scoreGlyphs(shot());
    ASSERT_EQ(glyphs.size(), 1) << "the new total is not a single digit";
    EXPECT_TRUE(inkMask(shot(), glyphs[0]) == five) << "the new total is not 5";
}

// Keys typed straight after the click that brings up a task page, before it is seen, reach its
// first box: some page holds the keyboard all through the hand-over.
TEST_F(QuizTest, TypingAtOnceAfterTheClickReachesTheNextTask)
{
    ASSERT_TRUE(reach(Page::Task1));
    ASSERT_TRUE(click(task::nextPicture(Page::Task1)));
    ASSERT_TRUE(quiz().typeText(QStringLiteral("4")));
    const TwipsRect first = rectOf(Page::Task2, taskOf(Page::Task2).frame.keys.front().box);
    EXPECT_TRUE(quiz().waitUntil([&](const QImage &screen) {
        return shows(screen, Page::Task2) && glyphRuns(screen, first.inside(3)).size() == 1;
    })) << "the digit typed at once did not reach task 2's first box";
}

// --- Whole attempts ---

// Every answer right, typed in each page's focus order straight after the page appears.
struct TaskPlay {
    Page page;
    QStringList answers;
    int total;
};

const TaskPlay bestAttempt[] = {
    {Page::Task1, {"3", "1", "5"}, 15},
    {Page::Task2, {"4", "2", "3"}, 30},
    {Page::Task3, {"1", "2", "4", "3"}, 50},
    {Page::Task4, {"3", "2"}, 60},
    {Page::Task5, {"3", "3", "4", "1", "2", "1"}, 75},
    {Page::Task6, {"1", "3", "4", "5", "8", "10", "6", "9", "7", "2"}, 125},
};

// The total the results page writes at the start of its box.
std::optional<int> resultTotal(const QImage &screen)
{
    static const DigitReader digits(runtime::toQFont(rowOf(Page::Results, "Text1").font));
    return digits.readLeading(screen, results::scoreText.inside(4), 8);
}

testing::AssertionResult showsGrade(QuizSession &quiz)
{
    if (quiz.waitUntil(
            [](const QImage &screen) { return countPixels(screen, results::gradeMessage.pixels(), isDarkRed) > 200; }))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "no grade message appeared";
}

TEST_F(QuizTest, WholeAttemptWithEveryAnswerRightScores125AndANewAttemptStartsAtZero)
{
    ASSERT_TRUE(reach(Page::Task1));
    for (const TaskPlay &task : bestAttempt) {
        SCOPED_TRACE(pageName(task.page));
        ASSERT_TRUE(answer(task.answers));
        ASSERT_TRUE(checkAnswers(task.page));
        keepShot(layoutName(task.page));
        EXPECT_EQ(score(task.page), task.total);
        ASSERT_TRUE(moveOn(task.page));
    }
    ASSERT_TRUE(click(results::scoreLabel));
    ASSERT_TRUE(showsGrade(quiz()));
    keepShot("graded");
    EXPECT_EQ(resultTotal(shot()), 125);

    ASSERT_TRUE(clickAndWaitFor(results::restartButton, Page::Task1));
    ASSERT_TRUE(checkAnswers(Page::Task1));
    EXPECT_EQ(score(Page::Task1), 0) << "the new attempt starts from nothing";
}

// Memory follows what a child can see next, not how many pages or attempts came before: the
// second of two whole attempts peaks no higher than the first.
TEST_F(QuizTest, SecondAttemptTakesNoMoreMemoryThanTheFirst)
{
    if (QUIZ_SANITIZED)
        GTEST_SKIP() << "AddressSanitizer keeps freed memory in quarantine, so memory grows by design";
    ASSERT_TRUE(reach(Page::Task1));
    long peaks[2] = {0, 0};
    for (long &peak : peaks) {
        for (const TaskPlay &task : bestAttempt) {
            ASSERT_TRUE(answer(task.answers));
            ASSERT_TRUE(checkAnswers(task.page));
            peak = std::max(peak, quiz().residentKiB());
            ASSERT_TRUE(moveOn(task.page));
            peak = std::max(peak, quiz().residentKiB());
        }
        ASSERT_TRUE(click(results::scoreLabel));
        ASSERT_TRUE(showsGrade(quiz()));
        peak = std::max(peak, quiz().residentKiB());
        ASSERT_TRUE(clickAndWaitFor(results::restartButton, Page::Task1));
        peak = std::max(peak, quiz().residentKiB());
    }
    RecordProperty("first_attempt_peak_kib", std::to_string(peaks[0]));
    RecordProperty("second_attempt_peak_kib", std::to_string(peaks[1]));
    std::cout << "peak RSS: first attempt " << peaks[0] << " KiB, second " << peaks[1] << " KiB\n";
    ASSERT_GT(peaks[0], 0);
    // Slack for the glyphs and caches that the first attempt's last pages fill for good.
    EXPECT_LE(peaks[1], peaks[0] + 2048);
}

TEST_F(QuizTest, AttemptThatSkipsEveryTaskScoresNothing)
{
    ASSERT_TRUE(reach(Page::Results));
    ASSERT_TRUE(click(results::scoreLabel));
    ASSERT_TRUE(showsGrade(quiz()));
    keepShot("graded");
    EXPECT_EQ(resultTotal(shot()), 0);
}

} // namespace
} // namespace e2e
