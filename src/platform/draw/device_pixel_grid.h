#pragma once

#include <QRect>
#include <QRectF>
#include <QTransform>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>

class QPainter;

namespace platform {

// Whole device pixels for shapes drawn in units. A screen at 150 % puts a
// one-unit line on a pixel and a half, and the painter rounds every line on
// its own, some to one pixel and some to two. On this grid every line is its
// pen's width in pixels, rounded and at least one, on the pixels nearest its
// place, and ovals of one size come out alike wherever they lie. A line on
// the surface whose pixels would begin before the surface's first pixel
// begins on it instead, so that a wall along the surface's edge keeps its
// thickness. Otherwise, at pixel ratios 1 and 2 the pixels are those the
// painter itself fills.
class DevicePixelGrid {
  public:
    // Far beyond any device, yet spans between two such pixels fit an int.
    static constexpr int kFarthestPixel = 1 << 28;

    // The grid of an aliased raster painter whose units reach the device by a
    // scale and a move alone; none otherwise. Lines take its pen's width.
    static std::optional<DevicePixelGrid> Of(const QPainter& painter);

    // The pixels of a horizontal or vertical line between whole units, given
    // as the rectangle that spans its two ends. Across, the pixels nearest the
    // line, moved onto the surface where they would begin before it;
    // along, from those of a line across its one end to those of a line
    // across its other, so that lines meet without a gap.
    QRect LinePixels(const QRect& line) const {
        if (x_.PlacesInWholeNumbers(line.left()) && x_.PlacesInWholeNumbers(line.right()) &&
            y_.PlacesInWholeNumbers(line.top()) && y_.PlacesInWholeNumbers(line.bottom())) {
            return Spanning(line,
                            [](const Axis& axis, int unit) { return axis.NearLineStart(unit); });
        }
        return FarLinePixels(line);
    }
    // The same for many lines at once, in place.
    void ToLinePixels(std::span<QRect> lines) const;
    // The pixels of the rectangle an oval is inscribed in: its corner at the
    // pixel edge nearest, its size scaled and rounded.
    QRect OvalPixels(const QRectF& oval) const;

    // The world transform under which the painter's units are device pixels.
    const QTransform& InPixels() const { return inPixels_; }

  private:
    class Axis {
      public:
        // `surfaceOffset` is where the surface's own unit 0 lies on the
        // device, `offset` where the painter's does.
        Axis(double scale, double offset, double surfaceOffset, int thickness);
        int Thickness() const { return thickness_; }
        // The start of the run of a line at the unit: `start`, or the
        // surface's first pixel where the line lies on the surface and
        // `start` before that pixel.
        int KeptOnSurface(int start, int unit) const {
            return start < firstPixel_ && unit >= firstUnit_ ? firstPixel_ : start;
        }
        // Lines are placed in whole numbers, with this many bits after the
        // point, where the products fit 63 bits: after the painter has
        // filled, the processor takes several times as long over floating
        // point. Farther lines are placed in floating point.
        bool PlacesInWholeNumbers(int unit) const {
            return wholeNumbersFit_ && unit > -kWholeNumberReach && unit < kWholeNumberReach;
        }
        int NearLineStart(int unit) const {
            // Shifting right rounds down, negative numbers too.
            return PixelAt((unit * fixedScale_ + fixedLineStartAtZero_) >> kFractionBits);
        }
        int FarLineStart(int unit) const;
        int NearestEdge(double unit) const;
        int Length(double units) const;

      private:
        static constexpr int kFractionBits = 32;
        static constexpr std::int64_t kWholeNumberReach = std::int64_t{1} << 20;

        double scale_;
        // The place of unit 0, moved back to the start of its line's run.
        double lineStartAtZero_;
        // The place of unit 0, moved to where rounding down rounds it.
        double nearestEdgeAtZero_;
        int thickness_;
        // The surface's first pixel, the one its edge is nearest the start
        // of, and the first whole unit on the surface.
        int firstPixel_;
        int firstUnit_;
        bool wholeNumbersFit_;
        std::int64_t fixedScale_;
        std::int64_t fixedLineStartAtZero_;
    };

    static int PixelAt(std::int64_t value) {
        return static_cast<int>(std::clamp<std::int64_t>(value, -kFarthestPixel, kFarthestPixel));
    }
    // The pixels from the run of a line across one end of `line` to the run
    // of one across its other end, the runs starting where `start` says.
    template <typename LineStart>
    QRect Spanning(const QRect& line, LineStart start) const {
        const auto kept = [&](const Axis& axis, int unit) {
            return axis.KeptOnSurface(start(axis, unit), unit);
        };
        const int left = kept(x_, line.left());
        const int top = kept(y_, line.top());
        const int pastRight = kept(x_, line.right()) + x_.Thickness();
        const int pastBottom = kept(y_, line.bottom()) + y_.Thickness();
        return {left, top, pastRight - left, pastBottom - top};
    }

    QRect FarLinePixels(const QRect& line) const;

    DevicePixelGrid(Axis x, Axis y, const QTransform& inPixels)
        : x_(x), y_(y), inPixels_(inPixels) {}

    Axis x_;
    Axis y_;
    QTransform inPixels_;
};

// While it lives, the painter draws in the device pixels of the grid.
class DrawingInDevicePixels {
  public:
    DrawingInDevicePixels(QPainter& painter, const DevicePixelGrid& grid);
    ~DrawingInDevicePixels();
    DrawingInDevicePixels(const DrawingInDevicePixels&) = delete;
    DrawingInDevicePixels& operator=(const DrawingInDevicePixels&) = delete;

  private:
    QPainter& painter_;
    QTransform world_;
};

}  // namespace platform
