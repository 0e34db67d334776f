#include "platform/draw/oval_batch.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <span>

#include "platform/draw/device_pixel_grid.h"
#include "platform/draw/whole_pixels.h"

namespace platform {

namespace {

// Rectangles and points go to the painter this many at a time.
constexpr std::size_t kPart = 4096;
// Larger ovals are rare and are filled on their own.
constexpr int kLargestRowsSize = 512;
constexpr std::size_t kSizesKept = 32;
// Room around a sample oval for pixels just outside its rectangle.
constexpr int kMargin = 2;

bool IsWholePixelRect(const QRectF& oval) {
    return IsWholePixel(oval.x()) && IsWholePixel(oval.y()) && IsWholePixel(oval.width()) &&
           IsWholePixel(oval.height()) && oval.width() <= kLargestRowsSize &&
           oval.height() <= kLargestRowsSize;
}

// Moving a whole-pixel oval by whole pixels moves the pixels its fill
// covers by as much, as long as nothing scales or antialiases them.
bool FillsOvalsAsPixelRows(const QPainter& painter) {
    return PaintsOnWholePixels(painter) && !painter.testRenderHint(QPainter::Antialiasing);
}

// A circle on a PDF page is a round-capped point as wide as the circle;
// under a scale the pen would no longer match the circle.
bool FillsCirclesAsPoints(const QPainter& painter) {
    return painter.paintEngine()->type() == QPaintEngine::Pdf &&
           painter.combinedTransform().type() <= QTransform::TxTranslate;
}

// The runs of covered pixels of one row of `image`, relative to the margin.
void RowRuns(const QImage& image, int y, std::vector<QRect>& runs) {
    runs.clear();
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    int x = 0;
    while (x < image.width()) {
        if (qAlpha(row[x]) == 0) {
            ++x;
            continue;
        }
        const int start = x;
        while (x < image.width() && qAlpha(row[x]) != 0) ++x;
        runs.emplace_back(start - kMargin, y - kMargin, x - start, 1);
    }
}

bool SameColumns(std::span<const QRect> a, std::span<const QRect> b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const QRect& l, const QRect& r) {
        return l.left() == r.left() && l.width() == r.width();
    });
}

// The pixels that the painter fills for an oval of `size` at the origin, as
// rectangles, rows of the same span stacked into one.
std::vector<QRect> SampleRows(QSize size) {
    QImage image(size.width() + 2 * kMargin, size.height() + 2 * kMargin,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0));
        painter.drawEllipse(QRectF(kMargin, kMargin, size.width(), size.height()));
    }
    std::vector<QRect> rows;
    std::vector<QRect> previous;
    std::vector<QRect> runs;
    for (int y = 0; y < image.height(); ++y) {
        RowRuns(image, y, runs);
        if (!runs.empty() && SameColumns(runs, previous)) {
            for (std::size_t i = rows.size() - runs.size(); i < rows.size(); ++i) {
                rows[i].setHeight(rows[i].height() + 1);
            }
            continue;
        }
        rows.insert(rows.end(), runs.begin(), runs.end());
        previous.swap(runs);
    }
    return rows;
}

}  // namespace

void OvalBatch::Add(double x, double y, double width, double height) {
    ovals_.emplace_back(x, y, width, height);
}

void OvalBatch::Fill(QPainter& painter, const QColor& color) {
    if (ovals_.empty()) return;
    if (FillsOvalsAsPixelRows(painter)) {
        FillAsPixelRows(painter);
    } else if (FillsCirclesAsPoints(painter)) {
        FillAsPoints(painter, color);
    } else {
        FillOneByOne(painter);
    }
    ovals_.clear();
}

void OvalBatch::Fill(QPainter& painter, const DevicePixelGrid& grid) {
    if (ovals_.empty()) return;
    const DrawingInDevicePixels inPixels(painter, grid);
    rects_.clear();
    for (const QRectF& oval : ovals_) AddPixelRows(painter, grid.OvalPixels(oval));
    DrawPixelRows(painter);
    ovals_.clear();
}

void OvalBatch::FillAsPixelRows(QPainter& painter) {
    rects_.clear();
    for (const QRectF& oval : ovals_) {
        if (IsWholePixelRect(oval)) {
            AddPixelRows(painter, oval.toRect());
        } else {
            painter.drawEllipse(oval);
        }
    }
    DrawPixelRows(painter);
}

// Gathers the rows of pixels of an oval in whole pixels; a large one is
// filled on its own.
void OvalBatch::AddPixelRows(QPainter& painter, const QRect& oval) {
    if (oval.isEmpty()) return;
    if (oval.width() > kLargestRowsSize || oval.height() > kLargestRowsSize) {
        painter.drawEllipse(QRectF(oval));
        return;
    }
    for (const QRect& row : RowsOf(oval.size())) rects_.push_back(row.translated(oval.topLeft()));
    if (rects_.size() >= kPart) DrawPixelRows(painter);
}

void OvalBatch::DrawPixelRows(QPainter& painter) {
    if (rects_.empty()) return;
    painter.drawRects(rects_.data(), static_cast<int>(rects_.size()));
    rects_.clear();
}

void OvalBatch::FillAsPoints(QPainter& painter, const QColor& color) {
    points_.clear();
    double diameter = 0;
    const auto drawPoints = [&] {
        if (points_.empty()) return;
        painter.setPen(QPen(QBrush(color), diameter, Qt::SolidLine, Qt::RoundCap));
        painter.drawPoints(points_.data(), static_cast<int>(points_.size()));
        painter.setPen(Qt::NoPen);
        points_.clear();
    };
    for (const QRectF& oval : ovals_) {
        if (oval.width() != oval.height()) {
            painter.drawEllipse(oval);
            continue;
        }
        if (oval.width() != diameter || points_.size() >= kPart) {
            drawPoints();
            diameter = oval.width();
        }
        points_.push_back(oval.center());
    }
    drawPoints();
}

void OvalBatch::FillOneByOne(QPainter& painter) {
    for (const QRectF& oval : ovals_) painter.drawEllipse(oval);
}

const OvalBatch::Rows& OvalBatch::RowsOf(QSize size) {
    const std::pair key(size.width(), size.height());
    const auto found = rowsBySize_.find(key);
    if (found != rowsBySize_.end()) return found->second;
    if (rowsBySize_.size() >= kSizesKept) rowsBySize_.clear();
    return rowsBySize_.emplace(key, SampleRows(size)).first->second;
}

}  // namespace platform
