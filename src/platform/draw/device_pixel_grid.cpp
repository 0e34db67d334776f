#include "platform/draw/device_pixel_grid.h"

#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr int kFarthestPixel = DevicePixelGrid::kFarthestPixel;

// The pixel a device coordinate lies in: rounded down, and kept near enough
// to the device for spans to fit an int. NaN goes off the device too.
int PixelAt(double value) {
    if (!(value > -kFarthestPixel)) return -kFarthestPixel;
    if (value > kFarthestPixel) return kFarthestPixel;
    return static_cast<int>(std::floor(value));
}

// Larger scales place lines in floating point, keeping whole-number products
// within 63 bits.
constexpr double kLargestWholeNumberScale = 1 << 10;

// A cosmetic pen is as wide in pixels as in units, and one of width 0 is one
// pixel wide.
int LineThickness(const QPen& pen, double scale) {
    const double width = pen.isCosmetic() ? pen.widthF() : pen.widthF() * scale;
    return std::max(1, PixelAt(std::round(width)));
}

bool IsFinitePositive(double value) {
    return std::isfinite(value) && value > 0;
}

}  // namespace

std::optional<DevicePixelGrid> DevicePixelGrid::Of(const QPainter& painter) {
    const QTransform device = painter.deviceTransform();
    const bool scaledAndMoved = device.type() <= QTransform::TxScale &&
                                IsFinitePositive(device.m11()) && IsFinitePositive(device.m22()) &&
                                std::isfinite(device.dx()) && std::isfinite(device.dy());
    if (painter.paintEngine()->type() != QPaintEngine::Raster ||
        painter.testRenderHint(QPainter::Antialiasing) || !scaledAndMoved) {
        return std::nullopt;
    }
    const QPen pen = painter.pen();
    // The device transform is the world transform followed by the surface's.
    const QTransform surface = painter.worldTransform().inverted() * device;
    const Axis x(device.m11(), device.dx(), surface.dx(), LineThickness(pen, device.m11()));
    const Axis y(device.m22(), device.dy(), surface.dy(), LineThickness(pen, device.m22()));
    // The transform that the world transform sets after it, undone.
    return DevicePixelGrid(x, y, device.inverted() * painter.worldTransform());
}

// A line's run of pixels is the one whose middle is nearest the line. A tie
// goes right or down, where a one-pixel line lies at a pixel ratio of 1.
DevicePixelGrid::Axis::Axis(double scale, double offset, double surfaceOffset, int thickness)
    : scale_(scale),
      lineStartAtZero_(offset - thickness / 2.0 + 0.5),
      nearestEdgeAtZero_(offset + 0.5),
      thickness_(thickness),
      // The painter clips the surface at the same pixel.
      firstPixel_(PixelAt(surfaceOffset + 0.5)),
      // Less a hair, so that rounding error keeps the unit at the edge.
      firstUnit_(-PixelAt((offset - surfaceOffset) / scale + 1e-9)),
      wholeNumbersFit_(scale < kLargestWholeNumberScale &&
                       std::abs(lineStartAtZero_) < kFarthestPixel),
      fixedScale_(wholeNumbersFit_ ? std::llround(std::ldexp(scale, kFractionBits)) : 0),
      fixedLineStartAtZero_(
          wholeNumbersFit_ ? std::llround(std::ldexp(lineStartAtZero_, kFractionBits)) : 0) {}

int DevicePixelGrid::Axis::FarLineStart(int unit) const {
    return PixelAt(unit * scale_ + lineStartAtZero_);
}

int DevicePixelGrid::Axis::NearestEdge(double unit) const {
    return PixelAt(unit * scale_ + nearestEdgeAtZero_);
}

int DevicePixelGrid::Axis::Length(double units) const {
    return PixelAt(std::round(units * scale_));
}

QRect DevicePixelGrid::FarLinePixels(const QRect& line) const {
    return Spanning(line, [](const Axis& axis, int unit) {
        return axis.PlacesInWholeNumbers(unit) ? axis.NearLineStart(unit) : axis.FarLineStart(unit);
    });
}

void DevicePixelGrid::ToLinePixels(std::span<QRect> lines) const {
    for (QRect& line : lines) line = LinePixels(line);
}

QRect DevicePixelGrid::OvalPixels(const QRectF& oval) const {
    return {x_.NearestEdge(oval.x()), y_.NearestEdge(oval.y()), x_.Length(oval.width()),
            y_.Length(oval.height())};
}

DrawingInDevicePixels::DrawingInDevicePixels(QPainter& painter, const DevicePixelGrid& grid)
    : painter_(painter), world_(painter.worldTransform()) {
    painter_.setWorldTransform(grid.InPixels());
}

DrawingInDevicePixels::~DrawingInDevicePixels() {
    painter_.setWorldTransform(world_);
}

}  // namespace platform
