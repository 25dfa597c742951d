// The check of the task-page frame, on a fixture page with one box per comparison kind, a box
// with several keys and a group.
#include "assets/pictures.h"
#include "attempt/module1.h"
#include "runtime/colours.h"
#include "tasks/task_page.h"
#include "tests/pages/page_driver.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

namespace {

using namespace runtime;
using namespace runtime::colours;
using namespace tasks;
using namespace testing_pages;

// One row a line, as the tables give them.
// clang-format off
constexpr ControlRecord controls[] = {
    textBox("Text9", 9000, 150, 1500, 450, msSansSerif(12, Bold | Italic), {defaultColour, peach}, {.flags = Centred | Disabled, .tabIndex = 0}),
    textBox("Text1", 150, 150, 1500, 450, msSansSerif(12), {}, {.flags = Centred, .tabIndex = 1}),
    textBox("Text2", 1800, 150, 1500, 450, msSansSerif(12), {}, {.flags = Centred, .tabIndex = 2}),
    textBox("Text3", 3450, 150, 1500, 450, msSansSerif(12), {}, {.flags = Centred, .tabIndex = 3}),
    textBox("Text4", 5100, 150, 1500, 450, msSansSerif(12), {}, {.flags = Centred, .tabIndex = 4}),
    textBox("Text5", 150, 900, 1500, 450, msSansSerif(12), {}, {.flags = Centred, .tabIndex = 5}),
    textBox("Text6", 1800, 900, 1500, 450, msSansSerif(12), {}, {.flags = Centred, .tabIndex = 6}),
    image("Image1", 150, 1800, 2295, 3015, pictures::CheckPicture),
    image("Image2", 3000, 1800, 2175, 2535, pictures::NextPicture),
};
// clang-format on

constexpr PageRecord record{"FrameTask", peach, nullptr, controls};
// A page without controls is enough here, since it only has to stay loaded and be a place to go on
// to.
constexpr PageRecord anchorRecord{"Anchor", peach, nullptr, {}};

// One row a line, as the tables give them.
// clang-format off
constexpr KeyRow keys[] = {
    {"Text1", {3}, Comparison::Exact, &TaskPage::AnswerNumber1},
    {"Text2", {3}, Comparison::ThroughText, nullptr},
    {"Text3", {3}, Comparison::Rounded, nullptr},
    {"Text4", {1, 6, 9}, Comparison::Exact, &TaskPage::AnswerNumber2},
    {"Text5", {3}, Comparison::Exact, &TaskPage::AnswerNumber1, Scoring::Group},
    {"Text6", {2}, Comparison::Rounded, nullptr, Scoring::Group},
};
// clang-format on

constexpr TaskFrame frame{"Image1", "Text9", "Image2", "Anchor", keys, 25};
// A page of this task can earn 25 points: 5 for each of the boxes Text1 to Text4, and 5 for Text5
// and Text6 together as a group.
constexpr TaskDefinition task{record, frame};
using FrameTask = TaskPage;

class TaskFrameTest : public testing::Test {
protected:
    TaskFrameTest()
    {
        pages.add("FrameTask", [](PageRegistry &r) { return makeTaskPage(r, task); });
        // Keeps a page loaded while fresh task pages come and go, so the program does not end.
        pages.add("Anchor", [](PageRegistry &r) { return std::make_unique<Page>(r, anchorRecord); });
        pages.show("Anchor");
        // The total is a global that outlives the fixture, so points from an earlier test would
        // otherwise count here.
        module1::TotalScore = 0;
    }
    // Unloaded task pages are deleted while the registry they refer to still exists.
    ~TaskFrameTest() override { settle(); }

    // Gives a task page with empty boxes and an enabled check picture. It unloads the page from
    // the previous call, so a reference obtained earlier must not be used afterwards.
    FrameTask &fresh()
    {
        if (Page *old = pages.reference("FrameTask"))
            pages.unload(*old);
        pages.show("FrameTask");
        // The cast is unchecked and relies on "FrameTask" being registered with makeTaskPage in
        // the constructor.
        auto *page = static_cast<FrameTask *>(pages.reference("FrameTask"));
        EXPECT_TRUE(QTest::qWaitForWindowActive(page));
        return *page;
    }

    // The points of a check on a fresh page with one box filled in.
    int scoreFor(const char *box, const QString &text)
    {
        FrameTask &page = fresh();
        page.textBox(box).setText(text);
        click(page, "Image1");
        // The page's own points are returned, not the running total, which goes on growing when
        // one test calls this several times.
        return page.PageScore;
    }

