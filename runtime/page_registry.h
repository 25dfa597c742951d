#pragma once
// One global instance per page name: created on first use, released by the page's own Unload
// handler, and alive until its unload has finished. The program ends when an unload finishes with
// no page left, or at once on end().
#include "runtime/page.h"

#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

class PageRegistry;

// A page as a program knows it: its layout, which also names it, and how to make it. Constant
// data, so that a list of pages can be read at any time.
struct PageDefinition {
    const PageRecord &layout;
    std::unique_ptr<Page> (*make)(PageRegistry &);
};

class PageRegistry {
public:
    using Factory = std::function<std::unique_ptr<Page>(PageRegistry &)>;

    // endProgram stops the program; by default it leaves the application's event loop.
    explicit PageRegistry(std::function<void()> endProgram = {});
    ~PageRegistry();
    PageRegistry(const PageRegistry &) = delete;
    PageRegistry &operator=(const PageRegistry &) = delete;

    void add(std::string name, Factory factory);
    void add(const PageDefinition &page) { add(page.layout.name, page.make); }

    // The page's global instance: a fresh, loaded one when the reference is empty.
    Page &instance(std::string_view name);
    // The reference as it stands, null when empty.
    Page *reference(std::string_view name) const;

    // Loads the page where needed and brings it into view; returns at once.
    void show(std::string_view name);
    // Called with every page brought into view from now on.
    void onShow(std::function<void(const Page &)> shown) { shown_ = std::move(shown); }
    // Empties the page's global reference; the instance lives on until its unload has finished.
    void release(const Page &page);
    // Runs the page's Unload handler inside the call, then the window goes: at once when no page
    // followed, else once the following page is on the screen and holds the keyboard, or after a
    // short wait for a window system that never says so. Ends the program when no page is left.
    void unload(Page &page);
    // A close request from the window system: an unload of the page. One that reaches a page on
    // its way out (the window manager may still have counted it as the one with the keyboard when
    // the child pressed the keys) is meant for the page that took over.
    void closeRequested(Page &page);
    // Stops the program at once; no Unload handler runs.
    void end();

    bool ended() const { return ended_; }
    std::size_t loadedCount() const;

private:
    std::function<void()> endProgram_;
    std::function<void(const Page &)> shown_;
    QPointer<Page> lastShown_;
    std::map<std::string, Factory, std::less<>> factories_;
    std::map<std::string, Page *, std::less<>> references_;
    std::vector<QPointer<Page>> loaded_;
    std::vector<Page *> unloading_;
    std::vector<QPointer<Page>> retired_; // unloaded, waiting for their deferred deletion
    bool ended_ = false;
};

} // namespace runtime
