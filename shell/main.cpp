/*
 * Sets up the Qt application object, registers the quiz pages and shows Form1, then runs the event
 * loop until something asks the program to quit.
 */
#include "runtime/fonts.h"
#include "runtime/page_registry.h"
#include "shell/shell_pages.h"
#include "shell/window_icon.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("zorniks-quiz");
    QApplication::setApplicationDisplayName("Зорникс");
    QApplication::setApplicationVersion("1.00");
    QApplication::setDesktopFileName("ru.zorniks.Quiz");
    QApplication::setWindowIcon(quizIcon());
    // The pages decide when the program ends, not the last window closing.
    QApplication::setQuitOnLastWindowClosed(false);
    runtime::installFaceSubstitutions();

    // Declared after app, so it is destroyed first, while the application object still exists.
    runtime::PageRegistry pages;
    addQuizPages(pages);
    pages.show("Form1");
    return QApplication::exec();
}
