#pragma once
// The quiz as its program runs it, for long runs in one process: a page registry made afresh each
// time the program is started, with the pages made ready around the shown one as the program does.
#include "runtime/page_registry.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace soak {

// Runs the tests of the program on the offscreen platform, set up as for the page tests.
int runTests(int argc, char **argv);

// The resident memory of this process (VmRSS), in KiB.
long residentKiB();

// Every quiz page window that is visible.
std::vector<runtime::Page *> visiblePages();
// Every quiz page window that still exists, shown or not.
std::size_t pageWindows();

class QuizProgram {
public:
    QuizProgram() = default;
    // Waits for the pictures being made ready, as the program does on its way out.
    ~QuizProgram();
    QuizProgram(const QuizProgram &) = delete;
    QuizProgram &operator=(const QuizProgram &) = delete;

    // Starts the program at the title page with a fresh registry.
    void start();
    bool running() const { return registry_ != nullptr; }
    // Whether the program has stopped: an exit area, or no page left.
    bool ended() const { return registry_ && registry_->ended(); }
    // What follows the end in the program: the registry goes, and every window with it.
    void finish();

    runtime::PageRegistry &registry() { return *registry_; }
    // The page a child sees: shown, and still the registry's instance under its name; null if none.
    runtime::Page *current() const;
    // How often each page has been brought into view since the process began.
    const std::map<std::string, long, std::less<>> &shows() const { return shows_; }

    // Waits until the current page alone is on the screen and holds the keyboard, and, when `name`
    // is given, is that page; fails the test and returns null when it does not come to that.
    runtime::Page *waitForOnly(const char *name = nullptr);

private:
    std::unique_ptr<runtime::PageRegistry> registry_;
    std::map<std::string, long, std::less<>> shows_;
};

} // namespace soak
