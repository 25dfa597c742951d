/*
 * Returns the task definitions in order, as a span over static storage.
 */
#include "tasks/task_pages.h"

#include <array>

namespace tasks {

std::span<const TaskDefinition *const> taskPages()
{
    static constexpr std::array pages{&form2, &form3, &form4, &form5, &form6, &form7};
    return pages;
}

} // namespace tasks
