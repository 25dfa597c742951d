// Renders one vector picture source to the stored format and exact pixel size the quiz embeds.
// Usage: render_picture SOURCE.svg OUTPUT WIDTH HEIGHT [COLOURS]
// OUTPUT's suffix picks the format: .jpg (JPEG), .bmp (24-bit BMP) or .png; COLOURS (2 or 16)
// reduces a PNG to that many colours, each pixel to its nearest, as the small icon images need.
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

namespace {

QList<QRgb> paletteOf(int colours)
{
    if (colours == 2)
        return {qRgb(0, 0, 0), qRgb(255, 255, 255)};
    // Sixteen colours chosen for a pink cartoon face: greys, pinks, blues, reds and a few others.
    return {qRgb(0, 0, 0),       qRgb(255, 255, 255), qRgb(128, 128, 128), qRgb(200, 200, 200),
            qRgb(255, 214, 222), qRgb(246, 168, 186), qRgb(214, 110, 140), qRgb(150, 60, 80),
            qRgb(0, 0, 128),     qRgb(60, 110, 220),  qRgb(170, 200, 255), qRgb(220, 30, 30),
            qRgb(128, 0, 0),     qRgb(140, 90, 40),   qRgb(255, 220, 0),   qRgb(40, 160, 60)};
}

int fail(const char *what, const char *name)
{
    std::fprintf(stderr, "render_picture: %s: %s\n", what, name);
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 5 && argc != 6)
        return fail("usage", "render_picture SOURCE.svg OUTPUT WIDTH HEIGHT [COLOURS]");
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);
    const int width = std::atoi(argv[3]);
    const int height = std::atoi(argv[4]);
    const int colours = argc == 6 ? std::atoi(argv[5]) : 0;
    if (width <= 0 || height <= 0)
        return fail("bad size", argv[3]);

    QSvgRenderer renderer(source);
    if (!renderer.isValid())
        return fail("cannot read", argv[1]);

    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        renderer.render(&painter, QRectF(0, 0, width, height));
    }

    bool saved = false;
    if (output.endsWith(".jpg")) {
        saved = image.save(output, "JPEG", 92);
    } else if (output.endsWith(".bmp")) {
        saved = image.convertToFormat(QImage::Format_RGB888).save(output, "BMP");
    } else if (output.endsWith(".png")) {
        if (colours == 2 || colours == 16)
            image = image.convertToFormat(QImage::Format_Indexed8, paletteOf(colours), Qt::ThresholdDither);
        saved = image.save(output, "PNG");
    } else {
        return fail("unknown output format", argv[2]);
    }
    return saved ? 0 : fail("cannot write", argv[2]);
}
