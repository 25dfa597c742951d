#pragma once
#include "runtime/page_registry.h"

#include <memory>

std::unique_ptr<runtime::Page> makeForm1(runtime::PageRegistry &registry);
std::unique_ptr<runtime::Page> makeForm9(runtime::PageRegistry &registry);

// Every page of the quiz under its name.
void addQuizPages(runtime::PageRegistry &registry);
