// What every task page shares, walked over the list of task pages, and each page's answers
// through real typing and clicks.
#include "assets/pictures.h"
#include "attempt/module1.h"
#include "results/results_pages.h"
#include "runtime/numbers.h"
#include "runtime/units.h"
#include "tasks/task_pages.h"
#include "tests/pages/page_driver.h"

#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using namespace testing_pages;
using runtime::ControlKind;
using runtime::ControlRecord;

const ControlRecord &row(const runtime::PageRecord &layout, std::string_view name)
{
    for (const ControlRecord &control : layout.controls)
        if (name == control.name)
            return control;
    throw std::invalid_argument(std::string(layout.name) + " has no row " + std::string(name));
}

const tasks::TaskDefinition &task(std::string_view name)
{
    for (const tasks::TaskDefinition *task : tasks::taskPages())
        if (name == task->layout.name)
            return *task;
    throw std::invalid_argument("no task page " + std::string(name));
}

std::vector<const ControlRecord *> withCaption(const runtime::PageRecord &layout, std::string_view caption)
{
    std::vector<const ControlRecord *> found;
    for (const ControlRecord &control : layout.controls)
        if (control.kind == ControlKind::Label && control.content && caption == control.content)
            found.push_back(&control);
    return found;
}

TEST(TaskPages, EveryTaskPageHasTheFramesColumn)
{
    int number = 0;
    std::int16_t most = 0;
    for (const tasks::TaskDefinition *page : tasks::taskPages()) {
        const runtime::PageRecord &layout = page->layout;
        SCOPED_TRACE(layout.name);
        const tasks::TaskFrame &frame = page->frame;
        const ControlRecord &check = row(layout, frame.checkPicture);
        EXPECT_EQ(check.kind, ControlKind::Image);
        EXPECT_STREQ(check.content, pictures::CheckPicture);
        EXPECT_STREQ(check.other.tooltip, "Показать результат");
        const ControlRecord &next = row(layout, frame.nextPicture);
        EXPECT_EQ(next.kind, ControlKind::Image);
        EXPECT_STREQ(next.content, pictures::NextPicture);
        const ControlRecord &score = row(layout, frame.scoreBox);
        EXPECT_EQ(score.kind, ControlKind::TextBox);
        EXPECT_TRUE(score.other.flags & runtime::Disabled);

        const std::string title = "Задание " + std::to_string(++number);
        EXPECT_EQ(withCaption(layout, title).size(), 1u);
        ASSERT_EQ(withCaption(layout, "Результат").size(), 1u);
        EXPECT_EQ(withCaption(layout, "Результат").front()->left, check.left)
            << "the result label stands over the check picture";
        ASSERT_EQ(withCaption(layout, "ДАЛЕЕ").size(), 1u);
        EXPECT_EQ(withCaption(layout, "ДАЛЕЕ").front()->left, next.left)
            << "the next label stands over the next picture";
        EXPECT_EQ(withCaption(layout, "Количество баллов").size(), 1u);
        most = static_cast<std::int16_t>(most + frame.mostPoints);
    }
    if (tasks::taskPages().size() == 6) {
        EXPECT_EQ(most, 125) << "the most points of the six tasks";
    }
}

// A control asked for under a kind it does not have fails with the page, the name and the kind.
TEST_F(QuizTest, ControlOfAnotherKindFailsLoudly)
{
    startAt("Form2");
    runtime::Page &page = shown("Form2");
    const auto message = [](auto &&lookup) {
        try {
            lookup();
        } catch (const std::invalid_argument &error) {
            return std::string(error.what());
        }
        return std::string("no failure");
    };
    EXPECT_EQ(message([&] { page.image("Label13"); }), "Form2 has no Image named Label13");
    EXPECT_EQ(message([&] { page.textBox("Image10"); }), "Form2 has no TextBox named Image10");
    EXPECT_EQ(message([&] { page.label("Text2"); }), "Form2 has no Label named Text2");
    EXPECT_EQ(message([&] { page.image("Image99"); }), "Form2 has no Image named Image99");
    EXPECT_EQ(message([&] { page.image("Image10"); }), "no failure");
}

// The answers typed in the page's focus order from the focus it opens with, the total on arrival
// and the points the check earns.
struct Answers {
    const char *page;
    std::vector<const char *> typed;
    std::int16_t arrival;
    std::int16_t points;
};

void PrintTo(const Answers &a, std::ostream *out)
{
    *out << a.page << " [";
    for (const char *text : a.typed)
        *out << '"' << text << "\" ";
    *out << "] from " << a.arrival;
}

class TaskAnswers : public QuizTest, public testing::WithParamInterface<Answers> {};

