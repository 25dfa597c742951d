#pragma once
// The offscreen platform with one 1280 × 1024 screen at 96 dpi, large enough for every layout.
// Call before the application is made; the file holds the screen and must outlive that.
#include <QTemporaryFile>
#include <QtGlobal>

inline void useOffscreenScreen(QTemporaryFile &screens)
{
    screens.open();
    screens.write(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1280, "height": 1024,
                      "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    screens.flush();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens.fileName()).toLocal8Bit());
}
