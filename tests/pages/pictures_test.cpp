// Every embedded picture in its stored format and exact pixel size, as its page expects it.
#include <QFile>
#include <QImageReader>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

struct Stored {
    const char *path;
    const char *format;
    int width, height;
};

class EmbeddedPicture : public testing::TestWithParam<Stored> {};

TEST_P(EmbeddedPicture, HasItsFormatAndSize)
{
    const Stored &expected = GetParam();
    QImageReader reader(expected.path);
    ASSERT_TRUE(reader.canRead()) << expected.path;
    EXPECT_EQ(reader.format(), expected.format);
    EXPECT_EQ(reader.size(), QSize(expected.width, expected.height));
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull());
    // A real drawing, not a flat fill: it uses many colours.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 50) << expected.path;

    if (QByteArray(expected.format) == "bmp") {
        QFile file(expected.path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray header = file.read(30);
        EXPECT_EQ(qFromLittleEndian<quint16>(header.constData() + 28), 24) << "24-bit colour";
    }
}

INSTANTIATE_TEST_SUITE_P(All, EmbeddedPicture,
                         testing::Values(Stored{":/pictures/title-picture.jpg", "jpeg", 1378, 995},
                                         Stored{":/pictures/check-picture.jpg", "jpeg", 193, 227},
                                         Stored{":/pictures/next-picture.jpg", "jpeg", 172, 224},
                                         Stored{":/pictures/fox-picture.jpg", "jpeg", 631, 488},
                                         Stored{":/pictures/cockerel-picture.jpg", "jpeg", 518, 411},
                                         Stored{":/pictures/fish-picture.jpg", "jpeg", 778, 423},
                                         Stored{":/pictures/cockerel-tail-picture.jpg", "jpeg", 385, 350},
                                         Stored{":/pictures/tuft-tail-picture.jpg", "jpeg", 131, 111},
                                         Stored{":/pictures/fox-tail-picture.jpg", "jpeg", 309, 349},
                                         Stored{":/pictures/thin-tail-picture.jpg", "jpeg", 384, 141},
                                         Stored{":/pictures/fish-tail-picture.jpg", "jpeg", 240, 186},
                                         Stored{":/pictures/about-background.bmp", "bmp", 827, 456},
                                         Stored{":/pictures/exit-picture.jpg", "jpeg", 239, 63},
                                         Stored{":/pictures/continue-picture.jpg", "jpeg", 239, 73},
                                         Stored{":/pictures/restart-picture.jpg", "jpeg", 239, 73},
                                         Stored{":/pictures/results-heading-picture.bmp", "bmp", 518, 71}));

struct IconImage {
    const char *path;
    int size;
    int colours;
};

class IconImageTest : public testing::TestWithParam<IconImage> {};

TEST_P(IconImageTest, HasItsSizeAndColourCount)
{
    const QImage image(GetParam().path);
    ASSERT_FALSE(image.isNull()) << GetParam().path;
    EXPECT_EQ(image.size(), QSize(GetParam().size, GetParam().size));
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    EXPECT_LE(colours.size(), GetParam().colours);
    EXPECT_GE(colours.size(), 2);
}

INSTANTIATE_TEST_SUITE_P(All, IconImageTest,
                         testing::Values(IconImage{":/icons/quiz-icon-32-2.png", 32, 2},
                                         IconImage{":/icons/quiz-icon-32-16.png", 32, 16},
                                         IconImage{":/icons/quiz-icon-16-16.png", 16, 16}));

} // namespace