    PageRegistry pages{[] {}};
};

TEST_F(TaskFrameTest, EmptyBoxesScoreNothingAndStillWriteTheTotal)
{
    // Starting from 20 tells a total that was kept from one that was reset, which a start at 0
    // could not do.
    module1::TotalScore = 20;
    FrameTask &page = fresh();
    click(page, "Image1");
    EXPECT_EQ(page.PageScore, 0);
    EXPECT_EQ(module1::TotalScore, 20);
    EXPECT_EQ(page.textBox("Text9").text(), " 20");
    EXPECT_FALSE(page.image("Image1").isEnabled());
}

TEST_F(TaskFrameTest, ScoreBoxShowsTheRunningTotalNotThePagePoints)
{
    module1::TotalScore = 15;
    FrameTask &page = fresh();
    // Text1 matches its key 3 and Text4 matches the 9 among its keys, so the page earns 10 and the
    // box shows 15 + 10 = 25.
    page.textBox("Text1").setText("3");
    page.textBox("Text4").setText("9");
    click(page, "Image1");
    EXPECT_EQ(page.PageScore, 10);
    EXPECT_EQ(page.textBox("Text9").text(), " 25");
}

TEST_F(TaskFrameTest, CheckRunsOncePerVisit)
{
    FrameTask &page = fresh();
    page.textBox("Text1").setText("3");
    click(page, "Image1");
    ASSERT_EQ(module1::TotalScore, 5);
    // Typing after the check and a second click on the disabled check picture change nothing.
    page.textBox("Text1").setFocus();
    typeText(page, "3");
    // Text2 now holds a right answer that the first check did not see, so a second check would
    // raise the score above 5.
    page.textBox("Text2").setText("3");
    click(page, "Image1");
    EXPECT_EQ(page.PageScore, 5);
    EXPECT_EQ(module1::TotalScore, 5);
    EXPECT_EQ(page.textBox("Text9").text(), " 5");
    EXPECT_TRUE(page.textBox("Text1").isEnabled()) << "answer boxes stay editable";
}

TEST_F(TaskFrameTest, SameNumberScoresInEveryBoxWhoseComparisonItSatisfies)
{
    FrameTask &page = fresh();
    // Text1, Text2 and Text3 have the key 3 and earn 5 each. Text4 accepts 1, 6 or 9 and earns
    // nothing, which gives 15.
    for (const char *box : {"Text1", "Text2", "Text3", "Text4"})
        page.textBox(box).setText("3");
    click(page, "Image1");
    EXPECT_EQ(page.PageScore, 15);
}

// Each flag tells whether the text scores against the key 3 under that comparison.
struct KindCase {
    const char *text;
    bool exact, throughText, rounded;
};

class ComparisonKinds : public TaskFrameTest, public testing::WithParamInterface<KindCase> {};

TEST_P(ComparisonKinds, AgainstKeyThree)
{
    const KindCase &c = GetParam();
    // Each call fills one box on a fresh page, so the three comparisons are scored apart and
    // cannot add to one another.
    EXPECT_EQ(scoreFor("Text1", c.text), c.exact ? 5 : 0) << "exact, \"" << c.text << '"';
    EXPECT_EQ(scoreFor("Text2", c.text), c.throughText ? 5 : 0) << "through text, \"" << c.text << '"';
    EXPECT_EQ(scoreFor("Text3", c.text), c.rounded ? 5 : 0) << "rounded, \"" << c.text << '"';
}

// Reading stops where the number ends, so "3 кота" counts as 3. Both 2.9999 and 3.4 round to 3 and
// pass only the rounded comparison, while 3.5 rounds to 4 and fails all three. 40000 does not fit
// 16 bits and 1e400 does not fit a double; neither scores, and neither may stop the check.
INSTANTIATE_TEST_SUITE_P(Table, ComparisonKinds,
                         testing::Values(KindCase{"3", true, true, true}, KindCase{"03", true, true, true},
                                         KindCase{"3.0", true, true, true}, KindCase{" 3", true, true, true},
                                         KindCase{"3 кота", true, true, true}, KindCase{"2.9999", false, false, true},
                                         KindCase{"3.4", false, false, true}, KindCase{"3.25", false, false, true},
                                         KindCase{"2.6", false, false, true},
                                         KindCase{"2.5", false, false, true}, // an exact half rounds away from zero
                                         KindCase{"3.5", false, false, false},
                                         // Differs from 3 only beyond the fifteen digits the text form carries.
                                         KindCase{"2.9999999999999996", false, true, true},
                                         KindCase{"40000", false, false, false}, KindCase{"1e400", false, false, false},
                                         KindCase{"", false, false, false}, KindCase{"три", false, false, false}));

TEST_F(TaskFrameTest, BoxWithSeveralKeysScoresForTheOneItMatches)
{
    // Any one of the keys 1, 6 and 9 is enough, and a match earns the usual 5 points however many
    // keys the box has.
    EXPECT_EQ(scoreFor("Text4", "6"), 5);
    EXPECT_EQ(scoreFor("Text4", "9"), 5);
    EXPECT_EQ(scoreFor("Text4", "7"), 0);
}

// A box holds 2,048 characters, typed and pasted together; the check reads what it holds.
TEST_F(TaskFrameTest, PasteBeyondTheBoxesLimitIsCutThereAndReadAsCut)
{
    constexpr qsizetype limit = 2048;
    // In the first case 2,048 threes are kept and do not read as 3. In the last, the typed 3
    // leaves room for 2,047 blanks, so the final blank and the 9 are cut and the box reads as 3.
    struct Case {
        QString typed, pasted;
        int points;
    } cases[] = {
        {"", QString(limit, '3'), 0},
        // Blanks are read past, so the 3 that is kept reads as 3, and whole it would read as 3999…
        {"", QString(limit - 1, ' ') + "3" + QString(5000, '9'), 5},
        {"3", QString(limit, ' ') + "9", 5},
    };
    for (const Case &c : cases) {
        FrameTask &page = fresh();
        // Text9 comes first in the tab order but is disabled, so the focus starts on Text1, and
        // both the typing and the paste go there.
        typeText(page, c.typed);
        QGuiApplication::clipboard()->setText(c.pasted);
        // The text goes in through the paste key because the limit has to hold for what a child
        // can do at the keyboard, on top of what is already typed.
        pressKey(page, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(page.textBox("Text1").text(), (c.typed + c.pasted).left(limit)) << c.typed.size() << " typed";
        click(page, "Image1");
        EXPECT_EQ(page.PageScore, c.points) << c.typed.size() << " typed, " << c.pasted.size() << " pasted";
    }
}

TEST_F(TaskFrameTest, GroupEarnsOnceWhenEveryMemberHolds)
{
    // Text5 must equal 3 and Text6 must round to 2, so 2.4 passes as the second answer. One
    // failing member costs the whole group its points, and two right ones earn 5, not 10.
    struct Case {
        const char *first, *second;
        int points;
    } cases[] = {{"3", "2", 5}, {"3", "2.4", 5}, {"3", "", 0}, {"", "2", 0}, {"2", "3", 0}, {"3", "40000", 0}};
    for (const Case &c : cases) {
        FrameTask &page = fresh();
        page.textBox("Text5").setText(c.first);
        page.textBox("Text6").setText(c.second);
        click(page, "Image1");
        EXPECT_EQ(page.PageScore, c.points) << c.first << ", " << c.second;
    }
}

TEST_F(TaskFrameTest, ReadingsGoIntoTheFieldsInTheOrderOfTheKeys)
{
    FrameTask &page = fresh();
    page.textBox("Text1").setText("3.5");
    page.textBox("Text2").setText("2.5");
    page.textBox("Text3").setText("40000");
    page.textBox("Text4").setText("6");
    click(page, "Image1");
    EXPECT_EQ(page.AnswerNumber2, 6);
    // Text2 is the only box compared through text, so no later key overwrites this field.
    EXPECT_EQ(page.AnswerText, "2.5");
    EXPECT_EQ(page.AnswerNumber1, 0) << "the group's first box overwrites it, empty";
    // Text3 comes first and its 40000 has no rounded value; Text6 comes last and is empty, which
    // reads as 0. The field holds a 0 that is present, not an absent value.
    EXPECT_EQ(page.AnswerRounded, std::optional<std::int16_t>(0)) << "the group's rounded box overwrites it";

    FrameTask &other = fresh();
    other.textBox("Text3").setText("40000");
    // Text6 is read last, so the absent value checked below comes from this number and not from
    // the 40000 in Text3.
    other.textBox("Text6").setText("-1e9");
    click(other, "Image1");
    EXPECT_EQ(other.AnswerRounded, std::nullopt) << "a number beyond the 16-bit range has no rounded value";
}

} // namespace