TEST_P(TaskAnswers, CheckAddsThePointsToTheTotalAndShowsIt)
{
    const Answers &a = GetParam();
    const tasks::TaskFrame &frame = task(a.page).frame;
    module1::TotalScore = a.arrival;
    startAt(a.page);
    runtime::Page &page = shown(a.page);
    for (std::size_t i = 0; i < a.typed.size(); ++i) {
        if (i > 0)
            pressKey(page, Qt::Key_Tab);
        typeText(page, QString::fromUtf8(a.typed[i]));
    }
    click(page, frame.checkPicture);
    const auto total = static_cast<std::int16_t>(a.arrival + a.points);
    EXPECT_EQ(module1::TotalScore, total);
    EXPECT_EQ(page.textBox(frame.scoreBox).text().toStdString(), runtime::NumberText(total));
    EXPECT_FALSE(page.image(frame.checkPicture).isEnabled());
    // A second click on the disabled check picture earns nothing more.
    click(page, frame.checkPicture);
    EXPECT_EQ(module1::TotalScore, total);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Task1, TaskAnswers, testing::Values(
    Answers{"Form2", {"3", "1", "5"}, 0, 15},
    Answers{"Form2", {"5", "3", "1"}, 0, 0},
    Answers{"Form2", {"3", "2", "4"}, 0, 5},
    Answers{"Form2", {}, 0, 0}));

// Focus Text4, Text5, Text6: the old woman, the crocodile, the big-eared one.
INSTANTIATE_TEST_SUITE_P(Task2, TaskAnswers, testing::Values(
    Answers{"Form3", {"4", "2", "3"}, 15, 15},
    Answers{"Form3", {"4", "4", "4"}, 0, 5},
    Answers{"Form3", {"2", "2", "2"}, 0, 5},
    Answers{"Form3", {"3", "3", "3"}, 0, 5},
    Answers{"Form3", {"1", "1", "1"}, 0, 0},
    Answers{"Form3", {"2", "3", "4"}, 0, 0},
    Answers{"Form3", {"2", "4", "3"}, 0, 5},
    Answers{"Form3", {"4.5"}, 0, 0},
    Answers{"Form3", {"3.9"}, 0, 0},
    Answers{"Form3", {"4.00"}, 0, 5},
    Answers{"Form3", {"", "2", "3"}, 0, 10},
    Answers{"Form3", {}, 15, 0}));

// Focus Text1 to Text4: the owl, the girl, the mole, the pigs; Text4 compared through text.
INSTANTIATE_TEST_SUITE_P(Task3, TaskAnswers, testing::Values(
    Answers{"Form4", {"1", "2", "4", "3"}, 30, 20},
    Answers{"Form4", {"1", "2", "3", "4"}, 0, 10},
    Answers{"Form4", {"", "", "", "3"}, 0, 5},
    Answers{"Form4", {"", "", "", "03"}, 0, 5},
    Answers{"Form4", {"", "", "", "2.5"}, 0, 0},
    Answers{"Form4", {"", "", "", "3.5"}, 0, 0},
    Answers{"Form4", {"3", "3", "3", "3"}, 0, 5},
    Answers{"Form4", {"4", "4", "4", "4"}, 0, 5},
    Answers{"Form4", {}, 30, 0}));

// Focus Text3 (the second row) first, then Text6 (the first row).
INSTANTIATE_TEST_SUITE_P(Task4, TaskAnswers, testing::Values(
    Answers{"Form5", {"3", "2"}, 40, 10},
    Answers{"Form5", {"3"}, 0, 5},
    Answers{"Form5", {"", "2"}, 0, 5},
    Answers{"Form5", {"2", "3"}, 0, 0},
    Answers{"Form5", {"3", "3"}, 0, 5},
    Answers{"Form5", {"2", "2"}, 0, 5},
    Answers{"Form5", {"1", "1"}, 0, 0},
    Answers{"Form5", {"три", "два"}, 0, 0},
    Answers{"Form5", {}, 0, 0}));

