#include "app/quiz_pages.h"
#include "app/window_icon.h"
#include "runtime/fonts.h"
#include "runtime/page_registry.h"
#include "runtime/pictures.h"

#include <QApplication>
#include <QTimer>
#include <chrono>
#include <malloc.h>

int main(int argc, char **argv)
{
    // Decoded pictures come and go with the pages a child can reach. A fixed threshold keeps
    // their buffers in mappings of their own, which go back to the system when a picture is let
    // go; glibc would otherwise raise it after the first and keep the freed buffers in its heap.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    QApplication app(argc, argv);
    QApplication::setApplicationName("zorniks-quiz");
    QApplication::setApplicationDisplayName("Зорникс");
    QApplication::setApplicationVersion("1.00");
    QApplication::setDesktopFileName("ru.zorniks.Quiz");
    // The pages decide when the program ends, not the last window closing.
    QApplication::setQuitOnLastWindowClosed(false);
    runtime::installFaceSubstitutions();
    int status = 0;
    {
        runtime::PageRegistry pages;
        addQuizPages(pages);
        pages.show("Form1");
        // Once the title page is up, the pages it leads to are made ready before a child can
        // click on to them; before that they would only slow the title page down. From then on
        // each page shown makes ready the pages it leads to.
        QTimer::singleShot(std::chrono::milliseconds(250), &app, [&pages] {
            // Loading the icon's images takes longer than the title page does; no window
            // manager needs the icon before the first page is up.
            QApplication::setWindowIcon(quizIcon());
            for (const runtime::PageRecord *layout : quizLayouts())
                if (const runtime::Page *shown = pages.reference(layout->name); shown && shown->isVisible())
                    prepareAround(layout->name);
            pages.onShow([](const runtime::Page &page) { prepareAround(page.pageName()); });
        });
        status = QApplication::exec();
    }
    runtime::cancelPreparation();
    return status;
}
