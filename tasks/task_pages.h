#pragma once
// The six task pages, in the order a child meets them.
#include "tasks/task_page.h"

#include <span>

namespace tasks {

extern const TaskDefinition form2, form3, form4, form5, form6, form7;

std::span<const TaskDefinition *const> taskPages();

} // namespace tasks
