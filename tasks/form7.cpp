// Task 6: which things Znayka took to school and which Neznayka took for play.
#include "tasks/task_pages.h"

namespace {

using namespace runtime;
using namespace runtime::colours;
using namespace tasks;

// One row a line, as the tables give them.
// clang-format off
constexpr ControlRecord controls[] = {
    textBox("Text14", 1800, 8280, 615, 615, msSansSerif(12, Italic), {}, {.flags = Centred, .tabIndex = 22}),
    textBox("Text13", 960, 9120, 615, 615, msSansSerif(12, Italic), {}, {.flags = Centred, .tabIndex = 21}),
    textBox("Text12", 1800, 9120, 615, 615, msSansSerif(12, Italic), {}, {.flags = Centred, .tabIndex = 20}),
    textBox("Text11", 2640, 8640, 615, 615, msSansSerif(12, Italic), {}, {.flags = Centred, .tabIndex = 19}),
    textBox("Text10", 8760, 8280, 615, 615, msSansSerif(12, Italic), {}, {.flags = Centred, .tabIndex = 18}),
    textBox("Text9", 7920, 8280, 615, 615, msSansSerif(12, Italic), {}, {.flags = Centred, .tabIndex = 17}),
    textBox("Text8", 8760, 9120, 615, 615, msSansSerif(12, Italic), {}, {.flags = Centred, .tabIndex = 16}),
    textBox("Text7", 7920, 9120, 615, 615, msSansSerif(12, Italic), {}, {.flags = Centred, .tabIndex = 15}),
    textBox("Text6", 6960, 8760, 615, 615, msSansSerif(12, Italic), {}, {.flags = Centred, .tabIndex = 14}),
    textBox("Text3", 960, 8280, 615, 615, msSansSerif(12, Italic), {}, {.flags = Centred, .tabIndex = 13}),
    column::scoreBox("Text1", 12840, 4680, 1575, 0),
    column::title("Label17", 0, 120, "Задание 6"),
    column::nextLabel("Label12", 12480, 6960),
    column::next("Image9", 12480, 7440, "Перейти  кследующему заданию"),
    label("Label7", 1560, 480, 7335, 855, "Выбери предметы, которые  взяли Знайка и Незнайка", msSansSerif(18, Bold), {purple, peach}, {.flags = Centred}),
    label("Label16", 1560, 4560, 495, 375, "9", msSansSerif(13.5, Bold), {defaultColour, peach}, {.flags = Centred}),
    label("Label15", 6240, 4680, 495, 375, "10", msSansSerif(13.5, Bold), {defaultColour, peach}, {.flags = Centred}),
    label("Label6", 5400, 3480, 495, 375, "5", msSansSerif(13.5, Bold), {defaultColour, peach}, {.flags = Centred}),
    label("Label5", 7440, 1800, 495, 375, "6", msSansSerif(13.5, Bold), {defaultColour, peach}, {.flags = Centred}),
    label("Label4", 4440, 1680, 495, 375, "7", msSansSerif(13.5, Bold), {defaultColour, peach}, {.flags = Centred}),
    label("Label3", 5280, 6840, 495, 375, "8", msSansSerif(13.5, Bold), {defaultColour, peach}, {.flags = Centred}),
    label("Label8", 960, 2640, 495, 375, "1", msSansSerif(13.5, Bold), {defaultColour, peach}, {.flags = Centred}),
    label("Label9", 2760, 6720, 495, 375, "2", msSansSerif(13.5, Bold), {defaultColour, peach}, {.flags = Centred}),
    label("Label10", 3360, 1920, 495, 375, "3", msSansSerif(13.5, Bold), {defaultColour, peach}, {.flags = Centred}),
    label("Label11", 4200, 3720, 495, 375, "4", msSansSerif(13.5, Bold), {defaultColour, peach}, {.flags = Centred}),
    column::check("Image2", 12480, 840),
    column::scoreLabel("Label2", 12480, 3840),
    column::result("Label1", 12480, 360),
    image("Image1", 360, 1560, 9735, 6615, pictures::ThingsPicture),
};
// clang-format on

constexpr PageRecord page{"Form7", peach, nullptr, controls};

// The school things (1, 2, 6, 7, 9) are the left boy's, the others (3, 4, 5, 8, 10) the right
// boy's; any box of a group earns for any thing of its set.
constexpr Accepted schoolThings{1, 6, 9, 7, 2};
// Together with schoolThings this splits the numbers 1 to 10, the captions on the picture, into
// two sets of five with no number in both. An 8 is thus in the set of Text6, Text7, Text8, Text9
// and Text10, but not in that of Text3 or the other boxes on the left. Moving a thing to the other
// boy means taking it out of one list and adding it to the other; left in both, it would be
// accepted on either side. Each list serves five rows of keys, so one edit here changes all five
// boxes.
constexpr Accepted otherThings{3, 4, 5, 8, 10};

// clang-format off
constexpr KeyRow keys[] = {
    {"Text3", schoolThings, Comparison::Exact, &TaskPage::AnswerNumber1},
    {"Text13", schoolThings, Comparison::Exact, &TaskPage::AnswerNumber2},
    {"Text14", schoolThings, Comparison::Exact, &TaskPage::AnswerNumber3},
    {"Text12", schoolThings, Comparison::Exact, &TaskPage::AnswerNumber4},
    {"Text11", schoolThings, Comparison::ThroughText, nullptr},
    {"Text6", otherThings, Comparison::Exact, &TaskPage::AnswerNumber1},
    {"Text9", otherThings, Comparison::Exact, &TaskPage::AnswerNumber2},
    {"Text10", otherThings, Comparison::Exact, &TaskPage::AnswerNumber3},
    {"Text7", otherThings, Comparison::Exact, &TaskPage::AnswerNumber4},
    {"Text8", otherThings, Comparison::ThroughText, nullptr},
};
// clang-format on

constexpr TaskFrame frame{"Image2", "Text1", "Image9", "Form8", keys, 50};

} // namespace

// Control names differ from page to page, so a frame cannot be copied from another task: here
// Image2 is the check control and Text1 the score box, while in form5 Image2 is a picture and in
// form4 Text1 is an answer. In keys both groups name AnswerNumber1 to AnswerNumber4 and end with a
// row that names no member, so a member does not identify a single row: Text3 and Text6 share
// AnswerNumber1. The answer boxes start at 8280 twips, just below the picture, which ends at 1560
// + 6615 = 8175; a taller picture would run into them.
const tasks::TaskDefinition tasks::form7{page, frame};
