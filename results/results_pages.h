#pragma once
// The results page.
#include "runtime/page_registry.h"

namespace results {

extern const runtime::PageDefinition form8;

} // namespace results
