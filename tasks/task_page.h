#pragma once
// The frame shared by the six task pages: their fields, their Load and the check that scores
// them. A page supplies its keys table; the frame runs it.
#include "runtime/page.h"

#include <array>
#include <cstdint>
#include <initializer_list>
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

// The frame's controls of one page.
struct TaskFrame {
    const char *checkPicture;
    const char *scoreBox;
    std::span<const KeyRow> keys;
};

class TaskPage : public runtime::Page {
public:
    TaskPage(runtime::PageRegistry &registry, const runtime::PageRecord &layout, const TaskFrame &frame);

    // Enables the check picture.
    void Load() override;

    std::int16_t PageScore = 0;
    double AnswerNumber1 = 0, AnswerNumber2 = 0, AnswerNumber3 = 0, AnswerNumber4 = 0;
    std::string AnswerText;
    std::optional<std::int16_t> AnswerRounded; // empty when the rounding left the 16-bit range

protected:
    // Scores the page, adds the points to the total, shows the total and disables the check picture.
    void check();

private:
    int matches(const KeyRow &row);

    const TaskFrame &frame_;
};

} // namespace tasks
