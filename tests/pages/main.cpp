// Page tests run real widgets on the offscreen platform, on a screen large enough for every
// layout unless --screen=WIDTHxHEIGHT names another, with the quiz's fonts mapped as in the program.
#include "runtime/fonts.h"
#include "tests/pages/offscreen_screen.h"

#include <QApplication>
#include <QTemporaryFile>
#include <cstdio>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    QSize screen(1280, 1024);
    for (int i = 1; i < argc; ++i) {
        int width = 0, height = 0;
        if (std::sscanf(argv[i], "--screen=%dx%d", &width, &height) == 2)
            screen = QSize(width, height);
    }
    QTemporaryFile screens;
    useOffscreenScreen(screens, screen);
    quietOffscreenNoise();
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    runtime::installFaceSubstitutions();
    return RUN_ALL_TESTS();
}
