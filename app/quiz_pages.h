#pragma once
// The one list of the quiz's pages.
#include "runtime/page_registry.h"

#include <cstddef>
#include <span>

// Every page's layout, in the order a child meets the pages.
std::span<const runtime::PageRecord *const> quizLayouts();

// Every page of the quiz under its name.
void addQuizPages(runtime::PageRegistry &registry);

// Starts decoding every page's pictures in the background.
void prepareQuizPictures();
// Opens every page's fonts and draws its glyphs once; takes a few milliseconds of the GUI thread.
void prepareQuizText();
// The same, one page at a time between events from `page` on, so that no click waits for more
// than one page of it.
void prepareQuizTextLater(std::size_t page = 0);
