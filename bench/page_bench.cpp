// What a click costs a child: showing a page up to its first complete paint, the two clicks that
// do work on the page itself (task 1's check and the results), and a huge paste into an answer box
// with the click and keystrokes after it. Runs on the offscreen platform, so the numbers are Qt's
// and ours, not the X server's.
#include "app/quiz_pages.h"
#include "attempt/module1.h"
#include "runtime/fonts.h"
#include "runtime/page_registry.h"
#include "runtime/pictures.h"
#include "tests/pages/offscreen_screen.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPixmap>
#include <QTemporaryFile>
#include <QTest>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <memory>
#include <random>
#include <string>
#include <string_view>

namespace {

// A registry of every page whose end does nothing, so that no benchmark can stop the program.
std::unique_ptr<runtime::PageRegistry> makeRegistry()
{
    auto registry = std::make_unique<runtime::PageRegistry>([] {});
    addQuizPages(*registry);
    return registry;
}

// Destroying the registry takes its pages down without their Unload handlers, which would show
// the next page. The deferred deletions are delivered so that no page outlives its iteration.
void discard(std::unique_ptr<runtime::PageRegistry> &registry)
{
    registry.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

runtime::Page &shown(runtime::PageRegistry &registry, const char *name)
{
    registry.show(name);
    return *registry.reference(name);
}

// The page's own click path: a press and release on its window, hit-tested by Qt.
void click(runtime::Page &page, const char *control)
{
    const QPoint centre = page.findChild<QWidget *>(control)->geometry().center();
    QTest::mouseClick(page.windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
}

// The changed controls repainted, as the child sees them.
void repaint() { QCoreApplication::processEvents(); }

// A page that leads to this one, for the preparation a child's way to it would make; none for
// the title page, which nothing leads to.
const char *predecessorOf(std::string_view name)
{
    for (const runtime::PageRecord *layout : quizLayouts())
        for (const runtime::PageRecord *next : reachableFrom(layout->name))
            if (name == next->name)
                return layout->name;
    return nullptr;
}

// grab() lays out and paints every control and picture of the page. Cold, no picture is decoded
// before the show; prepared, the page a child comes from has made it ready; warm, every picture
// is already decoded and only the widgets are new.
enum class Start { Cold, Prepared, Warm };

void showAndPaint(benchmark::State &state, const char *name, Start start)
{
    for (auto _ : state) {
        state.PauseTiming();
        if (start != Start::Warm)
            runtime::keepPictures({});
        if (start == Start::Prepared) {
            prepareAround(predecessorOf(name));
            runtime::waitForPreparation();
            QCoreApplication::processEvents();
        }
        auto registry = makeRegistry();
        state.ResumeTiming();
        QPixmap painted = shown(*registry, name).grab();
        benchmark::DoNotOptimize(painted);
        state.PauseTiming();
        discard(registry);
        state.ResumeTiming();
    }
}

void task1Check(benchmark::State &state)
{
    auto registry = makeRegistry();
    runtime::Page &page = shown(*registry, "Form2");
    page.grab();
    for (auto _ : state) {
        state.PauseTiming();
        module1::TotalScore = 0;
        page.image("Image10").setEnabled(true);
        repaint();
        state.ResumeTiming();

        page.textBox("Text2").setText("3");
        page.textBox("Text3").setText("1");
        page.textBox("Text4").setText("5");
        click(page, "Image10");
        repaint();
    }
    if (module1::TotalScore != 15)
        state.SkipWithError("the check did not score the right answers");
    discard(registry);
}

void resultsClick(benchmark::State &state)
{
    auto registry = makeRegistry();
    runtime::Page &page = shown(*registry, "Form8");
    page.grab();
    module1::TotalScore = 15;
    for (auto _ : state) {
        state.PauseTiming();
        // Back to the page as it first appears: the grade and the pictures still hidden.
        page.textBox("Text1").clear();
        page.image("Image1").setVisible(false);
        page.label("Label3").setVisible(false);
        page.label("Label4").setVisible(false);
        repaint();
        state.ResumeTiming();

        click(page, "Label11");
        repaint();
    }
    if (!page.label("Label4").isVisible())
        state.SkipWithError("the results click showed nothing");
    discard(registry);
}

// Random bytes as text, as a stray paste of a binary file arrives: mostly replacement characters,
// with controls and letters of many scripts between.
QString randomText(qsizetype bytes)
{
    std::mt19937 random(1);
    QByteArray data(bytes, Qt::Uninitialized);
    for (char &byte : data)
        byte = static_cast<char>(random());
    return QString::fromUtf8(data);
}

// Ctrl+V into task 1's first box, which holds the keyboard when the page shows.
struct BigPaste {
    explicit BigPaste(const QString &text)
        : registry(makeRegistry())
        , page(shown(*registry, "Form2"))
        , box(page.textBox("Text2"))
    {
        page.grab();
        QGuiApplication::clipboard()->setText(text);
    }
    ~BigPaste() { discard(registry); }

    void paste()
    {
        QTest::keyClick(page.windowHandle(), Qt::Key_V, Qt::ControlModifier);
        repaint();
    }

    std::unique_ptr<runtime::PageRegistry> registry;
    runtime::Page &page;
    runtime::TextBox &box;
};

void bigPaste(benchmark::State &state, const QString &text)
{
    BigPaste big(text);
    for (auto _ : state) {
        state.PauseTiming();
        big.box.clear();
        repaint();
        state.ResumeTiming();
        big.paste();
    }
    state.counters["length"] = static_cast<double>(big.box.text().size());
}

void clickAfterBigPaste(benchmark::State &state, const QString &text)
{
    BigPaste big(text);
    big.paste();
    for (auto _ : state) {
        state.PauseTiming();
        QTest::keyClick(big.page.windowHandle(), Qt::Key_End);
        repaint();
        state.ResumeTiming();
        // The cursor moves from the end to the middle of the box.
        click(big.page, "Text2");
        repaint();
    }
}

// Two keystrokes an iteration, so that the text keeps its length: a digit typed and taken back.
void keysAfterBigPaste(benchmark::State &state, const QString &text)
{
    BigPaste big(text);
    big.paste();
    for (auto _ : state) {
        QTest::keyClick(big.page.windowHandle(), Qt::Key_Backspace);
        repaint();
        QTest::keyClick(big.page.windowHandle(), '7');
        repaint();
    }
}

void registerBenchmarks(bool prepared)
{
    for (const runtime::PageRecord *layout : quizLayouts()) {
        const std::string name = layout->name;
        benchmark::RegisterBenchmark(("firstShowAndPaint/" + name).c_str(), showAndPaint, layout->name, Start::Cold)
            ->Iterations(5)
            ->Unit(benchmark::kMillisecond);
        if (prepared && predecessorOf(layout->name))
            benchmark::RegisterBenchmark(("preparedShowAndPaint/" + name).c_str(), showAndPaint, layout->name,
                                         Start::Prepared)
                ->Iterations(5)
                ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("showAndPaint/" + name).c_str(), showAndPaint, layout->name, Start::Warm)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("task1Check", task1Check)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("resultsClick", resultsClick)->Unit(benchmark::kMicrosecond);
    const QString random = randomText(1 << 20);
    const QString digits(16 << 20, QLatin1Char('7'));
    for (const auto &[name, text] : {std::pair{"random1MiB", random}, std::pair{"digits16MiB", digits}}) {
        benchmark::RegisterBenchmark((std::string("bigPaste/") + name).c_str(), bigPaste, text)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("clickAfterBigPaste/") + name).c_str(), clickAfterBigPaste, text)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("keysAfterBigPaste/") + name).c_str(), keysAfterBigPaste, text)
            ->Unit(benchmark::kMillisecond);
    }
}

// Fonts are loaded once per program; a first paint of any text pays for it, not one page.
void loadFonts()
{
    QLabel warm("Зорникс");
    warm.grab();
}

} // namespace

// page_bench [--prepared] [benchmark options]
int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    const bool prepared = argc > 1 && std::string_view(argv[1]) == "--prepared";
    QTemporaryFile screens;
    useOffscreenScreen(screens);
    quietOffscreenNoise();
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    runtime::installFaceSubstitutions();
    loadFonts();

    registerBenchmarks(prepared);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
