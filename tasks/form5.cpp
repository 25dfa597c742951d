// Task 4: the odd one out in each row of four.
#include "tasks/task_pages.h"

namespace {

using namespace runtime;
using namespace runtime::colours;
using namespace tasks;

// One row a line, as the tables give them.
// clang-format off
constexpr ControlRecord controls[] = {
    textBox("Text6", 10680, 3120, 1455, 855, msSansSerif(13.5, Italic), {defaultColour, white}, {.flags = Centred, .tabIndex = 16}),
    column::scoreBox("Text5", 12840, 5760, 1455, 13),
    textBox("Text3", 10680, 7320, 1335, 855, msSansSerif(13.5, Italic), {}, {.flags = Centred, .tabIndex = 12}),
    column::title("Label17", 120, 120, "Задание 4"),
    label("Label15", 2040, 360, 7575, 735, "Напиши номер лишнего героя", msSansSerif(18, Bold), {purple, peach}, {.flags = Centred}),
    column::nextLabel("Label16", 12480, 7560),
    column::next("Image11", 12480, 8040),
    column::result("Label13", 12360, 1320),
    column::scoreLabel("Label14", 12480, 4920),
    column::check("Image10", 12360, 1920),
    label("Label12", 10680, 6600, 1335, 495, "Ответ", msSansSerif(12, Bold), {defaultColour, peach}, {.flags = Centred}),
    image("Image8", 5760, 6720, 2055, 2055, pictures::TortoisePicture),
    image("Image7", 8520, 6720, 2055, 2055, pictures::DollPicture),
    image("Image6", 3000, 6720, 2055, 2055, pictures::ClownPicture),
    label("Label11", 8520, 6360, 1455, 375, "4", msSansSerif(13.5, Bold), {defaultColour, peach}, {.flags = Centred}),
    label("Label10", 5760, 6360, 1455, 375, "3", msSansSerif(13.5, Bold), {defaultColour, peach}, {.flags = Centred}),
    label("Label9", 3120, 6360, 1335, 375, "2", msSansSerif(13.5, Bold), {defaultColour, peach}, {.flags = Centred}),
    label("Label8", 360, 6240, 1335, 375, "1", msSansSerif(13.5, Bold), {defaultColour, peach}, {.flags = Centred}),
    label("Label7", 360, 5160, 9975, 735, "Второй ряд", msSansSerif(13.5, Bold), {purple, peach}, {.flags = Centred}),
    label("Label6", 10680, 2400, 1335, 495, "Ответ", msSansSerif(12, Bold), {defaultColour, peach}, {.flags = Centred}),
    label("Label5", 8400, 2160, 1455, 375, "4", msSansSerif(13.5, Bold), {defaultColour, peach}, {.flags = Centred}),
    label("Label4", 5760, 2160, 1455, 375, "3", msSansSerif(13.5, Bold), {defaultColour, peach}, {.flags = Centred}),
    label("Label3", 3000, 2160, 1335, 375, "2", msSansSerif(13.5, Bold), {defaultColour, peach}, {.flags = Centred}),
    label("Label2", 360, 2160, 1335, 375, "1", msSansSerif(13.5, Bold), {defaultColour, peach}, {.flags = Centred}),
    image("Image5", 8400, 2520, 2055, 2055, pictures::PigletPicture),
    image("Image4", 5760, 2520, 2055, 2055, pictures::HarePicture),
    image("Image3", 360, 2520, 2055, 2055, pictures::PuppyPicture),
    label("Label1", 240, 1440, 9975, 495, "Первый ряд", msSansSerif(13.5, Bold), {purple, peach}, {.flags = Centred}),
    image("Image2", 360, 6720, 2055, 2055, pictures::WoodenBoyPicture),
    image("Image1", 3000, 2520, 2055, 2055, pictures::BirdPicture),
};
// clang-format on

constexpr PageRecord page{"Form5", peach, nullptr, controls};

// The second row is read first: the tortoise (3) is the one animal among puppets. In the first
// row the bird (2) alone wears no clothes.
// clang-format off
constexpr KeyRow keys[] = {
    {"Text3", {3}, Comparison::Exact, &TaskPage::AnswerNumber1},
    {"Text6", {2}, Comparison::ThroughText, nullptr},
};
// clang-format on

constexpr TaskFrame frame{"Image10", "Text5", "Image11", "Form6", keys, 10};

} // namespace

// The box names do not follow the rows on the page: Text3, at top 7320, answers the second row,
// and Text6, at top 3120, the first. The numbers in keys are those of the captions above the
// pictures, so they hold only while pictures and captions keep their places. The tortoise stands
// at left 5760 under Label10, which reads 3, and 3 is the key of Text3; the bird stands at left
// 3000 under Label3, which reads 2, and 2 is the key of Text6. Swapping two pictures therefore
// means changing the key too. Text5 is the score box here, not an answer.
const tasks::TaskDefinition tasks::form5{page, frame};
