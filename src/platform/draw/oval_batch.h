#pragma once

#include <QColor>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <map>
#include <utility>
#include <vector>

class QPainter;

namespace platform {

class DevicePixelGrid;

// Ovals of one opaque colour gathered to be filled together, such as the
// thousands of dots of a long solution path.
//
// On a raster device every whole-pixel oval is filled as the rows of pixels
// that the painter's own fill of an oval that size covers, all in one call.
// On a PDF page a run of circles of one size becomes one round-capped point
// each, which describes the same disc in a tenth of the space. Anything
// else is filled one by one. A batch that is used again keeps its memory.
class OvalBatch {
  public:
    void Add(double x, double y, double width, double height);
    bool IsEmpty() const { return ovals_.empty(); }

    // Fills the ovals in `color` with the painter's transform and clip and
    // empties the batch. The painter must draw with no pen and a solid brush
    // of that colour, not antialiased, and is left that way.
    void Fill(QPainter& painter, const QColor& color);
    // The same, every oval on the grid's pixels: ovals of one size come out
    // alike, wherever they lie.
    void Fill(QPainter& painter, const DevicePixelGrid& grid);

  private:
    using Rows = std::vector<QRect>;

    void FillAsPixelRows(QPainter& painter);
    void AddPixelRows(QPainter& painter, const QRect& oval);
    void DrawPixelRows(QPainter& painter);
    void FillAsPoints(QPainter& painter, const QColor& color);
    void FillOneByOne(QPainter& painter);
    const Rows& RowsOf(QSize size);

    std::vector<QRectF> ovals_;
    // The pixel rows of an oval of each size, relative to its corner.
    std::map<std::pair<int, int>, Rows> rowsBySize_;
    std::vector<QRect> rects_;
    std::vector<QPointF> points_;
};

}  // namespace platform
