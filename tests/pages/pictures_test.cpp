// Every embedded picture in its stored format and exact pixel size, as its page expects it.
#include "app/quiz_pages.h"
#include "assets/pictures.h"
#include "runtime/pictures.h"

#include <QFile>
#include <QImageReader>
#include <QtEndian>
#include <algorithm>
#include <gtest/gtest.h>
#include <string_view>
#include <vector>

namespace {

// The format a picture is stored in, from its name.
QByteArray formatOf(const char *path) { return QByteArray(path).endsWith(".bmp") ? "bmp" : "jpeg"; }

// One test instance per row of the manifest, so a row added there is checked without a change
// here.
class EmbeddedPicture : public testing::TestWithParam<pictures::Manifest> {};

TEST_P(EmbeddedPicture, HasItsFormatAndSize)
{
    const pictures::Manifest &expected = GetParam();
    // The reader tells the format and size before the picture is decoded, so a wrong header and a
    // failed decode show up as separate failures.
    QImageReader reader(expected.path);
    ASSERT_TRUE(reader.canRead()) << expected.path;
    EXPECT_EQ(reader.format(), formatOf(expected.path));
    EXPECT_EQ(reader.size(), QSize(expected.width, expected.height));
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull());
    // A real drawing, not a flat fill: it uses many colours (a small icon, a few).
    QSet<QRgb> colours;
    int sampled = 0;
    // Small pictures are read pixel by pixel, larger ones at every third pixel in both directions.
    // A 32 by 32 icon gives 1024 samples and needs more than 32 colours; a 300 by 200 picture
    // gives 100 * 67 = 6700 samples, and the limit stops at 50.
    const int step = image.width() * image.height() < 4096 ? 1 : 3;
    for (int y = 0; y < image.height(); y += step)
        for (int x = 0; x < image.width(); x += step, ++sampled)
            colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), std::min(50, sampled / 32)) << expected.path;

    if (formatOf(expected.path) == "bmp") {
        QFile file(expected.path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The stored depth is read from the file because the decoded image may use another pixel
        // format. In a BMP it is a little-endian 16-bit field at offset 28, so 30 bytes reach just
        // past it.
        const QByteArray header = file.read(30);
        EXPECT_EQ(qFromLittleEndian<quint16>(header.constData() + 28), 24) << "24-bit colour";
    }
}

INSTANTIATE_TEST_SUITE_P(All, EmbeddedPicture, testing::ValuesIn(pictures::manifest));

// Every picture a page shows is one of the embedded pictures and decodes at its listed size.
TEST(PagePictures, EveryPageShowsOnlyListedPicturesThatDecode)
{
    const auto listed = [](const char *path) {
        // The comparison is by text: the page tables and the manifest may hold the same path at
        // different addresses.
        return std::ranges::find_if(pictures::manifest,
                                    [&](const pictures::Manifest &m) { return std::string_view(m.path) == path; });
    };
    for (const runtime::PageRecord *page : quizLayouts()) {
        std::vector<const char *> shown;
        // A page without a background picture has a null here, and only rows of kind Image carry a
        // picture path as their content.
        if (page->picture)
            shown.push_back(page->picture);
        for (const runtime::ControlRecord &row : page->controls)
            if (row.kind == runtime::ControlKind::Image)
                shown.push_back(row.content);
        for (const char *path : shown) {
            const auto entry = listed(path);
            // ASSERT leaves the test when the path is not listed, before the entry is dereferenced
            // below.
            ASSERT_NE(entry, std::end(pictures::manifest)) << page->name << " shows " << path;
            EXPECT_EQ(runtime::picture(path).size(), QSize(entry->width, entry->height)) << page->name << " " << path;
        }
    }
}

// `colours` is the most the icon may use, not an exact count.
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
    // At least two colours are needed, so an icon that decodes to a blank square fails.
    EXPECT_GE(colours.size(), 2);
}

INSTANTIATE_TEST_SUITE_P(All, IconImageTest,
                         testing::Values(IconImage{":/icons/quiz-icon-32-2.png", 32, 2},
                                         IconImage{":/icons/quiz-icon-32-16.png", 32, 16},
                                         IconImage{":/icons/quiz-icon-16-16.png", 16, 16}));

} // namespace
