// Whole attempts one after another in one process, as a class of children would take them on one
// machine: every total must be what its answers earn, every page must come up, and the resident
// memory is printed as it goes. Usage: attempt_soak ATTEMPTS
#include "attempt/module1.h"
#include "runtime/numbers.h"
#include "tasks/task_pages.h"
#include "tests/pages/page_driver.h"
#include "tests/soak/quiz_program.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace testing_pages;

int attempts = 0;

// An answer box in its page's focus order: the texts that earn it its 5 points and the texts a
// child gets wrong there.
struct Box {
    const char *name;
    std::vector<const char *> right;
    std::vector<const char *> wrong;
    bool group = false; // earns 5 only together with the page's other group boxes
};

// Wrong in every box of the quiz.
const std::vector<const char *> wrongEverywhere{"", "0", "11", "ы", "-1", "сто"};

// The boxes of each task page in focus order, as the tasks are to be answered.
// clang-format off
const std::vector<std::pair<const char *, std::vector<Box>>> answers{
    {"Form2", {{"Text2", {"3"}, {"1", "5"}},
               {"Text3", {"1"}, {"3"}},
               {"Text4", {"5"}, {"4"}}}},
    {"Form3", {{"Text4", {"4"}, {"1"}},
               {"Text5", {"2"}, {"3"}},
               {"Text6", {"3"}, {"4", "3.5"}}}},
    {"Form4", {{"Text1", {"1"}, {"2"}},
               {"Text2", {"2"}, {"2.5"}},
               {"Text3", {"4"}, {"3"}},
               {"Text4", {"3", "03", "3.0"}, {"4", "3.5"}}}},
    {"Form5", {{"Text3", {"3"}, {"2"}},
               {"Text6", {"2"}, {"3"}}}},
    {"Form6", {{"Text2", {"3"}, {"1"}, true},
               {"Text4", {"3", "1"}, {"2", "4"}},
               {"Text6", {"4", "3.6", "4.4"}, {"3", "4.5"}, true},
               {"Text7", {"1"}, {"1.2"}, true},
               {"Text8", {"2"}, {"2.5"}, true},
               {"Text9", {"1", "3", "2.6", "3.4"}, {"2", "1.2"}}}},
    {"Form7", {{"Text3", {"1", "2", "6", "7", "9"}, {"3", "10", "6.5"}},
               {"Text6", {"3", "4", "5", "8", "10"}, {"1", "7"}},
               {"Text7", {"3", "4", "5", "8", "10"}, {"1", "7"}},
               {"Text8", {"3", "4", "5", "8", "10"}, {"1", "7"}},
               {"Text9", {"3", "4", "5", "8", "10"}, {"1", "7"}},
               {"Text10", {"3", "4", "5", "8", "10"}, {"1", "7"}},
               {"Text11", {"1", "2", "6", "7", "9"}, {"3", "10", "6.5"}},
               {"Text12", {"1", "2", "6", "7", "9"}, {"3", "10", "6.5"}},
               {"Text13", {"1", "2", "6", "7", "9"}, {"3", "10", "6.5"}},
               {"Text14", {"1", "2", "6", "7", "9"}, {"3", "10", "6.5"}}}},
};
// clang-format on

enum class Way { AllRight, SomeWrong, Skipped };

// How a child takes a task: mostly with a few wrong answers, sometimes all right, sometimes typing
// and moving on without the check.
const std::vector<Way> ways{Way::AllRight, Way::SomeWrong, Way::SomeWrong, Way::Skipped};

template <typename T>
const T &pick(std::mt19937 &random, const std::vector<T> &from)
{
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
}

