// Task 2: which catch each of the three anglers has on the end of the line.
#include "tasks/task_pages.h"

namespace {

using namespace runtime;
using namespace runtime::colours;
using namespace tasks;

// One row a line, as the tables give them.
// clang-format off
constexpr ControlRecord controls[] = {
    column::scoreBox("Text1", 12960, 5040, 1575, 9),
    textBox("Text6", 9120, 6720, 975, 855, msSansSerif(12, Italic), {}, {.flags = Centred, .tabIndex = 2}),
    textBox("Text5", 10080, 4080, 975, 855, msSansSerif(12, Italic), {}, {.flags = Centred, .tabIndex = 1}),
    textBox("Text4", 1080, 6240, 975, 855, msSansSerif(12, Italic), {}, {.flags = Centred, .tabIndex = 0}),
    column::title("Label17", 120, 120, "Задание 2"),
    label("Label1", 1920, 600, 9015, 615, "Напиши, какую рыбку поймал каждый герой", msSansSerif(18, Bold), {purple, peach}, {.flags = Centred}),
    column::nextLabel("Label16", 12720, 7680),
    column::next("Image9", 12720, 8160),
    column::scoreLabel("Label14", 12600, 4320),
    column::check("Image10", 12600, 1320),
    column::result("Label13", 12600, 840),
    label("Label5", 6480, 6360, 375, 255, "4", msSansSerif(12, Bold), {}, {.flags = Centred}),
    label("Label4", 5160, 7800, 375, 255, "3", msSansSerif(12, Bold), {}, {.flags = Centred}),
    label("Label3", 4320, 5400, 375, 255, "2", msSansSerif(12, Bold), {}, {.flags = Centred}),
    label("Label2", 4560, 4080, 375, 255, "1", msSansSerif(12, Bold), {}, {.flags = Centred}),
    image("Image2", 840, 1800, 10215, 6975, pictures::PondPicture),
};
// clang-format on

constexpr PageRecord page{"Form3", peach, nullptr, controls};

// The old woman has the boot (4), the crocodile the small fish (2), the big-eared one the pike (3);
// the perch (1) is nobody's.
// clang-format off
constexpr KeyRow keys[] = {
    {"Text4", {4}, Comparison::Exact, &TaskPage::AnswerNumber1},
    {"Text5", {2}, Comparison::Exact, &TaskPage::AnswerNumber2},
    {"Text6", {3}, Comparison::Exact, nullptr},
};
// clang-format on

constexpr TaskFrame frame{"Image10", "Text1", "Image9", "Form4", keys, 15};

} // namespace

const tasks::TaskDefinition tasks::form3{page, frame};
