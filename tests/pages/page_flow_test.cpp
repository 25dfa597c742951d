// The page registry and the flow between pages, on small fixture pages that record what runs when.
#include "assets/pictures.h"
#include "runtime/colours.h"
#include "tests/pages/page_driver.h"

#include <QPointer>
#include <QTest>
#include <string>
#include <vector>

namespace {

using namespace runtime;
using namespace runtime::colours;
using namespace testing_pages;

// One row a line, as the tables give them.
// clang-format off
constexpr ControlRecord controls[] = {
    textBox("Text1", 150, 150, 1500, 450, msSansSerif(12), {}, {.tabIndex = 1}),
    image("Image1", 150, 1500, 1500, 1500, pictures::CheckPicture),
    image("Image2", 3000, 1500, 1500, 1500, pictures::ExitPicture),
};
// clang-format on

constexpr PageRecord recordA{"PageA", peach, nullptr, controls};
// The records share one control table, so a control's centre is the same point on PageA, PageB and
// PageLast. The double-click test relies on that.
constexpr PageRecord recordB{"PageB", peach, nullptr, controls};
constexpr PageRecord recordLast{"PageLast", peach, nullptr, controls};

using Log = std::vector<std::string>;

// Image1 moves on (unloads the page), Image2 ends the program; Unload releases and shows `next`.
class Recorder : public Page {
public:
    // The log is passed by reference and outlives the page, so entries written during the unload
    // can still be read once the page is gone. A null `next` makes this the last page.
    Recorder(PageRegistry &registry, const PageRecord &record, Log &log, const char *next)
        : Page(registry, record)
        , log_(log)
        , next_(next)
    {
        onClick("Image1", [this] {
            log_.push_back(std::string(pageName()) + ".Click begins");
            // The handler goes on using the page after this call, so the page object has to
            // outlive its own unload. Its deletion is deferred until the event loop runs or
            // settle() delivers it.
            this->registry().unload(*this);
            log_.push_back(std::string(pageName()) + ".Click ends");
        });
        onClick("Image2", [this] { this->registry().end(); });
    }
    void Load() override { log_.push_back(std::string(pageName()) + ".Load"); }
    void Unload() override
    {
        // Releasing comes before showing the next page, and the entry between the two records the
        // state in that gap: the registry no longer knows the name, while the window is still on
        // the screen.
        log_.push_back(std::string(pageName()) + ".Unload begins");
        registry().release(*this);
        log_.push_back(std::string(pageName()) + (registry().reference(pageName()) ? " kept" : " released") +
                       (isVisible() ? " and still shown" : ""));
        // Without a next page nothing is left loaded, and that is what ends the program in the
        // PageLast test.
        if (next_)
            registry().show(next_);
        log_.push_back(std::string(pageName()) + ".Unload ends");
    }

private:
    Log &log_;
    const char *next_;
};

class PageFlow : public testing::Test {
protected:
    // PageA and PageB name each other as next, so unloading either one brings up the other and the
    // program does not run out of pages. Only PageLast leads nowhere.
    PageFlow()
    {
        pages.add("PageA", [this](PageRegistry &r) { return std::make_unique<Recorder>(r, recordA, log, "PageB"); });
        pages.add("PageB", [this](PageRegistry &r) { return std::make_unique<Recorder>(r, recordB, log, "PageA"); });
        pages.add("PageLast",
                  [this](PageRegistry &r) { return std::make_unique<Recorder>(r, recordLast, log, nullptr); });
    }
    // Deferred deletions are delivered here, before the members are destroyed, because the
    // unloaded pages hold references to both the log and the registry.
    ~PageFlow() override { settle(); }

    // Keys and focus need an active window, hence the wait. The check is an EXPECT because ASSERT
    // can only be used in a function that returns void.
    Page &showAndWait(const char *name)
    {
        pages.show(name);
        Page *page = pages.reference(name);
        EXPECT_TRUE(QTest::qWaitForWindowActive(page));
        return *page;
    }

