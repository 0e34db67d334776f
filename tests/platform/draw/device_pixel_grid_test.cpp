// Whole device pixels for lines and ovals drawn in units, at any pixel ratio.
#include "platform/draw/device_pixel_grid.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <optional>

#include "support/platform/draw/test_images.h"

namespace platform {

namespace {

// A white picture at the pixel ratio, `units` wide and high.
QImage ScaledImage(int units, double ratio) {
    QImage image = WhiteImage(static_cast<int>(std::ceil(units * ratio)),
                              static_cast<int>(std::ceil(units * ratio)));
    image.setDevicePixelRatio(ratio);
    return image;
}

TEST(DevicePixelGrid, IsOnlyForAliasedRasterPaintersThatScaleAndMove) {
    QImage image = ScaledImage(40, 1.5);
    QPainter painter(&image);
    painter.translate(3.25, 7);
    EXPECT_TRUE(DevicePixelGrid::Of(painter).has_value());
    painter.setRenderHint(QPainter::Antialiasing);
    EXPECT_FALSE(DevicePixelGrid::Of(painter).has_value());
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.rotate(30);
    EXPECT_FALSE(DevicePixelGrid::Of(painter).has_value());
    painter.resetTransform();
    painter.scale(-1, 1);
    EXPECT_FALSE(DevicePixelGrid::Of(painter).has_value());
    painter.end();

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QPdfWriter pdf(folder.filePath("page.pdf"));
    QPainter onPage(&pdf);
    EXPECT_FALSE(DevicePixelGrid::Of(onPage).has_value());
}

// The thickness of a line across one unit, in device pixels.
int Thickness(double ratio, const QPen& pen) {
    QImage image = ScaledImage(20, ratio);
    QPainter painter(&image);
    painter.setPen(pen);
    const std::optional<DevicePixelGrid> grid = DevicePixelGrid::Of(painter);
    return grid ? grid->LinePixels(QRect(QPoint(5, 10), QPoint(15, 10))).height() : 0;
}

TEST(DevicePixelGrid, MakesLinesThePensWidthInPixelsRounded) {
    const struct {
        double ratio;
        int thickness;
    } cases[] = {{1, 1}, {1.25, 1}, {1.4, 1}, {1.5, 2}, {1.75, 2}, {2, 2}, {2.5, 3}, {3, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(Thickness(c.ratio, QPen(Qt::black)), c.thickness) << "ratio " << c.ratio;
        // A cosmetic pen is one pixel wide at any ratio.
        EXPECT_EQ(Thickness(c.ratio, QPen(Qt::black, 0)), 1) << "ratio " << c.ratio;
    }
    EXPECT_EQ(Thickness(2, QPen(Qt::black, 0.5)), 1);
}

// The rectangle that spans a line's two ends.
QRect Spanning(const QLine& line) {
    return QRect(QPoint(std::min(line.x1(), line.x2()), std::min(line.y1(), line.y2())),
                 QPoint(std::max(line.x1(), line.x2()), std::max(line.y1(), line.y2())));
}

// At whole ratios the lines cover exactly the pixels of the painter's own
// square-capped pen, wherever the origin lies.
TEST(DevicePixelGrid, PutsLinesWhereThePainterDrawsThemAtWholeRatios) {
    const QLine lines[] = {{5, 10, 15, 10}, {8, 0, 8, 7}, {-4, 9, 30, 9}, {20, 30, 20, -2}};
    for (const double ratio : {1.0, 2.0, 3.0}) {
        for (const QPointF origin : {QPointF(0, 0), QPointF(7, 4), QPointF(-3, 11)}) {
            for (const QLine& line : lines) {
                QImage drawn = ScaledImage(50, ratio);
                {
                    QPainter painter(&drawn);
                    painter.translate(origin);
                    painter.drawLine(line);
                }
                QImage filled = ScaledImage(50, ratio);
                {
                    QPainter painter(&filled);
                    painter.translate(origin);
                    const std::optional<DevicePixelGrid> grid = DevicePixelGrid::Of(painter);
                    ASSERT_TRUE(grid);
                    const DrawingInDevicePixels inPixels(painter, *grid);
                    painter.fillRect(grid->LinePixels(Spanning(line)), Qt::black);
                }
                EXPECT_GT(CountPixels(drawn, Qt::black), 0);
                EXPECT_TRUE(filled == drawn) << "ratio " << ratio << " origin " << origin.x() << ","
                                             << origin.y() << " line " << line.x1() << ","
                                             << line.y1() << " " << line.x2() << "," << line.y2();
            }
        }
    }
}

struct FractionalCase {
    double ratio;
    double offset;
};

// At any ratio a line lies on the pixels nearest it, and a line ending on
// another covers that one's pixels, so walls meet without a gap; near the
// origin and far from it alike.
TEST(DevicePixelGrid, PutsLinesOnTheNearestPixelsAndJoinsThemAtAnyRatio) {
    const FractionalCase cases[] = {{1.25, 0},    {1.25, 3.75}, {1.5, 0},       {1.5, 4.5},
                                    {1.75, 1.75}, {2.5, 1.25},  {4.0 / 3, 0.5}, {1.1, 0.3}};
    for (const FractionalCase& c : cases) {
        for (const int first : {0, (1 << 20) - 30}) {
            QImage image = ScaledImage(10, c.ratio);
            QPainter painter(&image);
            painter.setWorldTransform(QTransform::fromTranslate(c.offset / c.ratio - first, 0));
            const std::optional<DevicePixelGrid> grid = DevicePixelGrid::Of(painter);
            ASSERT_TRUE(grid);
            const int thickness = std::max(1, static_cast<int>(std::lround(c.ratio)));
            for (int unit = first; unit < first + 60; ++unit) {
                const QRect across = grid->LinePixels(QRect(QPoint(unit, 2), QPoint(unit, 9)));
                const double place = (unit - first) * c.ratio + c.offset;
                ASSERT_EQ(across.width(), thickness) << c.ratio << " at " << unit;
                if (place - thickness / 2.0 < -0.5 - 1e-3) {
                    // Pixels that would begin before the picture's begin on it.
                    ASSERT_EQ(across.left(), 0) << c.ratio << " at " << unit;
                } else {
                    // Half a pixel off is a tie, which rounding error may tip either way.
                    ASSERT_LE(std::abs(across.left() + thickness / 2.0 - place), 0.5 + 1e-3)
                        << c.ratio << " at " << unit;
                }
                const QRect ending = grid->LinePixels(QRect(QPoint(unit - 3, 5), QPoint(unit, 5)));
                ASSERT_EQ(ending.right(), across.right()) << c.ratio << " at " << unit;
                const QRect starting =
                    grid->LinePixels(QRect(QPoint(unit, 5), QPoint(unit + 2, 5)));
                ASSERT_EQ(starting.left(), across.left()) << c.ratio << " at " << unit;
            }
        }
    }
}

// A widget that keeps the grid its painter had, and the painter's move.
class GridWidget : public QWidget {
  public:
    explicit GridWidget(QPointF move) : move_(move) { resize(30, 30); }
    std::optional<DevicePixelGrid> grid;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.translate(move_);
        grid = DevicePixelGrid::Of(painter);
    }

  private:
    QPointF move_;
};

// The rows of a line across the surface at the unit, as the grid of a widget
// at the place and pixel ratio puts them, its painter moved down by `down`.
QRect RowsOfLineAt(double ratio, QPoint place, int down, int unit) {
    GridWidget widget(QPointF(0, down));
    QImage image = ScaledImage(40, ratio);
    widget.render(&image, place);
    return widget.grid ? widget.grid->LinePixels(QRect(QPoint(2, unit), QPoint(9, unit))) : QRect();
}

// A widget at a place between pixels is painted from the pixel its edge is
// nearest. A line along that edge, which would begin on the pixel before or
// straddle it, lies wholly on the widget, its full thickness, from its first
// pixel; lines elsewhere keep their nearest pixels, off the widget too.
TEST(DevicePixelGrid, KeepsALineAlongTheSurfacesEdgeWholeOnIt) {
    const struct {
        double ratio;
        int place;
        int firstPixel;  // the place's pixel edge nearest
    } cases[] = {{1.25, 3, 4}, {1.5, 3, 5}, {1.75, 3, 5}, {2, 3, 6}, {2.5, 1, 3}, {3, 1, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "ratio " << c.ratio);
        const int thickness = std::max(1, static_cast<int>(std::lround(c.ratio)));
        const auto nearest = [&](double unit) {
            return static_cast<int>(std::floor((c.place + unit) * c.ratio - thickness / 2.0 + 0.5));
        };
        for (const int down : {0, 2}) {
            const QRect edge = RowsOfLineAt(c.ratio, QPoint(1, c.place), down, -down);
            EXPECT_EQ(edge.top(), c.firstPixel) << "moved " << down;
            EXPECT_EQ(edge.height(), thickness) << "moved " << down;
            EXPECT_EQ(RowsOfLineAt(c.ratio, QPoint(1, c.place), down, 5 - down).top(), nearest(5))
                << "moved " << down;
            EXPECT_EQ(RowsOfLineAt(c.ratio, QPoint(1, c.place), down, -1 - down).top(), nearest(-1))
                << "moved " << down;
        }
    }
}

// Ovals of one size come out one size wherever they lie, their corners on
// the pixel edge nearest.
TEST(DevicePixelGrid, GivesOvalsOfOneSizeOneSize) {
    for (const FractionalCase& c : {FractionalCase{1.25, 0.5}, FractionalCase{1.5, 4.5},
                                    FractionalCase{1.75, 0}, FractionalCase{3, 1}}) {
        QImage image = ScaledImage(10, c.ratio);
        QPainter painter(&image);
        painter.setWorldTransform(QTransform::fromTranslate(0, c.offset / c.ratio));
        const std::optional<DevicePixelGrid> grid = DevicePixelGrid::Of(painter);
        ASSERT_TRUE(grid);
        for (int unit = 0; unit < 40; ++unit) {
            const QRect oval = grid->OvalPixels(QRectF(unit, unit, 5, 9));
            ASSERT_EQ(oval.size(), QSize(static_cast<int>(std::lround(5 * c.ratio)),
                                         static_cast<int>(std::lround(9 * c.ratio))));
            ASSERT_LE(std::abs(oval.left() - unit * c.ratio), 0.5) << c.ratio << " at " << unit;
            ASSERT_LE(std::abs(oval.top() - (unit * c.ratio + c.offset)), 0.5)
                << c.ratio << " at " << unit;
        }
    }
}

// Rectangles drawn while the painter draws in device pixels land on exactly
// those pixels, and the painter's transform comes back afterwards.
TEST(DrawingInDevicePixels, FillsExactlyTheGivenDevicePixels) {
    for (const double ratio : {1.0, 1.25, 1.5, 1.75, 3.0}) {
        QImage image = ScaledImage(40, ratio);
        QPainter painter(&image);
        painter.translate(3.3, 1.25);
        painter.scale(1, 1.5);
        const QTransform before = painter.worldTransform();
        const std::optional<DevicePixelGrid> grid = DevicePixelGrid::Of(painter);
        ASSERT_TRUE(grid);
        {
            const DrawingInDevicePixels inPixels(painter, *grid);
            painter.fillRect(QRect(11, 5, 3, 2), Qt::black);
        }
        EXPECT_EQ(painter.worldTransform(), before);
        painter.end();
        EXPECT_EQ(InkBounds(image), QRect(11, 5, 3, 2)) << "ratio " << ratio;
        EXPECT_EQ(CountPixels(image, Qt::black), 6) << "ratio " << ratio;
    }
}

}  // namespace

}  // namespace platform
