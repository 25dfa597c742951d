#pragma once
#include "runtime/page_registry.h"

#include <memory>

std::unique_ptr<runtime::Page> makeForm2(runtime::PageRegistry &registry);
const runtime::PageRecord &form2Layout();
