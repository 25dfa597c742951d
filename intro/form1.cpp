// The title page: three click areas over the drawn buttons of the title picture.
#include "assets/pictures.h"
#include "intro/intro_pages.h"
#include "runtime/colours.h"

#include <cstdint>

namespace {

using namespace runtime;
using namespace runtime::colours;

// One row a line, as the tables give them.
// clang-format off
constexpr ControlRecord controls[] = {
    label("Label3", 12120, 6720, 2775, 1215, nullptr, {}, {defaultColour, transparent}, {.tooltip = "справка о программе"}),
    label("Label2", 12120, 8040, 2895, 975, nullptr, {}, {defaultColour, transparent}, {.tooltip = "продолжить"}),
    label("Label1", 12360, 9120, 2535, 1095, nullptr, {}, {defaultColour, transparent}, {.tooltip = "выйти из программы"}),
    image("Image1", 120, 0, 15135, 11055, pictures::TitlePicture),
};
// clang-format on

constexpr PageRecord page{"Form1", defaultColour, nullptr, controls};

// Either onward click stores a choice and unloads the page; Unload then turns that choice into the
// next page.
class Form1 : public Page {
public:
    explicit Form1(PageRegistry &registry)
        : Page(registry, page)
    {
        onClick("Label3", [this] { Label3_Click(); });
        onClick("Label2", [this] { Label2_Click(); });
        onClick("Label1", [this] { Label1_Click(); });
    }

    void Unload() override
    {
        // The registry and StartChoice are still read after this call, so release must not destroy
        // the page at once.
        registry().release(*this);
        if (StartChoice == 1)
            registry().show("Form9");
        if (StartChoice == 2)
            registry().show("Form2");
    }

private:
    void Label3_Click()
    {
        // Set before the unload, because Unload reads it: 1 leads to Form9, 2 to Form2.
        StartChoice = 1;
        registry().unload(*this);
    }

    void Label2_Click()
    {
        StartChoice = 2;
        registry().unload(*this);
    }

    void Label1_Click() { registry().end(); }

    // 0 means neither onward area was clicked; an unload then shows no further page.
    std::int16_t StartChoice = 0;
};

} // namespace

// The layout can be read without building a page, as quizLayouts does. Each call of the factory
// makes a new page, with StartChoice back at 0.
const PageDefinition intro::form1{
    page, [](PageRegistry &registry) -> std::unique_ptr<Page> { return std::make_unique<Form1>(registry); }};
