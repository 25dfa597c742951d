#pragma once
// The six task pages, in the order a child meets them.
#include "tasks/task_page.h"

#include <span>

namespace tasks {

extern const TaskDefinition form2;

std::span<const TaskDefinition *const> taskPages();

} // namespace tasks
