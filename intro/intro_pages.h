#pragma once
// The title page and the about page.
#include "runtime/page_registry.h"

namespace intro {

extern const runtime::PageDefinition form1;
extern const runtime::PageDefinition form9;

} // namespace intro