// Focus Text2, Text4, Text6, Text7, Text8, Text9. The order column reads Text2, Text8, Text7,
// Text6 from the top; the wrong-picture boxes are Text4 and Text9. An exact half rounds away from
// zero, and a number beyond the 16-bit range rounds to nothing and earns nothing there.
INSTANTIATE_TEST_SUITE_P(Task5, TaskAnswers, testing::Values(
    Answers{"Form6", {"3", "3", "4", "1", "2", "1"}, 60, 15},
    Answers{"Form6", {"3", "1", "4", "1", "2", "3"}, 0, 15},
    Answers{"Form6", {"", "1", "", "", "", "1"}, 0, 10},
    Answers{"Form6", {"", "3", "", "", "", "3"}, 0, 10},
    Answers{"Form6", {"", "3.4"}, 0, 0},
    Answers{"Form6", {"", "2.6"}, 0, 0},
    Answers{"Form6", {"", "", "", "", "", "3.4"}, 0, 5},
    Answers{"Form6", {"", "", "", "", "", "2.6"}, 0, 5},
    Answers{"Form6", {"", "", "", "", "", "1.2"}, 0, 0},
    Answers{"Form6", {"", "", "", "", "", "2.5"}, 0, 5},
    Answers{"Form6", {"", "", "", "", "", "3.5"}, 0, 0},
    Answers{"Form6", {"3", "", "4.4", "1", "2"}, 0, 5},
    Answers{"Form6", {"3", "", "3.6", "1", "2"}, 0, 5},
    Answers{"Form6", {"3", "", "3.5", "1", "2"}, 0, 5},
    Answers{"Form6", {"3", "", "4.5", "1", "2"}, 0, 0},
    Answers{"Form6", {"3", "", "4.6", "1", "2"}, 0, 0},
    Answers{"Form6", {"3", "", "4", "1.2", "2"}, 0, 0},
    Answers{"Form6", {"3", "", "5", "1", "2"}, 0, 0},
    Answers{"Form6", {"1", "", "4", "3", "2"}, 0, 0},
    Answers{"Form6", {"3", "3", "4", "1", "2", "40000"}, 0, 10},
    Answers{"Form6", {"3", "3", "1e9", "1", "2", "1"}, 0, 10},
    Answers{"Form6", {"", "", "-32769", "", "", "-1e300"}, 0, 0},
    Answers{"Form6", {}, 0, 0}));

// Focus Text3, then Text6 to Text14 by number. Left boxes (the school things): Text3, Text11,
// Text12, Text13, Text14; right boxes: Text6 to Text10.
INSTANTIATE_TEST_SUITE_P(Task6, TaskAnswers, testing::Values(
    Answers{"Form7", {"1", "3", "4", "5", "8", "10", "6", "9", "7", "2"}, 75, 50},
    Answers{"Form7", {"2", "10", "8", "5", "4", "3", "7", "9", "6", "1"}, 0, 50},
    Answers{"Form7", {"1", "3", "3", "3", "3", "3", "1", "1", "1", "1"}, 0, 50},
    Answers{"Form7", {"1", "1", "1", "1", "1", "1", "1", "1", "1", "1"}, 0, 25},
    Answers{"Form7", {"3", "1", "2", "6", "7", "9", "4", "5", "8", "10"}, 0, 0},
    Answers{"Form7", {"6"}, 0, 5},
    Answers{"Form7", {"6.5"}, 0, 0},
    Answers{"Form7", {"", "", "", "10"}, 0, 5},
    Answers{"Form7", {"", "", "", "", "", "", "10"}, 0, 0},
    Answers{"Form7", {"", "", "", "", "", "", "7"}, 0, 5},
    Answers{"Form7", {"", "", "", "", "", "", "7.5"}, 0, 0},
    Answers{"Form7", {}, 60, 0}));
// clang-format on

// A page opens with the focus in the first box of its order, and Tab runs through the order and
// back to its start, passing over the disabled score box.
struct FocusOrder {
    const char *page;
    std::vector<const char *> order;
};

class TaskFocus : public QuizTest, public testing::WithParamInterface<FocusOrder> {};

