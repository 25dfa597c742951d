// Whole attempts through the real registry and every page of the quiz, as a child takes them:
// each row a road, checked for the page shown at its end, the pages alive, the total and whether
// the program ended.
#include "attempt/module1.h"
#include "tasks/task_pages.h"
#include "tests/pages/page_driver.h"

#include <QApplication>
#include <QTest>
#include <string>
#include <vector>

namespace {

using namespace testing_pages;

// On `page`, type `typed` from its first focus (Tab between answers), then click `control`, or
// send a close request when there is none.
struct Step {
    const char *page;
    const char *control;
    std::vector<const char *> typed = {};
};

struct Road {
    const char *name;
    std::vector<Step> steps;
    const char *shownAtEnd; // null: the program has ended
    std::int16_t total;
};

void PrintTo(const Road &road, std::ostream *out) { *out << road.name; }

// Every task left by its next picture, unchecked.
std::vector<Step> skipEveryTask()
{
    std::vector<Step> steps;
    for (const tasks::TaskDefinition *task : tasks::taskPages())
        steps.push_back({task->layout.name, task->frame.nextPicture});
    return steps;
}

// Every task answered right, checked and left.
std::vector<Step> bestOfEveryTask()
{
    const std::vector<std::vector<const char *>> answers = {{"3", "1", "5"},
                                                            {"4", "2", "3"},
                                                            {"1", "2", "4", "3"},
                                                            {"3", "2"},
                                                            {"3", "3", "4", "1", "2", "1"},
                                                            {"1", "3", "4", "5", "8", "10", "6", "9", "7", "2"}};
    std::vector<Step> steps;
    for (std::size_t i = 0; i < tasks::taskPages().size(); ++i) {
        const tasks::TaskDefinition &task = *tasks::taskPages()[i];
        steps.push_back({task.layout.name, task.frame.checkPicture, answers[i]});
        steps.push_back({task.layout.name, task.frame.nextPicture});
    }
    return steps;
}

std::vector<Step> operator+(std::vector<Step> a, const std::vector<Step> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<Step> intoTask1 = {{"Form1", "Label2"}};

// clang-format off
const Road roads[] = {
    {"TitleAboutTask1", {{"Form1", "Label3"}, {"Form9", "Image3"}}, "Form2", 0},
    {"TitleTask1", intoTask1, "Form2", 0},
    {"EveryTaskSkipped", intoTask1 + skipEveryTask(), "Form8", 0},
    {"EveryTaskRight", intoTask1 + bestOfEveryTask() + std::vector<Step>{{"Form8", "Label11"}}, "Form8", 125},
    {"NewAttempt", intoTask1 + bestOfEveryTask() + std::vector<Step>{{"Form8", "Label11"}, {"Form8", "Image2"}}, "Form2", 0},
    {"NewAttemptChecksFromZero", intoTask1 + skipEveryTask() + std::vector<Step>{{"Form8", "Image2"}, {"Form2", "Image10", {"3"}}}, "Form2", 5},
    {"ExitOnTitle", {{"Form1", "Label1"}}, nullptr, 0},
    {"ExitOnAbout", {{"Form1", "Label3"}, {"Form9", "Image2"}}, nullptr, 0},
    {"ExitOnResults", intoTask1 + bestOfEveryTask() + std::vector<Step>{{"Form8", "Image3"}}, nullptr, 125},
    {"CloseTitle", {{"Form1", nullptr}}, nullptr, 0},
    {"CloseAbout", {{"Form1", "Label3"}, {"Form9", nullptr}}, "Form2", 0},
    {"CloseEveryTask", intoTask1 + std::vector<Step>{{"Form2", nullptr}, {"Form3", nullptr}, {"Form4", nullptr}, {"Form5", nullptr}, {"Form6", nullptr}, {"Form7", nullptr}}, "Form8", 0},
    {"CloseResults", intoTask1 + skipEveryTask() + std::vector<Step>{{"Form8", nullptr}}, "Form2", 0},
};
// clang-format on

class Attempts : public QuizTest, public testing::WithParamInterface<Road> {};

TEST_P(Attempts, EndWhereTheRoadLeads)
{
    const Road &road = GetParam();
    startAt("Form1");
    for (const Step &step : road.steps) {
        SCOPED_TRACE(std::string(step.page) + " " + (step.control ? step.control : "close request"));
        ASSERT_FALSE(ended);
        runtime::Page &page = shown(step.page);
        for (std::size_t i = 0; i < step.typed.size(); ++i) {
            if (i > 0)
                pressKey(page, Qt::Key_Tab);
            typeText(page, step.typed[i]);
        }
        if (step.control)
            click(page, step.control);
        else
            page.close();
    }
    EXPECT_EQ(module1::TotalScore, road.total);
    EXPECT_EQ(ended, road.shownAtEnd == nullptr);
    if (road.shownAtEnd) {
        EXPECT_TRUE(isShown(road.shownAtEnd)) << road.shownAtEnd;
        EXPECT_EQ(pages.loadedCount(), 1u) << "one page alive";
        // The pages left behind go once the one shown is on the screen.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            int visible = 0;
            for (const QWidget *window : QApplication::topLevelWidgets())
                visible += window->isVisible();
            return visible == 1;
        })) << "an old page is still on the screen";
    }
}

INSTANTIATE_TEST_SUITE_P(Roads, Attempts, testing::ValuesIn(roads),
                         [](const testing::TestParamInfo<Road> &info) { return std::string(info.param.name); });

} // namespace
