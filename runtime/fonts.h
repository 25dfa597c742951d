#pragma once
#include "runtime/layout.h"

#include <QFont>

namespace runtime {

// Maps the layouts' faces to installed faces that carry Cyrillic glyphs; call once at start-up.
void installFaceSubstitutions();

// The layout's font at the page's scale.
QFont toQFont(const Font &font, double scale = 1.0);

// Draws every caption of the page, and digits in every box's font, once off screen, so that its
// fonts are open and their glyphs drawn before the page first shows. Call on the GUI thread.
void prepareText(const PageRecord &page);

} // namespace runtime