// Answers one task page in its focus order and checks it, or leaves it unchecked; returns the
// points the answers earn.
std::int16_t answerTask(soak::QuizProgram &program, const tasks::TaskDefinition &task, const std::vector<Box> &boxes,
                        Way way, std::mt19937 &random)
{
    runtime::Page *page = program.waitForOnly(task.layout.name);
    if (!page)
        return 0;
    int right = 0;
    int groupRight = 0;
    int groupBoxes = 0;
    std::string typed;
    for (const Box &box : boxes) {
        const bool isRight = way == Way::AllRight || random() % 2;
        const char *text = isRight ? pick(random, box.right) : pick(random, random() % 2 ? box.wrong : wrongEverywhere);
        typed += std::string(box.name) + "=\"" + text + "\" ";
        EXPECT_EQ(focusedControl().toStdString(), box.name) << task.layout.name << " " << typed;
        typeText(*page, QString::fromUtf8(text));
        pressKey(*page, Qt::Key_Tab);
        if (box.group) {
            ++groupBoxes;
            groupRight += isRight;
        } else {
            right += isRight;
        }
    }
    std::int16_t points = 0;
    if (way != Way::Skipped) {
        points = static_cast<std::int16_t>(5 * right + (groupBoxes > 0 && groupRight == groupBoxes ? 5 : 0));
        const std::int16_t arrival = module1::TotalScore;
        click(*page, task.frame.checkPicture);
        EXPECT_EQ(module1::TotalScore, arrival + points) << task.layout.name << " " << typed;
        EXPECT_EQ(page->textBox(task.frame.scoreBox).text().toStdString(), runtime::NumberText(module1::TotalScore));
    }
    click(*page, task.frame.nextPicture);
    return points;
}

// One attempt from task 1 (or from the title page when the program is not running) to the count
// on the results page; then the restart, or the way out of the program.
void takeAttempt(soak::QuizProgram &program, int number, bool leave, std::mt19937 &random)
{
    if (!program.running()) {
        program.start();
        runtime::Page *title = program.waitForOnly("Form1");
        ASSERT_TRUE(title);
        // Every other start goes by the about page.
        if ((number / 10) % 2 == 0) {
            click(*title, "Label2");
        } else {
            click(*title, "Label3");
            runtime::Page *about = program.waitForOnly("Form9");
            ASSERT_TRUE(about);
            click(*about, "Image3");
        }
    }
    ASSERT_TRUE(program.waitForOnly("Form2"));
    EXPECT_EQ(module1::TotalScore, 0) << "task 1 starts the attempt";

    std::int16_t expected = 0;
    for (const tasks::TaskDefinition *task : tasks::taskPages()) {
        const auto found = std::ranges::find_if(
            answers, [&](const auto &page) { return !std::strcmp(page.first, task->layout.name); });
        ASSERT_NE(found, answers.end()) << task->layout.name << " has no answers";
        // The first attempt answers everything right, so that the full total is reached.
        const Way way = number == 1 ? Way::AllRight : pick(random, ways);
        expected = static_cast<std::int16_t>(expected + answerTask(program, *task, found->second, way, random));
        if (testing::Test::HasFailure())
            return;
    }

    runtime::Page *results = program.waitForOnly("Form8");
    ASSERT_TRUE(results);
    click(*results, "Label11");
    EXPECT_EQ(module1::TotalScore, expected);
    EXPECT_EQ(results->textBox("Text1").text().toStdString(), runtime::NumberText(expected) + "  из 125 возможных");
    EXPECT_TRUE(results->label("Label3").isVisible()) << "no grade message";
    if (leave) {
        click(*results, "Image3");
        EXPECT_TRUE(program.ended());
        program.finish();
        EXPECT_EQ(soak::pageWindows(), 0u) << "a window outlived the program";
    } else {
        click(*results, "Image2");
    }
}

TEST(AttemptSoak, EveryTotalIsWhatItsAnswersEarn)
{
    soak::QuizProgram program;
    std::mt19937 random(1); // the same attempts on every run
    const long atStart = soak::residentKiB();
    long afterFirst = 0;
    long most = atStart;
    std::cout << "RSS at start: " << atStart << " KiB" << std::endl;
    int taken = 0;
    while (taken < attempts && !HasFailure()) {
        ++taken;
        // Every tenth attempt, and the last, leaves the program; the next one starts it again.
        const bool leave = taken % 10 == 0 || taken == attempts;
        SCOPED_TRACE("attempt " + std::to_string(taken));
        takeAttempt(program, taken, leave, random);
        const long now = soak::residentKiB();
        most = std::max(most, now);
        if (taken == 1) {
            afterFirst = now;
            std::cout << "RSS after the first attempt: " << afterFirst << " KiB" << std::endl;
        }
    }
    std::cout << "RSS after " << taken << " attempts: " << soak::residentKiB() << " KiB (highest sample " << most
              << " KiB)" << std::endl;
}

} // namespace

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    const char *size = argc == 2 ? argv[1] : "";
    const auto [end, error] = std::from_chars(size, size + std::strlen(size), attempts);
    if (error != std::errc() || *end || attempts < 1) {
        std::cerr << "usage: attempt_soak ATTEMPTS\n";
        return 2;
    }
    return soak::runTests(argc, argv);
}
