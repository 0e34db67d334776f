#pragma once

class QPainter;

namespace platform {

// Whether a coordinate is a whole number in the range of an int, so that it
// names one pixel row or column exactly.
bool IsWholePixel(double value);

// Whether the painter puts whole-pixel coordinates on whole device pixels: a
// raster device at a pixel ratio of 1, its origin moved by whole pixels only.
// Only then may a shape be filled as the pixels it is known to cover.
bool PaintsOnWholePixels(const QPainter& painter);

}  // namespace platform
