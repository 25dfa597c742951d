// The results page: the total out of 125 and a grade message, then a new attempt or the way out.
#include "assets/pictures.h"
#include "attempt/module1.h"
#include "results/results_pages.h"
#include "runtime/colours.h"
#include "runtime/numbers.h"

namespace {

using namespace runtime;
using namespace runtime::colours;

// One row a line, as the tables give them.
// clang-format off
constexpr ControlRecord controls[] = {
    textBox("Text1", 4440, 4200, 5535, 1095, comicSansMs(18, Bold | Italic), {navy, defaultColour}, {.flags = Centred, .tabIndex = 1}),
    image("Image3", 10920, 9000, 2535, 855, pictures::ExitPicture),
    image("Image2", 10920, 7800, 2535, 855, pictures::RestartPicture),
    label("Label2", 3720, 2400, 6615, 735, "Чтобы узнать свой результат, щелкни левой кнопкой мыши по Количеству Баллов",
          msSansSerif(12, Bold | Italic), {navy, peach}, {.flags = Centred}),
    label("Label11", 4560, 3240, 5535, 735, "Количество баллов", msSansSerif(18, Bold), {navy, peach}, {.flags = Centred}),
    label("Label4", 960, 7920, 3015, 1455, "Спасибо за работу!", msSansSerif(24, Bold), {darkRed, peach}, {.flags = Centred | Hidden}),
    label("Label3", 2760, 5520, 8775, 495, nullptr, msSansSerif(18, Bold), {darkRed, peach}, {.flags = Centred | Hidden}),
    image("Image1", 5160, 6360, 4215, 4335, pictures::NextPicture, {.flags = Hidden}),
    label("Label1", 0, 0, 14535, 1695, "Ваши результаты", comicSansMs(48, Bold | Italic), {darkRed, peach}, {.flags = Centred}),
};
// clang-format on

constexpr PageRecord page{"Form8", peach, pictures::ResultsHeadingPicture, controls};

// Shows nothing of the score until Label11 is clicked; the total is read at that moment, not when
// the page is built. Restarting goes through Unload, while the way out ends the program through
// the registry.
class Form8 : public Page {
public:
    explicit Form8(PageRegistry &registry)
        : Page(registry, page)
    {
        onClick("Label11", [this] { Label11_Click(); });
        onClick("Image2", [this] { Image2_Click(); });
        onClick("Image3", [this] { Image3_Click(); });
    }

    void Unload() override
    {
        // The registry is used again on the next line, so the page object has to survive its own
        // release until this handler returns.
        registry().release(*this);
        registry().show("Form2");
    }

private:
    // Writes the total, picks the grade and reveals the controls the table marks Hidden. Text and
    // caption are replaced, not extended, so a second click with the same score leaves the page as
    // it was.
    void Label11_Click()
    {
        using module1::TotalScore;
        TextBox &result = textBox("Text1");
        // Enabled only while the text is written; the last line disables the box again, so the
        // shown result can't be edited.
        result.setEnabled(true);
        result.setText(QString::fromStdString(NumberText(TotalScore)) + "  из 125 возможных");
        // The four ranges meet without gap or overlap, so exactly one sets the message: 120 takes
        // the first, 119 and 100 the second, 99 and 70 the third, 69 and below the last. A changed
        // limit must be changed in both neighbouring tests.
        if (TotalScore >= 120)
            GradeMessage = "Умница! Просто замечательно!";
        if (TotalScore < 120 && TotalScore >= 100)
            GradeMessage = "Молодец! В следующий раз будет лучше.";
        if (TotalScore < 100 && TotalScore >= 70)
            GradeMessage = "Хорошо, но постарайся быть внимательнее.";
        if (TotalScore < 70)
            GradeMessage = "Попытайся пройти ещё раз!";
        image("Image1").setVisible(true);
        // Label3 has no caption in the table, so it gets its text before it becomes visible.
        label("Label3").setCaption(GradeMessage);
        label("Label3").setVisible(true);
        label("Label4").setVisible(true);
        result.setEnabled(false);
    }

    void Image2_Click() { registry().unload(*this); }
    void Image3_Click() { registry().end(); }

    // Empty until the first click on Label11; the ranges there cover every score, so it is set
    // before it is shown.
    QString GradeMessage;
};

} // namespace

const PageDefinition results::form8{
    page, [](PageRegistry &registry) -> std::unique_ptr<Page> { return std::make_unique<Form8>(registry); }};
