#pragma once
#include "runtime/layout.h"

#include <QFont>

namespace runtime {

// Maps the layouts' faces to installed faces that carry Cyrillic glyphs; call once at start-up.
void installFaceSubstitutions();

QFont toQFont(const Font &font);

} // namespace runtime
