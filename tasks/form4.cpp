// Task 3: where each of the four at the forest crossroads is going.
#include "tasks/task_pages.h"

namespace {

using namespace runtime;
using namespace runtime::colours;
using namespace tasks;

// One row a line, as the tables give them.
// clang-format off
constexpr ControlRecord controls[] = {
    column::scoreBox("Text5", 12840, 5400, 1575, 9),
    textBox("Text4", 4320, 8760, 1335, 375, msSansSerif(13.5, Italic), {defaultColour, lightYellow}, {.flags = Centred, .tabIndex = 8}),
    textBox("Text3", 9240, 6720, 1335, 375, msSansSerif(13.5, Italic), {defaultColour, lightYellow}, {.flags = Centred, .tabIndex = 7}),
    textBox("Text2", 6480, 5280, 1215, 375, msSansSerif(13.5, Italic), {defaultColour, lightYellow}, {.flags = Centred, .tabIndex = 6}),
    textBox("Text1", 2760, 5160, 1215, 375, msSansSerif(13.5, Italic), {defaultColour, lightYellow}, {.flags = Centred, .tabIndex = 5}),
    column::title("Label17", 240, 120, "Задание 3"),
    column::nextLabel("Label16", 12480, 7680),
    column::next("Image2", 12480, 8160),
    column::result("Label6", 12360, 1080),
    column::scoreLabel("Label14", 12360, 4680),
    column::check("Image10", 12360, 1680),
    label("Label5", 8880, 2280, 615, 495, "3", msSansSerif(12, Bold), {defaultColour, lightGreen}, {.flags = Centred}),
    label("Label4", 6000, 8880, 615, 495, "4", msSansSerif(12, Bold), {defaultColour, lightGreen}, {.flags = Centred}),
    label("Label3", 1560, 7200, 615, 495, "2", msSansSerif(12, Bold), {defaultColour, lightGreen}, {.flags = Centred}),
    label("Label2", 2880, 1920, 495, 495, "1", msSansSerif(12, Bold), {defaultColour, lightGreen}, {.flags = Centred}),
    label("Label1", 5400, 480, 5175, 735, "Напиши: кто куда пойдет", msSansSerif(18, Bold), {purple, peach}, {.flags = Centred}),
    image("Image1", 240, 120, 10455, 10335, pictures::CrossroadsPicture),
};
// clang-format on

constexpr PageRecord page{"Form4", peach, nullptr, controls};

// The owl goes home to the hollow (1), the girl to her grandmother (2), the mole to the molehill
// (4), the three little pigs to the house the sign names (3).
// clang-format off
constexpr KeyRow keys[] = {
    {"Text1", {1}, Comparison::Exact, &TaskPage::AnswerNumber1},
    {"Text2", {2}, Comparison::Exact, &TaskPage::AnswerNumber2},
    {"Text3", {4}, Comparison::Exact, nullptr},
    {"Text4", {3}, Comparison::ThroughText, nullptr},
};
// clang-format on

constexpr TaskFrame frame{"Image10", "Text5", "Image2", "Form5", keys, 20};

} // namespace

const tasks::TaskDefinition tasks::form4{page, frame};
