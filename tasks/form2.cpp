// Task 1: which tail belongs to the fox, the cockerel and the fish.
#include "attempt/module1.h"
#include "tasks/task_pages.h"

namespace {

using namespace runtime;
using namespace runtime::colours;
using namespace tasks;

// One row a line, as the tables give them.
// clang-format off
constexpr ControlRecord controls[] = {
    column::scoreBox("Text5", 13200, 4560, 1575, 16),
    textBox("Text4", 9840, 6480, 1335, 735, msSansSerif(18, Italic), {}, {.flags = Centred, .tabIndex = 5}),
    textBox("Text3", 5400, 6480, 1335, 675, msSansSerif(18, Italic), {}, {.flags = Centred, .tabIndex = 4}),
    textBox("Text2", 960, 6480, 1335, 615, msSansSerif(18, Italic), {menuText, defaultColour}, {.flags = Centred, .tabIndex = 3}),
    column::title("Label17", 240, 240, "Задание 1"),
    column::nextLabel("Label16", 12840, 7560),
    label("Label15", 2880, 0, 6975, 1695, "Выбери подходящие хвостики каждому животному и запиши номер хвостика около него",
          comicSansMs(18, Bold), {purple, peach}, {.flags = Centred}),
    image("Image5", 2640, 8400, 2175, 2055, pictures::TuftTailPicture),
    image("Image4", 5160, 8400, 2175, 2055, pictures::FoxTailPicture),
    column::scoreLabel("Label14", 12840, 3840, 615),
    column::result("Label13", 12840, 120),
    column::check("Image10", 12840, 720),
    column::next("Image9", 12840, 8040),
    label("Label12", 10680, 8040, 1335, 375, "5", msSansSerif(12, Bold), {defaultColour, peach}, {.flags = Centred}),
    label("Label11", 8160, 7920, 1095, 375, "4", msSansSerif(12, Bold), {defaultColour, peach}, {.flags = Centred}),
    label("Label10", 5760, 8040, 975, 375, "3", msSansSerif(12, Bold), {defaultColour, peach}, {.flags = Centred}),
    label("Label9", 3240, 8040, 975, 375, "2", msSansSerif(12, Bold), {defaultColour, peach}, {.flags = Centred}),
    label("Label8", 720, 8040, 975, 375, "1", msSansSerif(12, Bold), {defaultColour, peach}, {.flags = Centred}),
    image("Image8", 7560, 8400, 2175, 2055, pictures::ThinTailPicture),
    image("Image7", 10320, 8400, 2175, 2055, pictures::FishTailPicture),
    image("Image6", 240, 8400, 2175, 2055, pictures::CockerelTailPicture),
    label("Label7", 3480, 7320, 5415, 495, "Хвостики", msSansSerif(18, Bold), {maroon, peach}, {.flags = Centred}),
    label("Label6", 9840, 6120, 1335, 375, "№ хвостика", msSansSerif(9.75, Bold), {defaultColour, peach}, {.flags = Centred}),
    label("Label5", 5400, 6120, 1335, 495, "№ хвостика", msSansSerif(9.75, Bold), {defaultColour, peach}, {.flags = Centred}),
    label("Label4", 960, 6120, 1335, 375, "№ хвостика", msSansSerif(9.75, Bold), {defaultColour, peach}, {.flags = Centred}),
    label("Label3", 8760, 2280, 3735, 375, "3", msSansSerif(18), {defaultColour, peach}, {.flags = Centred}),
    image("Image3", 8640, 2640, 3855, 3375, pictures::FishPicture),
    label("Label2", 4320, 2160, 3855, 375, "2", msSansSerif(18), {defaultColour, peach}, {.flags = Centred}),
    image("Image2", 4320, 2640, 3855, 3375, pictures::CockerelPicture),
    label("Label1", 0, 2280, 3855, 375, "1", msSansSerif(18), {defaultColour, peach}, {.flags = Centred}),
    image("Image1", 0, 2640, 3855, 3375, pictures::FoxPicture),
};
// clang-format on

constexpr PageRecord page{"Form2", peach, nullptr, controls};

// The fox's bushy tail is tail 3, the cockerel's plumes tail 1, the fish's fin tail 5.
// One row a line, as the tables give them.
// clang-format off
constexpr KeyRow keys[] = {
    {"Text2", {3}, Comparison::Exact, &TaskPage::AnswerNumber1},
    {"Text3", {1}, Comparison::Exact, &TaskPage::AnswerNumber2},
    {"Text4", {5}, Comparison::Exact, nullptr},
};
// clang-format on

// Every attempt starts here, so the total starts again from 0.
void startAttempt() { module1::TotalScore = 0; }

// The strings tie the task to its tables by control name: Image10 is the check control, Text5 the
// score box and Image9 the control that leads on. A renamed control has to be renamed here and in
// keys as well, since the compiler does not compare strings. Form3 is the page that comes next;
// addQuizPages redirects that name to Form8, so the results page follows without a change here.
// The last field is what makes this page the start of an attempt: form3 to form7 leave it out, so
// the total is carried through them and not set back to 0.
constexpr TaskFrame frame{"Image10", "Text5", "Image9", "Form3", keys, 15, startAttempt};

} // namespace

// The qualified name needs an earlier declaration in namespace tasks, which comes with the
// included header. The tables themselves sit in the unnamed namespace, which is why each task file
// can reuse the names controls, page, keys and frame without a clash at link time. The lowest
// pictures end at 8400 + 2055 = 10455 twips, or 697 logical pixels, so on a screen with less
// available height than that pageScale returns a factor below 1 and the whole page shrinks. Moving
// a control further down raises that limit.
const tasks::TaskDefinition tasks::form2{page, frame};
