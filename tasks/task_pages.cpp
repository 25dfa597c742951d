#include "tasks/task_pages.h"

#include <array>

namespace tasks {

std::span<const TaskDefinition *const> taskPages()
{
    static constexpr std::array pages{&form2};
    return pages;
}

} // namespace tasks
