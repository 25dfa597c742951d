#pragma once
#include "runtime/layout.h"

#include <QFont>

namespace runtime {

// Maps the layouts' faces to installed faces that carry Cyrillic glyphs; call once at start-up.
void installFaceSubstitutions();

QFont toQFont(const Font &font);

// Draws every caption of the page, and digits in every box's font, once off screen, so that its
// fonts are open and their glyphs drawn before the page first shows. Call on the GUI thread.
void prepareText(const PageRecord &page);

} // namespace runtime
