// Which coordinates and painters the pixel-exact fast paths may take.
#include "platform/draw/whole_pixels.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cmath>
#include <limits>

namespace platform {

namespace {

// value is a coordinate in pixels, and whole is whether IsWholePixel is expected to accept it.
struct CoordinateCase {
    const char* name;
    double value;
    bool whole;
};

void PrintTo(const CoordinateCase& c, std::ostream* os) {
    *os << c.name;
}

class WholePixelTest : public testing::TestWithParam<CoordinateCase> {};

TEST_P(WholePixelTest, TellsWholeIntCoordinatesFromTheRest) {
    EXPECT_EQ(IsWholePixel(GetParam().value), GetParam().whole);
}

// Accepted values are whole numbers strictly inside ±2^30: (1 << 30) − 1 = 1073741823 passes,
// while 1 << 30 and −(1 << 30) fail. Fractions such as 11.999999, values beyond int, infinity and
// NaN fail as well.
INSTANTIATE_TEST_SUITE_P(
    Coordinates, WholePixelTest,
    testing::Values(CoordinateCase{"Zero", 0, true}, CoordinateCase{"Positive", 860, true},
                    CoordinateCase{"Negative", -50, true}, CoordinateCase{"Half", 0.5, false},
                    CoordinateCase{"JustBelowWhole", 11.999999, false},
                    CoordinateCase{"NegativeFraction", -0.25, false},
                    CoordinateCase{"LargestKept", (1 << 30) - 1, true},
                    CoordinateCase{"TooLarge", 1 << 30, false},
                    CoordinateCase{"TooSmall", -(1 << 30), false},
                    CoordinateCase{"BeyondInt", 1e12, false},
                    CoordinateCase{"Infinite", std::numeric_limits<double>::infinity(), false},
                    CoordinateCase{"NotANumber", std::nan(""), false}),
    [](const auto& info) { return std::string(info.param.name); });

// A raster picture at a pixel ratio of 1 qualifies while its origin moves by
// whole pixels only.
TEST(PaintsOnWholePixels, TakesOnlyRasterPicturesMovedByWholePixels) {
    QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    EXPECT_TRUE(PaintsOnWholePixels(painter));
    // A whole-pixel translation keeps qualifying. Adding 0.5 makes the origin fractional, and
    // after resetTransform a scale by 2 is refused too.
    painter.translate(3, -4);
    EXPECT_TRUE(PaintsOnWholePixels(painter));
    painter.translate(0.5, 0);
    EXPECT_FALSE(PaintsOnWholePixels(painter));
    painter.resetTransform();
    painter.scale(2, 2);
    EXPECT_FALSE(PaintsOnWholePixels(painter));
}

TEST(PaintsOnWholePixels, RefusesAHighResolutionPictureAndAPdfPage) {
    QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
    // A device pixel ratio of 2 is refused even with an identity transform.
    image.setDevicePixelRatio(2);
    QPainter onImage(&image);
    EXPECT_FALSE(PaintsOnWholePixels(onImage));

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // folder is declared first, so the writer and painter are destroyed before the folder is
    // removed.
    QPdfWriter pdf(folder.filePath("page.pdf"));
    QPainter onPage(&pdf);
    // A PDF page is refused even though nothing has been translated or scaled.
    EXPECT_FALSE(PaintsOnWholePixels(onPage));
}

}  // namespace

}  // namespace platform