TEST_P(TaskFocus, OpensInTheFirstBoxAndTabRunsThroughTheOrder)
{
    const FocusOrder &f = GetParam();
    startAt(f.page);
    runtime::Page &page = shown(f.page);
    EXPECT_EQ(focusedControl().toStdString(), f.order.front());
    for (std::size_t i = 1; i <= f.order.size(); ++i) {
        pressKey(page, Qt::Key_Tab);
        EXPECT_EQ(focusedControl().toStdString(), f.order[i % f.order.size()]);
    }
    pressKey(page, Qt::Key_Backtab);
    EXPECT_EQ(focusedControl().toStdString(), f.order.back());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(AllTasks, TaskFocus, testing::Values(
    FocusOrder{"Form2", {"Text2", "Text3", "Text4"}},
    FocusOrder{"Form3", {"Text4", "Text5", "Text6"}},
    FocusOrder{"Form4", {"Text1", "Text2", "Text3", "Text4"}},
    FocusOrder{"Form5", {"Text3", "Text6"}},
    FocusOrder{"Form6", {"Text2", "Text4", "Text6", "Text7", "Text8", "Text9"}},
    FocusOrder{"Form7", {"Text3", "Text6", "Text7", "Text8", "Text9", "Text10", "Text11", "Text12", "Text13", "Text14"}}));
// clang-format on

// After a check the fields hold the last readings of the boxes that share them.
TEST_F(QuizTest, Task5FieldsHoldTheOrderColumnAfterACheck)
{
    startAt("Form6");
    auto &page = static_cast<tasks::TaskPage &>(shown("Form6"));
    for (const auto &[box, text] : {std::pair{"Text4", "3"},
                                    {"Text9", "2.6"},
                                    {"Text2", "3"},
                                    {"Text8", "2.5"},
                                    {"Text7", "1"},
                                    {"Text6", "3.6"}})
        page.textBox(box).setText(QString::fromUtf8(text));
    click(page, "Image10");
    EXPECT_EQ(page.PageScore, 10);
    EXPECT_EQ(page.AnswerNumber1, 3) << "Text2";
    EXPECT_EQ(page.AnswerNumber2, 2.5) << "Text8";
    EXPECT_EQ(page.AnswerNumber3, 1) << "Text7";
    EXPECT_EQ(page.AnswerRounded, std::optional<std::int16_t>(4)) << "Text6, rounded";
}

TEST_F(QuizTest, Task6FieldsHoldTheRightGroupAfterACheck)
{
    startAt("Form7");
    auto &page = static_cast<tasks::TaskPage &>(shown("Form7"));
    const std::pair<const char *, const char *> typed[] = {
        {"Text3", "1"}, {"Text13", "2"}, {"Text14", "6"}, {"Text12", "7"}, {"Text11", "9"},
        {"Text6", "3"}, {"Text9", "4"},  {"Text10", "5"}, {"Text7", "8"},  {"Text8", "10"}};
    for (const auto &[box, text] : typed)
        page.textBox(box).setText(text);
    click(page, "Image2");
    EXPECT_EQ(page.PageScore, 50);
    EXPECT_EQ(page.AnswerNumber1, 3) << "Text6";
    EXPECT_EQ(page.AnswerNumber2, 4) << "Text9";
    EXPECT_EQ(page.AnswerNumber3, 5) << "Text10";
    EXPECT_EQ(page.AnswerNumber4, 8) << "Text7";
    EXPECT_EQ(page.AnswerText, "10") << "Text8";
}

// Every task page leaves by its next picture, or a close request, for the page its frame names,
// adding nothing without a check.
class TaskWayOn : public QuizTest,
                  public testing::WithParamInterface<std::tuple<const tasks::TaskDefinition *, bool>> {};

TEST_P(TaskWayOn, LeadsToTheFollowerAddingNothing)
{
    const auto [page, closeRequest] = GetParam();
    module1::TotalScore = 40;
    startAt(page->layout.name);
    runtime::Page &shownPage = shown(page->layout.name);
    const std::int16_t arrival = module1::TotalScore;
    typeText(shownPage, "3");
    if (closeRequest)
        shownPage.close();
    else
        click(shownPage, page->frame.nextPicture);
    EXPECT_FALSE(isShown(page->layout.name));
    EXPECT_TRUE(isShown(page->frame.follower)) << page->frame.follower;
    EXPECT_EQ(module1::TotalScore, arrival);
    EXPECT_FALSE(ended);
}

// The second click of a double click on the next picture lands on the page it brought up: on the
// next task's next picture, or on the results page's way out where the two overlap.
class TaskDoubleClick : public QuizTest, public testing::WithParamInterface<const tasks::TaskDefinition *> {};

TEST_P(TaskDoubleClick, OnTheNextPictureStopsAtTheFollower)
{
    const tasks::TaskDefinition &task = *GetParam();
    const auto pixels = [](const ControlRecord &r) { return runtime::twipsToPixels(r.left, r.top, r.width, r.height); };
    const QRect next = pixels(row(task.layout, task.frame.nextPicture));
    const QRect resultsExit = pixels(row(results::form8.layout, "Image3"));
    ASSERT_TRUE(next.intersects(resultsExit));
    const QPoint point = (next & resultsExit).center();

    startAt(task.layout.name);
    clickAt(shown(task.layout.name), point);
    clickAgainAt(shown(task.frame.follower), point);
    EXPECT_TRUE(isShown(task.frame.follower)) << "the second click left " << task.frame.follower;
    EXPECT_FALSE(ended);
}

INSTANTIATE_TEST_SUITE_P(AllTasks, TaskDoubleClick, testing::ValuesIn(tasks::taskPages()),
                         [](const auto &info) { return std::string(info.param->layout.name); });

INSTANTIATE_TEST_SUITE_P(AllTasks, TaskWayOn, testing::Combine(testing::ValuesIn(tasks::taskPages()), testing::Bool()),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param)->layout.name) +
                                    (std::get<1>(info.param) ? "Closed" : "NextPicture");
                         });

} // namespace
