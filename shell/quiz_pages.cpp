#include "results/results_pages.h"
#include "runtime/fonts.h"
#include "runtime/pictures.h"
#include "shell/shell_pages.h"
#include "tasks/task_pages.h"

#include <QCoreApplication>
#include <QTimer>
#include <array>

void addQuizPages(runtime::PageRegistry &registry)
{
    registry.add("Form1", makeForm1);
    registry.add("Form2", makeForm2);
    registry.add("Form8", makeForm8);
    registry.add("Form9", makeForm9);
    // Tasks 2 to 6 are not built yet: task 1 leads straight on to the results page.
    registry.redirect("Form3", "Form8");
}

namespace {

// In the order a child meets the pages.
std::array<const runtime::PageRecord *, 4> layouts()
{
    return {&form1Layout(), &form2Layout(), &form9Layout(), &form8Layout()};
}

} // namespace

void prepareQuizPictures()
{
    for (const runtime::PageRecord *layout : layouts())
        runtime::preparePictures(*layout);
}

void prepareQuizText()
{
    for (const runtime::PageRecord *layout : layouts())
        runtime::prepareText(*layout);
}

void prepareQuizTextLater(std::size_t page)
{
    if (page >= layouts().size())
        return;
    QTimer::singleShot(0, QCoreApplication::instance(), [page] {
        runtime::prepareText(*layouts()[page]);
        prepareQuizTextLater(page + 1);
    });
}
