#pragma once
// A page: one full-screen window built from its layout record, with Load, Unload and Click
// handlers. Derived pages attach their Click handlers by control name when they are made.
#include "runtime/controls.h"
#include "runtime/layout.h"

#include <QWidget>
#include <functional>
#include <vector>

namespace runtime {

class PageRegistry;

class Page : public QWidget {
public:
    Page(PageRegistry &registry, const PageRecord &record);

    const char *pageName() const { return record_.name; }
    virtual void Load() {}
    virtual void Unload() {}

    // Brings the page into view over the whole screen and gives the keyboard to its first
    // enabled text box.
    void present();
    // Runs `then` once the page has painted its first frame and holds the keyboard, so that the
    // page it takes over from can go without leaving a frame with no page on the screen.
    void whenOnScreen(std::function<void()> then);

    // Controls by their layout names; a name the layout lacks is a programming error.
    Label &label(const char *name) const;
    TextBox &textBox(const char *name) const;
    Image &image(const char *name) const;

protected:
    PageRegistry &registry() const { return registry_; }
    void onClick(const char *control, std::function<void()> handler);

    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    // A close request from the window system is an unload, exactly like the page's own way on.
    void closeEvent(QCloseEvent *event) override;

private:
    template <typename Control>
    Control &control(const char *name, const char *kind) const;

    void handOverIfOnScreen();

    PageRegistry &registry_;
    const PageRecord &record_;
    const double scale_;
    std::vector<TextBox *> focusOrder_;
    bool painted_ = false;
    std::function<void()> onScreen_;
};

} // namespace runtime
