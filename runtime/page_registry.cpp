/*
 * Creates pages on demand, tracks them by name and retires them without a gap on the screen.
 * show() gets the page from instance(), presents it and records it in lastShown_; unload() runs
 * the Unload handler, then reads lastShown_ to see whether a page followed and, if so, delays the
 * old window's removal. Once ended_ is set, show() and unload() do nothing.
 */
#include "runtime/page_registry.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace runtime {

// Long enough for a window manager to hand the keyboard over, short enough that a page that never
// gets it still replaces the old one at once to the eye.
constexpr std::chrono::milliseconds handOverWait(300);

PageRegistry::PageRegistry(std::function<void()> endProgram)
    : endProgram_(endProgram ? std::move(endProgram) : [] { QCoreApplication::exit(0); })
{
}

PageRegistry::~PageRegistry()
{
    // The program is over: windows go without their Unload handlers.
    ended_ = true;
    for (const QPointer<Page> &page : loaded_)
        delete page.data();
    for (const QPointer<Page> &page : retired_)
        delete page.data();
}

void PageRegistry::add(std::string name, Factory factory) { factories_[std::move(name)] = std::move(factory); }

Page *PageRegistry::reference(std::string_view name) const
{
    const auto found = references_.find(name);
    return found == references_.end() ? nullptr : found->second;
}

Page &PageRegistry::instance(std::string_view name)
{
    if (Page *existing = reference(name))
        return *existing;
    const auto factory = factories_.find(name);
    if (factory == factories_.end())
        throw std::invalid_argument("no page named " + std::string(name));
    Page *page = factory->second(*this).release();
    // Registered before Load() runs, so a handler that asks for this name gets this page and not a
    // second one.
    references_[factory->first] = page;
    loaded_.emplace_back(page);
    page->Load();
    return *page;
}

void PageRegistry::show(std::string_view name)
{
    if (ended_)
        return;
    Page &page = instance(name);
    page.present();
    lastShown_ = &page;
    if (shown_)
        shown_(page);
}

void PageRegistry::release(const Page &page)
{
    const auto found = references_.find(page.pageName());
    // The name may already belong to a newer instance, whose reference must stay.
    if (found != references_.end() && found->second == &page)
        references_.erase(found);
}

void PageRegistry::unload(Page &page)
{
    const bool loaded = std::ranges::any_of(loaded_, [&](const QPointer<Page> &p) { return p == &page; });
    // The unloading_ test keeps a handler that unloads its own page from being entered again.
    if (ended_ || !loaded || std::ranges::find(unloading_, &page) != unloading_.end())
        return;
    unloading_.push_back(&page);
    // Cleared so that afterwards it can name only a page shown while the handler ran.
    lastShown_ = nullptr;
    page.Unload();
    std::erase(unloading_, &page);
    // A page that kept its reference would leave it dangling once the window goes.
    release(page);
    std::erase_if(loaded_, [&](const QPointer<Page> &p) { return p == &page || p.isNull(); });
    std::erase_if(retired_, [](const QPointer<Page> &p) { return p.isNull(); });
    retired_.emplace_back(&page);

    const QPointer<Page> old = &page;
    // Up to three triggers call this: the next page being on screen, its destruction and the
    // timeout. The visibility test lets the first one act and turns the others into no-ops.
    const auto goes = [old] {
        if (old && old->isVisible()) {
            old->hide();
            old->deleteLater();
        }
    };
    const QPointer<Page> next = lastShown_;
    if (next && next != &page && next->isVisible()) {
        next->whenOnScreen(goes);
        QObject::connect(next, &QObject::destroyed, &page, goes);
        QTimer::singleShot(handOverWait, &page, goes);
    } else {
        goes();
    }
    // A page the handler loaded counts here even if it was not shown, and keeps the program
    // running.
    if (loadedCount() == 0)
        end();
}

void PageRegistry::closeRequested(Page &page)
{
    const bool leaving = std::ranges::any_of(retired_, [&](const QPointer<Page> &p) { return p == &page; });
    const bool shownLoaded =
        lastShown_ && std::ranges::any_of(loaded_, [&](const QPointer<Page> &p) { return p == lastShown_; });
    // With A retired and B shown and still loaded, a close sent to A unloads B. If B is no longer
    // loaded, unload(A) returns at once, since A has left loaded_.
    unload(leaving && shownLoaded ? *lastShown_ : page);
}

void PageRegistry::end()
{
    if (ended_)
        return;
    ended_ = true;
    endProgram_();
}

std::size_t PageRegistry::loadedCount() const
{
    return static_cast<std::size_t>(
        std::ranges::count_if(loaded_, [](const QPointer<Page> &p) { return !p.isNull(); }));
}

} // namespace runtime
