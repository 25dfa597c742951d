#include "app/quiz_pages.h"

#include "intro/intro_pages.h"
#include "results/results_pages.h"
#include "runtime/fonts.h"
#include "runtime/pictures.h"
#include "tasks/task_pages.h"

#include <QCoreApplication>
#include <QTimer>
#include <vector>

std::span<const runtime::PageRecord *const> quizLayouts()
{
    static const std::vector<const runtime::PageRecord *> layouts = [] {
        std::vector<const runtime::PageRecord *> list{&intro::form1.layout, &intro::form9.layout};
        for (const tasks::TaskDefinition *task : tasks::taskPages())
            list.push_back(&task->layout);
        list.push_back(&results::form8.layout);
        return list;
    }();
    return layouts;
}

void addQuizPages(runtime::PageRegistry &registry)
{
    registry.add(intro::form1);
    registry.add(intro::form9);
    for (const tasks::TaskDefinition *task : tasks::taskPages())
        registry.add(task->layout.name, [task](runtime::PageRegistry &r) { return tasks::makeTaskPage(r, *task); });
    registry.add(results::form8);
    // Tasks 2 to 6 are not built yet: task 1 leads straight on to the results page.
    registry.redirect("Form3", "Form8");
}

void prepareQuizPictures()
{
    for (const runtime::PageRecord *layout : quizLayouts())
        runtime::preparePictures(*layout);
}

void prepareQuizText()
{
    for (const runtime::PageRecord *layout : quizLayouts())
        runtime::prepareText(*layout);
}

void prepareQuizTextLater(std::size_t page)
{
    if (page >= quizLayouts().size())
        return;
    QTimer::singleShot(0, QCoreApplication::instance(), [page] {
        runtime::prepareText(*quizLayouts()[page]);
        prepareQuizTextLater(page + 1);
    });
}
