#pragma once
// The offscreen platform with one screen at 96 dpi, by default 1280 × 1024, large enough for every
// layout. Call before the application is made; the file holds the screen and must outlive that.
#include <QSize>
#include <QString>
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

// The offscreen platform cannot raise a window and says so on every show; X servers can. Random
// text names scripts no installed face shapes, and Qt says so for each. In a long run that noise
// would bury the rest.
inline void quietOffscreenNoise()
{
    static QtMessageHandler next = nullptr;
    next = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
        if (!message.contains("does not support raise()") && !message.contains("OpenType support missing"))
            next(type, context, message);
    });
}