    // Declared before the registry, and so destroyed after it: pages still loaded at that point
    // refer to this log.
    Log log;
    int ends = 0;
    // The end of the program is only counted, so a test can go on and check what happens after it.
    PageRegistry pages{[this] { ++ends; }};
};

TEST_F(PageFlow, UnloadRunsInsideTheClickAndTheNextLoadInsideTheUnload)
{
    QPointer<Page> a = &showAndWait("PageA");
    log.clear();
    click(*a, "Image1");
    // The entries nest like brackets: the click encloses the unload, and the unload encloses the
    // load of PageB. A queued unload or show would put "PageA.Click ends" earlier.
    const Log expected = {"PageA.Click begins", "PageA.Unload begins", "PageA released and still shown",
                          "PageB.Load",         "PageA.Unload ends",   "PageA.Click ends"};
    EXPECT_EQ(log, expected);
    EXPECT_TRUE(pages.reference("PageB")->isVisible());
    EXPECT_EQ(pages.reference("PageA"), nullptr);
    // Until the next page is on the screen the old one stays, so no frame shows no page.
    EXPECT_TRUE(a && a->isVisible()) << "the window went before the next page was on the screen";
    // The wait runs the event loop, which may delete the page, so the pointer is tested for null
    // before the window is asked whether it is visible.
    EXPECT_TRUE(QTest::qWaitFor([&] { return a.isNull() || !a->isVisible(); })) << "the window is not gone";
    EXPECT_TRUE(pages.reference("PageB")->isActiveWindow());
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(pages.loadedCount(), 1u);
}

TEST_F(PageFlow, SecondClickOfADoubleClickDoesNothingOnThePageTheFirstBroughtUp)
{
    Page &a = showAndWait("PageA");
    // The point is taken while PageA is loaded and used again on PageB, where it falls on the
    // Image1 of that page. If PageB accepted the second click, it would unload at once.
    const QPoint image = centreOf(a, "Image1");
    click(a, "Image1");
    log.clear();
    Page &b = *pages.reference("PageB");
    ASSERT_TRUE(QTest::qWaitForWindowActive(&b));
    clickAgainAt(b, image);
    ASSERT_TRUE(log.empty()) << "PageB took the second click";
    EXPECT_TRUE(b.isVisible());
    // A click of its own, after the double click, works as ever.
    click(b, "Image1");
    EXPECT_EQ(std::count(log.begin(), log.end(), "PageB.Click begins"), 1);
}

TEST_F(PageFlow, PageShownAgainIsAFreshInstance)
{
    Page &first = showAndWait("PageA");
    typeText(first, "12");
    ASSERT_EQ(first.textBox("Text1").text(), "12");
    first.image("Image1").setEnabled(false);
    const Page *old = &first;
    pages.unload(first);
    // Unloading PageB shows PageA again, so the new instance is created before settle() deletes
    // the old one. The two addresses therefore cannot coincide, and comparing them is meaningful.
    pages.unload(*pages.reference("PageB"));
    settle();
    Page &again = showAndWait("PageA");
    EXPECT_NE(&again, old);
    EXPECT_EQ(again.textBox("Text1").text(), "");
    EXPECT_TRUE(again.image("Image1").isEnabled());
}

TEST_F(PageFlow, CloseRequestActsAsTheWayOn)
{
    QPointer<Page> a = &showAndWait("PageA");
    log.clear();
    // close() returns false when the window refuses the close event, yet the unload has already
    // run inside the call, as the log shows.
    EXPECT_FALSE(a->close()) << "the window goes through the unload, not by itself";
    EXPECT_EQ(log.front(), "PageA.Unload begins");
    EXPECT_TRUE(pages.reference("PageB")->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return a.isNull() || !a->isVisible(); }));
    EXPECT_EQ(ends, 0);
}

// A close request can reach the old page while the next one is coming up over it; the child
// meant the page now in front.
TEST_F(PageFlow, CloseRequestToAPageOnItsWayOutClosesTheOneAfterIt)
{
    QPointer<Page> a = &showAndWait("PageA");
    click(*a, "Image1");
    ASSERT_TRUE(a && a->isVisible()) << "the old page should still be on the screen";
    log.clear();
    // PageA has been released and its Unload has run, so the request passes to PageB. PageB's
    // Unload then shows a new PageA.
    a->close();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "PageB.Unload begins");
    EXPECT_NE(pages.reference("PageA"), nullptr) << "PageB's way on shows PageA again";
}

TEST_F(PageFlow, UnloadThatLeavesNoPageEndsTheProgramAfterItsHandlerReturns)
{
    // No events are processed between the request and the checks, so the end has to be reported
    // inside close() itself, and exactly once.
    Page &last = showAndWait("PageLast");
    log.clear();
    last.close();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(pages.loadedCount(), 0u);
    EXPECT_TRUE(pages.ended());
}

TEST_F(PageFlow, EndStopsAtOnceWithoutAnyUnload)
{
    Page &a = showAndWait("PageA");
    log.clear();
    click(a, "Image2");
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(a.isVisible()) << "ending unloads nothing";
    // Nothing runs after the end: no close request, no show, no unload.
    a.close();
    pages.show("PageB");
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(ends, 1);
}

TEST_F(PageFlow, UnloadOfAPageThatIsAlreadyUnloadingRunsItsHandlerOnce)
{
    Page &a = showAndWait("PageA");
    log.clear();
    // The reference stays valid through all three calls because the deletion is deferred. The
    // close request goes on to PageB and adds entries of its own, so the test counts PageA's
    // entries instead of comparing the whole log.
    pages.unload(a);
    pages.unload(a);
    a.close();
    EXPECT_EQ(std::count(log.begin(), log.end(), "PageA.Unload begins"), 1);
}

TEST_F(PageFlow, UnknownPageIsAnError) { EXPECT_THROW(pages.show("PageUnknown"), std::invalid_argument); }

} // namespace
