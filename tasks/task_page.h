#pragma once
// The frame shared by the six task pages: their fields, their Load and the check that scores
// them. A page supplies its keys table; the frame runs it.
#include "assets/pictures.h"
#include "runtime/colours.h"
#include "runtime/page_registry.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace tasks {

enum class Comparison : std::uint8_t {
    Exact,       // the number read equals the key
    ThroughText, // the number, written as text into AnswerText and read back, equals the key
    Rounded,     // the number rounded into AnswerRounded equals the key
};

class TaskPage;

// Accepted values of a row, compared one after another with one reading of the box.
struct Accepted {
    std::array<std::int16_t, 5> values{};
    std::size_t count = 0;
    constexpr Accepted(std::initializer_list<std::int16_t> list)
    {
        for (std::int16_t value : list)
            values[count++] = value;
    }
    constexpr std::span<const std::int16_t> all() const { return {values.data(), count}; }
};

enum class Scoring : std::uint8_t {
    EachValue, // 5 points for every accepted value the reading matches
    Group,     // consecutive group rows earn 5 once, when every one of them holds
};

struct KeyRow {
    const char *box;
    Accepted accepted;
    Comparison comparison;
    double TaskPage::*field; // the AnswerNumber field the reading goes into, or none
    Scoring scoring = Scoring::EachValue;
};

// What the frame needs of one task page.
struct TaskFrame {
    const char *checkPicture;
    const char *scoreBox;
    const char *nextPicture;
    const char *follower; // the page shown when this one is unloaded
    std::span<const KeyRow> keys;
    std::int16_t mostPoints;
    void (*beforeLoad)() = nullptr; // what the page does of its own before the frame's Load
};

// A task page: its layout, which names it, and its frame record.
struct TaskDefinition {
    const runtime::PageRecord &layout;
    const TaskFrame &frame;
};

// The page of a task: the check picture checks it, the next picture unloads it, and its Unload
// shows the follower.
class TaskPage : public runtime::Page {
public:
    TaskPage(runtime::PageRegistry &registry, const runtime::PageRecord &layout, const TaskFrame &frame);

    // Enables the check picture.
    void Load() override;
    void Unload() override;

    std::int16_t PageScore = 0;
    double AnswerNumber1 = 0, AnswerNumber2 = 0, AnswerNumber3 = 0, AnswerNumber4 = 0;
    std::string AnswerText;
    std::optional<std::int16_t> AnswerRounded; // empty when the rounding left the 16-bit range

private:
    // Scores the page, adds the points to the total, shows the total and disables the check picture.
    void check();
    int matches(const KeyRow &row);

    const TaskFrame &frame_;
};

std::unique_ptr<runtime::Page> makeTaskPage(runtime::PageRegistry &registry, const TaskDefinition &task);

// The rows of the frame's shared column, with the look every task page gives them; each takes
// its place from the page's table and what else varies from page to page.
namespace column {

using namespace runtime;
using namespace runtime::colours;

constexpr ControlRecord title(const char *name, int left, int top, const char *caption)
{
    return label(name, left, top, 1935, 375, caption, courierNew(15, Bold), {purple, transparent}, {.flags = Centred});
}

constexpr ControlRecord result(const char *name, int left, int top)
{
    return label(name, left, top, 2295, 495, "Результат", msSansSerif(13.5), {defaultColour, peach},
                 {.flags = Centred});
}

constexpr ControlRecord check(const char *name, int left, int top)
{
    return image(name, left, top, 2295, 3015, pictures::CheckPicture, {.tooltip = "Показать результат"});
}

constexpr ControlRecord scoreLabel(const char *name, int left, int top, int height = 735)
{
    return label(name, left, top, 2295, height, "Количество баллов", msSansSerif(12, Bold), {defaultColour, peach},
                 {.flags = Centred});
}

constexpr ControlRecord scoreBox(const char *name, int left, int top, int width, int tabIndex)
{
    return textBox(name, left, top, width, 735, msSansSerif(12, Bold | Italic), {defaultColour, peach},
                   {.flags = Centred | Disabled, .tabIndex = tabIndex});
}

constexpr ControlRecord nextLabel(const char *name, int left, int top)
{
    return label(name, left, top, 2175, 495, "ДАЛЕЕ", msSansSerif(18, Bold), {navy, lightCyan}, {.flags = Centred});
}

constexpr const char *nextTooltip = "Перейти к следующему заданию";

constexpr ControlRecord next(const char *name, int left, int top, const char *tooltip = nextTooltip)
{
    return image(name, left, top, 2175, 2535, pictures::NextPicture, {.tooltip = tooltip});
}

} // namespace column

} // namespace tasks
