// Page tests run real widgets on the offscreen platform, on a screen large enough for every
// layout, with the quiz's fonts mapped as in the program.
#include "runtime/fonts.h"
#include "tests/pages/offscreen_screen.h"

#include <QApplication>
#include <QTemporaryFile>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    QTemporaryFile screens;
    useOffscreenScreen(screens);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    runtime::installFaceSubstitutions();
    return RUN_ALL_TESTS();
}
