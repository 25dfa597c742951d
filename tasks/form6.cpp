// Task 5: the nesting story put in order, and the two pictures drawn wrongly.
#include "tasks/task_pages.h"

namespace {

using namespace runtime;
using namespace runtime::colours;
using namespace tasks;

// One row a line, as the tables give them.
// clang-format off
constexpr ControlRecord controls[] = {
    textBox("Text9", 11400, 7920, 735, 735, msSansSerif(13.5, Italic), {defaultColour, white}, {.flags = Centred, .tabIndex = 18}),
    textBox("Text8", 10440, 2400, 735, 735, msSansSerif(13.5, Italic), {defaultColour, white}, {.flags = Centred, .tabIndex = 17}),
    textBox("Text7", 10440, 3240, 735, 735, msSansSerif(13.5, Italic), {defaultColour, white}, {.flags = Centred, .tabIndex = 16}),
    textBox("Text6", 10440, 4080, 735, 735, msSansSerif(13.5, Italic), {defaultColour, white}, {.flags = Centred, .tabIndex = 15}),
    textBox("Text4", 11400, 6960, 735, 735, msSansSerif(13.5, Italic), {defaultColour, white}, {.flags = Centred, .tabIndex = 10}),
    textBox("Text2", 10440, 1560, 735, 735, msSansSerif(13.5, Italic), {defaultColour, white}, {.flags = Centred, .tabIndex = 8}),
    column::scoreBox("Text5", 12960, 4440, 1575, 0),
    column::title("Label17", 360, 120, "Задание 5"),
    column::nextLabel("Label16", 12720, 7080),
    column::next("Image6", 12720, 7560),
    label("Label12", 360, 5640, 10455, 1095, "Укажи номера картинок с неправильным изображением предметов", msSansSerif(18, Bold), {purple, peach}, {.flags = Centred}),
    label("Label7", 1680, 240, 8415, 615, "Расставь по порядку действия", msSansSerif(18, Bold), {purple, peach}, {.flags = Centred}),
    label("Label5", 8640, 7200, 1455, 375, "4", msSansSerif(13.5, Bold), {defaultColour, peach}, {.flags = Centred}),
    label("Label4", 6000, 7200, 1455, 375, "3", msSansSerif(13.5, Bold), {defaultColour, peach}, {.flags = Centred}),
    label("Label3", 3480, 7200, 1335, 375, "2", msSansSerif(13.5, Bold), {defaultColour, peach}, {.flags = Centred}),
    label("Label2", 840, 7200, 1335, 375, "1", msSansSerif(13.5, Bold), {defaultColour, peach}, {.flags = Centred}),
    image("Image5", 8520, 7680, 2775, 2415, pictures::PolarBearPicture),
    image("Image4", 5760, 7680, 2655, 2415, pictures::ElephantMushroomPicture),
    image("Image3", 3000, 7680, 2655, 2415, pictures::TableChairsPicture),
    image("Image2", 120, 7680, 2775, 2415, pictures::SquareWheelsPicture),
    label("Label1", 11040, 6120, 1575, 495, "Ответ", msSansSerif(12, Bold), {defaultColour, peach}, {.flags = Centred}),
    label("Label6", 10440, 840, 1575, 495, "Ответ", msSansSerif(12, Bold), {defaultColour, peach}, {.flags = Centred}),
    label("Label11", 8040, 1320, 1455, 375, "4", msSansSerif(13.5, Bold), {defaultColour, peach}, {.flags = Centred}),
    label("Label10", 5400, 1320, 1455, 375, "3", msSansSerif(13.5, Bold), {defaultColour, peach}, {.flags = Centred}),
    label("Label9", 2880, 1320, 1335, 375, "2", msSansSerif(13.5, Bold), {defaultColour, peach}, {.flags = Centred}),
    label("Label8", 240, 1320, 1335, 375, "1", msSansSerif(13.5, Bold), {defaultColour, peach}, {.flags = Centred}),
    image("Image1", 120, 1680, 10095, 2895, pictures::NestStoryPicture),
    column::result("Label13", 12600, 240),
    column::scoreLabel("Label14", 12600, 3720),
    column::check("Image10", 12600, 720),
};
// clang-format on

constexpr PageRecord page{"Form6", peach, pictures::ShapesSheetPicture, controls};

// The bird brings a twig (3), the nest holds eggs (2), the bird sits on them (1), the chicks
// hatch (4). The square wheels (1) and the elephant under the mushroom (3) are drawn wrongly; each
// wrong-picture box takes either, and Text9 takes its 3 after rounding. Text6, rounded too, is
// read with the rest of the order before the group is decided.
// clang-format off
constexpr KeyRow keys[] = {
    {"Text4", {3}, Comparison::Exact, &TaskPage::AnswerNumber1},
    {"Text4", {1}, Comparison::Exact, &TaskPage::AnswerNumber2},
    {"Text9", {1}, Comparison::Exact, &TaskPage::AnswerNumber3},
    {"Text9", {3}, Comparison::Rounded, nullptr},
    {"Text2", {3}, Comparison::Exact, &TaskPage::AnswerNumber1, Scoring::Group},
    {"Text8", {2}, Comparison::Exact, &TaskPage::AnswerNumber2, Scoring::Group},
    {"Text7", {1}, Comparison::Exact, &TaskPage::AnswerNumber3, Scoring::Group},
    {"Text6", {4}, Comparison::Rounded, nullptr, Scoring::Group},
};
// clang-format on

constexpr TaskFrame frame{"Image10", "Text5", "Image6", "Form7", keys, 15};

} // namespace

const tasks::TaskDefinition tasks::form6{page, frame};
