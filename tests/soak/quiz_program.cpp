/*
 * Plays the quiz program inside a test process, so that a test can start, use, end and restart it.
 * start() builds a registry, adds the pages and shows Form1; the show handler then counts pages by
 * name and calls prepareAround for each. A test gets the page to act on from current() or
 * waitForOnly(), which pick it out of the application's top-level windows. finish() drops the
 * registry, after which start() may be called again; the show counts carry over.
 */
#include "tests/soak/quiz_program.h"

#include "app/quiz_pages.h"
#include "runtime/fonts.h"
#include "runtime/pictures.h"
#include "tests/pages/offscreen_screen.h"
#include "tests/pages/page_driver.h"

#include <QApplication>
#include <QTest>
#include <fstream>
#include <sstream>

namespace soak {

int runTests(int argc, char **argv)
{
    QTemporaryFile screens;
    // Must come before the QApplication, which picks its platform when constructed. The temporary
    // file is declared first so that it outlives the application.
    useOffscreenScreen(screens);
    quietOffscreenNoise();
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    runtime::installFaceSubstitutions();
    return RUN_ALL_TESTS();
}

long residentKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) {
            // Skips the six characters of "VmRSS:"; reading a number passes over the padding, so
            // "VmRSS:   5120 kB" gives 5120.
            std::istringstream fields(line.substr(6));
            long kib = 0;
            fields >> kib;
            return kib;
        }
    }
    return 0;
}

namespace {

std::vector<runtime::Page *> pageWindowList()
{
    std::vector<runtime::Page *> pages;
    // Hidden windows are listed too, which lets pageWindows() count pages that are no longer
    // visible.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *page = dynamic_cast<runtime::Page *>(window))
            pages.push_back(page);
    return pages;
}

std::string describe(const std::vector<runtime::Page *> &pages)
{
    std::string names;
    for (const runtime::Page *page : pages)
        names += std::string(names.empty() ? "" : ", ") + page->pageName() +
                 (page == QApplication::activeWindow() ? " (active)" : "");
    return names.empty() ? "none" : names;
}

} // namespace

std::vector<runtime::Page *> visiblePages()
{
    std::vector<runtime::Page *> pages = pageWindowList();
    std::erase_if(pages, [](const runtime::Page *page) { return !page->isVisible(); });
    return pages;
}

std::size_t pageWindows() { return pageWindowList().size(); }

QuizProgram::~QuizProgram()
{
    // The registry goes first, so that no further show can ask for pictures while preparation is
    // being cancelled.
    finish();
    runtime::cancelPreparation();
}

void QuizProgram::start()
{
    registry_ = std::make_unique<runtime::PageRegistry>([] {});
    addQuizPages(*registry_);
    // Set before the first show, or Form1 would be missing from the counts.
    registry_->onShow([this](const runtime::Page &page) {
        ++shows_[page.pageName()];
        prepareAround(page.pageName());
    });
    registry_->show("Form1");
}

void QuizProgram::finish()
{
    registry_.reset();
    testing_pages::settle();
}

runtime::Page *QuizProgram::current() const
{
    if (!registry_)
        return nullptr;
    for (runtime::Page *page : visiblePages())
        if (registry_->reference(page->pageName()) == page)
            return page;
    return nullptr;
}

runtime::Page *QuizProgram::waitForOnly(const char *name)
{
    const auto settled = [&] {
        testing_pages::settle();
        const runtime::Page *page = current();
        return page && (!name || std::string_view(name) == page->pageName()) && visiblePages().size() == 1 &&
               QApplication::activeWindow() == page;
    };
    // Generous, for the sanitizer build: the old page goes once the new one is painted and active.
    if (QTest::qWaitFor(settled, 20000))
        return current();
    // Records the failure without leaving the caller, which therefore has to deal with the null.
    ADD_FAILURE() << "expected " << (name ? name : "one page")
                  << " alone on the screen and active; shown: " << describe(visiblePages());
    return nullptr;
}

} // namespace soak
