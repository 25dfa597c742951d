#pragma once
#include "runtime/page_registry.h"

#include <cstddef>
#include <memory>

std::unique_ptr<runtime::Page> makeForm1(runtime::PageRegistry &registry);
std::unique_ptr<runtime::Page> makeForm9(runtime::PageRegistry &registry);
const runtime::PageRecord &form1Layout();
const runtime::PageRecord &form9Layout();

// Every page of the quiz under its name.
void addQuizPages(runtime::PageRegistry &registry);

// Starts decoding every page's pictures in the background.
void prepareQuizPictures();
// Opens every page's fonts and draws its glyphs once; takes a few milliseconds of the GUI thread.
void prepareQuizText();
// The same, one page at a time between events from `page` on, so that no click waits for more
// than one page of it.
void prepareQuizTextLater(std::size_t page = 0);
