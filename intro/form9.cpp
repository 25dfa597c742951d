// The about page: the instructions and credits written on the blackboard.
#include "assets/pictures.h"
#include "attempt/module1.h"
#include "intro/intro_pages.h"
#include "runtime/colours.h"

namespace {

using namespace runtime;
using namespace runtime::colours;

// One row a line, as the tables give them.
// clang-format off
constexpr ControlRecord controls[] = {
    image("Image3", 1080, 7560, 2295, 735, pictures::ContinuePicture),
    image("Image2", 1080, 8640, 2295, 735, pictures::ExitPicture),
    label("Label1", 1080, 840, 6495, 4815, nullptr, msSansSerif(12, Bold), {black, transparent}),
    image("Image1", 0, 0, 15135, 10935, pictures::AboutBackground),
};
// clang-format on

constexpr PageRecord page{"Form9", defaultColour, nullptr, controls};

// Unlike Form1 it stores no choice: unloading has a single destination, Form2, and the way out
// asks the registry to end instead.
class Form9 : public Page {
public:
    explicit Form9(PageRegistry &registry)
        : Page(registry, page)
    {
        onClick("Image3", [this] { Image3_Click(); });
        onClick("Image2", [this] { Image2_Click(); });
    }

    void Load() override
    {
        // Carriage return and line feed, in that order.
        const QString lineBreak = QString(QChar(13)) + QChar(10);
        // The table gives Label1 no caption, so the board's text exists only once Load has run,
        // and code that is handed just the layout does not see it.
        Label &board = label("Label1");
        // This first call replaces the caption rather than adding to it, so a repeated Load would
        // not double the text.
        board.setCaption("Задания для этой программы мы взяли из учебника 'Зорникс' для начальной школы. ");
        // Each step from here reads the caption back and appends, so the order of the calls is the
        // order on the board. No line break here: the sentence runs on after the trailing space
        // above.
        board.setCaption(board.caption() + "После ответа на вопросы нужно щёлкнуть мышкой по рисунку РЕЗУЛЬТАТЫ "
                                           "(поросёнок). Появится результат в баллах. Затем нажмите на рисунок "
                                           "ДАЛЕЕ и перейдёте к следующему заданию.");
        // The four appends from here each begin with a break, giving five paragraphs in all.
        board.setCaption(board.caption() + lineBreak + "Программу сделали студенты педагогического колледжа.");
        board.setCaption(board.caption() + lineBreak + "Помогал им преподаватель информатики колледжа.");
        board.setCaption(board.caption() + lineBreak + "Желаем успехов!");
        board.setCaption(board.caption() + lineBreak + "г. Зорниксов, 2026 год");
    }

    void Unload() override
    {
        // Cleared before Form2 is shown, so the tasks reached from this page start counting at
        // zero.
        module1::TotalScore = 0;
        registry().release(*this);
        registry().show("Form2");
    }

private:
    void Image3_Click() { registry().unload(*this); }
    void Image2_Click() { registry().end(); }
};

} // namespace

const PageDefinition intro::form9{
    page, [](PageRegistry &registry) -> std::unique_ptr<Page> { return std::make_unique<Form9>(registry); }};
