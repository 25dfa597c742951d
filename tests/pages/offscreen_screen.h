#pragma once
// The offscreen platform with one screen at 96 dpi, by default 1280 × 1024, large enough for every
// layout. Call before the application is made; the file holds the screen and must outlive that.
#include <QSize>
#include <QTemporaryFile>
#include <QtGlobal>

inline void useOffscreenScreen(QTemporaryFile &screens, QSize size = {1280, 1024})
{
    screens.open();
    screens.write(QStringLiteral(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": %1, "height": %2,
                      "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                      .arg(size.width())
                      .arg(size.height())
                      .toUtf8());
    screens.flush();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens.fileName()).toLocal8Bit());
}
