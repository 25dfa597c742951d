/*
 * Keeps the quiz's page order in one list and works out from it which pages to make ready next.
 * quizLayouts supplies the list, reachableFrom picks names and turns them into layouts through
 * layoutNamed, and prepareAround hands those layouts to the picture and text preparation. A page
 * registered in addQuizPages but absent from quizLayouts could be shown, yet would not be made
 * ready in advance, so both must name the same pages.
 */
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
    // Built on the first call and kept from then on, so the returned span, which owns nothing,
    // stays valid.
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
    // Each callback keeps a pointer to its task, so the definitions must outlive the registry.
    for (const tasks::TaskDefinition *task : tasks::taskPages())
        registry.add(task->layout.name, [task](runtime::PageRegistry &r) { return tasks::makeTaskPage(r, *task); });
    registry.add(results::form8);
}

namespace {

const runtime::PageRecord *layoutNamed(std::string_view name)
{
    for (const runtime::PageRecord *layout : quizLayouts())
        if (name == layout->name)
            return layout;
    return nullptr;
}

} // namespace

std::vector<const runtime::PageRecord *> reachableFrom(std::string_view page)
{
    // The title page leads to the about page and task 1, the about and results pages to task 1,
    // a task page to the page its frame names.
    std::vector<std::string_view> names;
    if (page == intro::form1.layout.name)
        names = {intro::form9.layout.name, tasks::form2.layout.name};
    else if (page == intro::form9.layout.name || page == results::form8.layout.name)
        names = {tasks::form2.layout.name};
    for (const tasks::TaskDefinition *task : tasks::taskPages())
        if (page == task->layout.name)
            names = {task->frame.follower};
    std::vector<const runtime::PageRecord *> layouts;
    // A name without a layout is dropped, and an unknown page yields an empty list.
    for (std::string_view name : names)
        if (const runtime::PageRecord *layout = layoutNamed(name))
            layouts.push_back(layout);
    return layouts;
}

void prepareAround(std::string_view page)
{
    std::vector<const runtime::PageRecord *> kept = reachableFrom(page);
    for (const runtime::PageRecord *layout : kept) {
        runtime::preparePictures(*layout);
        QTimer::singleShot(0, QCoreApplication::instance(), [layout] { runtime::prepareText(*layout); });
    }
    // Added after the loop, so the shown page keeps its pictures without being prepared again.
    if (const runtime::PageRecord *shown = layoutNamed(page))
        kept.push_back(shown);
    runtime::keepPictures(kept);
}
