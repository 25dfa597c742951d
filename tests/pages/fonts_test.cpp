// Every face the layouts name resolves to an installed face that draws Cyrillic.
#include "runtime/fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QList>
#include <gtest/gtest.h>

#include <string_view>

namespace {

// Pairs the face a layout asks for with the family that must really be used for it. The test needs
// the substitutions main() installs before the tests run.
struct Mapping {
    const char *layoutFace;
    const char *installedFace;
};

class FaceMapping : public testing::TestWithParam<Mapping> {};

TEST_P(FaceMapping, ResolvesToAnInstalledFaceWithCyrillic)
{
    // QFont keeps the family it was asked for; QFontInfo tells which one was matched. Comparing
    // font.family() would not show a failed substitution.
    const QFont font = runtime::toQFont({GetParam().layoutFace, 12, runtime::Bold});
    const QFontInfo resolved(font);
    EXPECT_EQ(resolved.family(), GetParam().installedFace);
    EXPECT_TRUE(QFontDatabase::writingSystems(resolved.family()).contains(QFontDatabase::Cyrillic));
    const QFontMetrics metrics(font);
    for (const char32_t letter : std::u32string_view(U"ЖжЁёЩщЪъЫы№")) {
        EXPECT_TRUE(metrics.inFontUcs4(letter))
            << GetParam().layoutFace << " lacks U+" << std::hex << static_cast<unsigned>(letter);
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, FaceMapping,
                         testing::Values(Mapping{"MS Sans Serif", "Liberation Sans"},
                                         Mapping{"Courier New", "Liberation Mono"},
                                         Mapping{"Comic Sans MS", "Andika"}));

TEST(FontSizes, PointsBecomeWholePixelsAtNinetySixDotsPerInch)
{
    // Pixels are points × 96 / 72: 9.75 gives 13, 13.5 gives 18 and 48 gives 64. These sizes come
    // out whole, so the test says nothing about rounding.
    EXPECT_EQ(runtime::toQFont({"MS Sans Serif", 9.75}).pixelSize(), 13);
    EXPECT_EQ(runtime::toQFont({"MS Sans Serif", 13.5}).pixelSize(), 18);
    EXPECT_EQ(runtime::toQFont({"MS Sans Serif", 48}).pixelSize(), 64);
}

} // namespace
