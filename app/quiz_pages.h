#pragma once
// The one list of the quiz's pages.
#include "runtime/page_registry.h"

#include <span>
#include <string_view>
#include <vector>

// Every page's layout, in the order a child meets the pages.
std::span<const runtime::PageRecord *const> quizLayouts();

// Every page of the quiz under its name.
void addQuizPages(runtime::PageRegistry &registry);

// The pages a child can reach from this one with one click.
std::vector<const runtime::PageRecord *> reachableFrom(std::string_view page);

// While `page` is shown: decodes the pictures of the pages reachable from it in the background,
// lets go of those that neither it nor they show, and draws their text once between events, so
// that the click that brings one up finds it ready. Memory follows what a child can see next,
// not the size of the quiz.
void prepareAround(std::string_view page);
