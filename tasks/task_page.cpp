/*
 * Runs a task page from its frame record: the constructor binds the clicks of the two pictures,
 * and check() walks the keys table, has matches() count the accepted values each box meets, and
 * turns the counts into points. The page score starts from zero at each check, while
 * module1::TotalScore carries on from page to page. A check disables its own picture, and Load
 * enables it again.
 */
#include "tasks/task_page.h"

#include "attempt/module1.h"
#include "runtime/numbers.h"

#include <algorithm>

namespace tasks {

using runtime::addInt16;

// Keeps only a reference to the frame, which must therefore outlive the page.
TaskPage::TaskPage(runtime::PageRegistry &registry, const runtime::PageRecord &layout, const TaskFrame &frame)
    : Page(registry, layout)
    , frame_(frame)
{
    // A frame record or keys table naming a control the layout lacks fails here, when the page is made.
    textBox(frame.scoreBox);
    for (const KeyRow &row : frame.keys)
        textBox(row.box);
    onClick(frame.checkPicture, [this] { check(); });
    onClick(frame.nextPicture, [this] { this->registry().unload(*this); });
    image(frame.checkPicture);
    image(frame.nextPicture);
}

void TaskPage::Load()
{
    if (frame_.beforeLoad)
        frame_.beforeLoad();
    image(frame_.checkPicture).setEnabled(true);
}

void TaskPage::Unload()
{
    registry().release(*this);
    registry().show(frame_.follower);
}

// Reads the row's box once, stores what the row's comparison works on, and counts the accepted
// values that hold.
int TaskPage::matches(const KeyRow &row)
{
    const double number = runtime::ReadNumber(textBox(row.box).text().toStdString());
    if (row.field)
        this->*row.field = number;
    const auto count = [&](auto &&holds) { return static_cast<int>(std::ranges::count_if(row.accepted.all(), holds)); };
    switch (row.comparison) {
    case Comparison::Exact:
        return count([&](std::int16_t key) { return number == static_cast<double>(key); });
    case Comparison::ThroughText:
        AnswerText = runtime::numberToText(number);
        return count([&](std::int16_t key) { return runtime::textToNumber(AnswerText) == static_cast<double>(key); });
    case Comparison::Rounded:
        AnswerRounded = runtime::roundToInt16(number);
        // An empty AnswerRounded equals no key, so a reading out of range scores nothing.
        return count([&](std::int16_t key) { return AnswerRounded == key; });
    }
    return 0;
}

void TaskPage::check()
{
    constexpr std::int16_t points = 5;
    PageScore = 0;
    std::optional<bool> group; // every group row so far has held
    for (const KeyRow &row : frame_.keys) {
        const int count = matches(row);
        if (row.scoring == Scoring::Group) {
            // Row counts of 1, 0 and 1 give true, false, false: one failed row loses the group,
            // yet later rows are still read.
            group = group.value_or(true) && count > 0;
            continue;
        }
        for (int i = 0; i < count; ++i)
            PageScore = addInt16(PageScore, points);
    }
    // Without group rows the optional stays empty and adds nothing.
    if (group.value_or(false))
        PageScore = addInt16(PageScore, points);

    // A second check would add the same points again, hence the picture disabled below.
    module1::TotalScore = addInt16(PageScore, module1::TotalScore);
    textBox(frame_.scoreBox).setText(QString::fromStdString(runtime::NumberText(module1::TotalScore)));
    image(frame_.checkPicture).setEnabled(false);
}

std::unique_ptr<runtime::Page> makeTaskPage(runtime::PageRegistry &registry, const TaskDefinition &task)
{
    return std::make_unique<TaskPage>(registry, task.layout, task.frame);
}

} // namespace tasks
