// Page tests run real widgets on the offscreen platform, on a screen large enough for every
// layout, with the quiz's fonts mapped as in the program.
#include "runtime/fonts.h"

#include <QApplication>
#include <QTemporaryFile>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    QTemporaryFile screens;
    screens.open();
    screens.write(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1280, "height": 1024,
                      "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    screens.flush();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens.fileName()).toLocal8Bit());
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    runtime::installFaceSubstitutions();
    return RUN_ALL_TESTS();
}
