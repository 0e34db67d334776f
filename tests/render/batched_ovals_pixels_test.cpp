// PainterGraphics gathers ovals of one opaque colour and fills them together;
// a picture must come out exactly as if each had been filled on its own, and
// a PDF page must show the same discs.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <vector>

#include "platform/draw/painter_graphics.h"
#include "support/platform/draw/test_images.h"
#include "support/platform/files/pdf_probe.h"
#include "support/render/generated_mazes.h"

namespace platform {

namespace {

// Opaque red, used alike by the batched side, the reference brush and the pixel counts.
const QColor kDotRed(255, 0, 0);

// The dots the renderer puts on a maze's solution path.
std::vector<QRectF> SolutionDots(const maze::MazeModel& m, int cell, QPoint corner) {
    // The dot side is a sixth of the cell but never below 4, and the dot is centred on the cell's
    // middle with integer halving: cell 7 gives side 4 starting at cx - 2, cell 45 gives side 7
    // starting at cx - 3, and cell 61 gives side 10.
    const int d = std::max(4, cell / 6);
    std::vector<QRectF> dots;
    for (std::int64_t y = 0; y < m.mazeHeight; ++y) {
        for (std::int64_t x = 0; x < m.mazeWidth; ++x) {
            // The solution is read row-major, at x + y * width, and any nonzero entry marks a cell
            // on the path.
            if (!m.solution[x + y * m.mazeWidth]) continue;
            const int cx = corner.x() + static_cast<int>(x) * cell + cell / 2;
            const int cy = corner.y() + static_cast<int>(y) * cell + cell / 2;
            dots.emplace_back(cx - d / 2, cy - d / 2, d, d);
        }
    }
    return dots;
}

// Ovals of every size up to 40 by 40, round and flat, overlapping.
std::vector<QRectF> OvalsOfManySizes(QPointF corner) {
    std::vector<QRectF> ovals;
    // Widths 1, 4, ... 40 (fourteen of them) and heights 1, 6, ... 36 (eight) give 112 pairs and
    // 224 ovals. Each pair is a w by h oval and a w by w circle shifted by (2, 1), so neighbours
    // overlap. From the corner they reach at most x 280 + 40 = 320 and y 216 + 40 = 256.
    for (int w = 1; w <= 40; w += 3) {
        for (int h = 1; h <= 40; h += 5) {
            ovals.emplace_back(corner.x() + w * 7, corner.y() + h * 6, w, h);
            ovals.emplace_back(corner.x() + w * 7 + 2, corner.y() + h * 6 + 1, w, w);
        }
    }
    return ovals;
}

// The defaults leave the painter as a fresh one would be: identity transform, a null clip (no clip
// is set), no antialiasing and SourceOver.
struct OvalCase {
    const char* name;
    std::vector<QRectF> ovals;
    QSize image;
    QTransform transform = {};
    QRect clip = {};
    bool antialiased = false;
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
};

// Lets gtest show the case's name in failure messages instead of its raw bytes.
void PrintTo(const OvalCase& c, std::ostream* os) {
    *os << c.name;
}

// Both sides get the same painter state. One fills every oval through PainterGraphics in one
// colour; the other uses QPainter alone with no pen, so only the brush marks pixels.
QImage DrawOvals(const OvalCase& c, bool batched) {
    QImage image = WhiteImage(c.image.width(), c.image.height());
    QPainter painter(&image);
    painter.setTransform(c.transform);
    painter.setRenderHint(QPainter::Antialiasing, c.antialiased);
    painter.setCompositionMode(c.mode);
    if (!c.clip.isNull()) painter.setClipRect(c.clip);
    if (batched) {
        // This PainterGraphics is destroyed at the end of its block, before painter.end(), so all
        // its drawing is over before the painter ends.
        PainterGraphics g(painter);
        g.SetDrawingColor(kDotRed);
        for (const QRectF& o : c.ovals) g.FillOval(o.x(), o.y(), o.width(), o.height());
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(kDotRed);
        for (const QRectF& oval : c.ovals) painter.drawEllipse(oval);
    }
    painter.end();
    return image;
}

std::vector<OvalCase> OvalCases() {
    // The 200 by 200 maze is built once and shared by two cases, and the small 37 by 23 Prims maze
    // by five.
    const maze::MazeModel maze = GeneratedMaze(200, 200);
    const maze::MazeModel small = GeneratedMaze(37, 23, MazeAlgorithm::Prims);
    // These ovals start from a corner at a fractional place, and one more has a fractional size,
    // so batched ovals must keep sub-pixel positions and sizes.
    std::vector<QRectF> fractional = OvalsOfManySizes({3.5, 2.25});
    fractional.emplace_back(10, 10, 6.5, 6.5);
    // Canvas cases put the corner into the dots' coordinates, while picture cases move the dots
    // with a translation. The rest cover many sizes, ovals partly off the picture, half-pixel and
    // scaled transforms, a clip, antialiasing and the Source composition mode.
    return {
        {"canvas_200x200_cell_2", SolutionDots(maze, 2, {230, 50}), {860, 500}},
        {"canvas_40x40_cell_12", SolutionDots(GeneratedMaze(40, 40), 12, {190, 10}), {860, 500}},
        {"picture_200x200_cell_7",
         SolutionDots(maze, 7, {0, 0}),
         {1600, 1820},
         QTransform::fromTranslate(100, 225)},
        {"picture_40x30_cell_45",
         SolutionDots(GeneratedMaze(40, 30), 45, {0, 0}),
         {1600, 1820},
         QTransform::fromTranslate(100, 225)},
        {"many_sizes", OvalsOfManySizes({0, 0}), {330, 280}},
        {"beyond_the_picture", OvalsOfManySizes({-20, -30}), {200, 150}},
        {"fractional_places_and_sizes", fractional, {330, 280}},
        {"half_pixel_origin",
         SolutionDots(small, 9, {0, 0}),
         {350, 220},
         QTransform::fromTranslate(0.5, 2)},
        {"scaled", SolutionDots(small, 9, {0, 0}), {700, 330}, QTransform::fromScale(2, 1.5)},
        {"clipped", SolutionDots(small, 9, {4, 4}), {350, 220}, {}, QRect(17, 23, 151, 97)},
        {"antialiased", SolutionDots(small, 9, {4, 4}), {350, 220}, {}, {}, true},
        {"source_composition",
         SolutionDots(small, 9, {4, 4}),
         {350, 220},
         {},
         {},
         false,
         QPainter::CompositionMode_Source},
    };
}

class BatchedOvals : public testing::TestWithParam<OvalCase> {};

TEST_P(BatchedOvals, PaintExactlyThePixelsOfEachOvalFilledOnItsOwn) {
    const OvalCase& c = GetParam();
    const QImage separate = DrawOvals(c, false);
    // Guards against two blank images agreeing: the reference must paint more red pixels than
    // there are ovals. This fails if every oval were clipped away or too small to show.
    EXPECT_GT(CountPixels(separate, kDotRed), static_cast<int>(c.ovals.size()));
    const QImage batched = DrawOvals(c, true);
    // Counting the differing pixels, rather than comparing whole images, reports how far apart the
    // two pictures are.
    int differing = 0;
    for (int y = 0; y < separate.height(); ++y) {
        for (int x = 0; x < separate.width(); ++x) {
            differing += batched.pixel(x, y) != separate.pixel(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0);
}

// Names each generated test after its case; gtest needs these names unique and made only of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Ovals, BatchedOvals, testing::ValuesIn(OvalCases()),
                         [](const testing::TestParamInfo<OvalCase>& info) {
                             return info.param.name;
                         });

// Held-back ovals reach the picture before a line, a rectangle or an oval of
// another colour drawn after them, and after what was drawn before.
TEST(BatchedOvals, KeepTheirPlaceInTheDrawingOrder) {
    const QColor black(0, 0, 0);
    const QColor green(0, 160, 0);
    // The reference order is a black horizontal line, two red ovals on it, a black vertical line
    // through the second oval, a green oval over that and a green square on the first oval, then
    // two more red ovals. Each later step covers pixels of an earlier one, so any reordering
    // shows.
    const auto draw = [&](bool batched) {
        QImage image = WhiteImage(80, 60);
        QPainter painter(&image);
        if (batched) {
            PainterGraphics g(painter);
            g.SetDrawingColor(black);
            g.DrawLine(0, 20, 79, 20);
            g.SetDrawingColor(kDotRed);
            g.FillOval(10, 15, 10, 10);
            g.FillOval(30, 15, 10, 10);
            g.SetDrawingColor(black);
            g.DrawLine(35, 0, 35, 59);
            g.SetDrawingColor(green);
            g.FillOval(33, 13, 14, 14);
            g.FillRectangle(12, 18, 4, 4);
            g.SetDrawingColor(kDotRed);
            g.FillOval(50, 30, 20, 20);
            // Translate(5, 5) applies to the oval after it, matching the reference oval at (55,
            // 35). An oval that is held back must therefore be drawn with the translation that was
            // in force when it was filled.
            g.Translate(5, 5);
            g.FillOval(50, 30, 6, 6);
            return image;
        }
        painter.setPen(black);
        painter.drawLine(0, 20, 79, 20);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kDotRed);
        painter.drawEllipse(QRectF(10, 15, 10, 10));
        painter.drawEllipse(QRectF(30, 15, 10, 10));
        painter.setPen(black);
        painter.drawLine(35, 0, 35, 59);
        painter.setPen(Qt::NoPen);
        painter.setBrush(green);
        painter.drawEllipse(QRectF(33, 13, 14, 14));
        painter.fillRect(QRectF(12, 18, 4, 4), green);
        painter.setBrush(kDotRed);
        painter.drawEllipse(QRectF(50, 30, 20, 20));
        painter.drawEllipse(QRectF(55, 35, 6, 6));
        return image;
    };
    const QImage separate = draw(false);
    // Makes sure the green oval and square actually show, so that their lying over the red is
    // checked.
    EXPECT_GT(CountPixels(separate, green), 100);
    EXPECT_TRUE(draw(true) == separate);
}

// Overlapping translucent ovals show where they overlap; they are never
// gathered.
TEST(BatchedOvals, StayApartWhereBlendingTwiceShows) {
    // The blue has alpha 100 of 255. The two 20 by 20 circles are centred at (15, 15) and (25, 15)
    // and overlap between x 15 and 25.
    const QColor translucent(0, 0, 255, 100);
    QImage batched = WhiteImage(40, 30);
    {
        PainterGraphics g(batched);
        g.SetDrawingColor(translucent);
        g.FillOval(5, 5, 20, 20);
        g.FillOval(15, 5, 20, 20);
    }
    QImage separate = WhiteImage(40, 30);
    {
        QPainter painter(&separate);
        painter.setPen(Qt::NoPen);
        painter.setBrush(translucent);
        painter.drawEllipse(QRectF(5, 5, 20, 20));
        painter.drawEllipse(QRectF(15, 5, 20, 20));
    }
    // Pixel (20, 15) is 5 from both centres and lies in both circles, while (8, 15) lies only in
    // the first (7 from its centre, 17 from the other). Their differing shows that the reference
    // blends the overlap twice, so a single blend in the batched image would fail the comparison.
    EXPECT_NE(PixelColor(separate, 20, 15), PixelColor(separate, 8, 15));
    EXPECT_TRUE(batched == separate);
}

// ---- PDF page --------------------------------------------------------------

QByteArray PdfOfOvals(const std::vector<QRectF>& ovals, const QColor& color, bool batched) {
    // At 72 dots per inch one unit is one point. With a 600 by 600 point page and no margins, oval
    // coordinates are page points.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(72);
    pdf.setPageSize(QPageSize(QSizeF(600, 600), QPageSize::Point));
    pdf.setPageMargins({});
    if (batched) {
        // The drawing object of each branch ends with its block, before the buffer's bytes are
        // read; for a QPainter on a QPdfWriter, ending writes out the document.
        PainterGraphics g(pdf);
        g.SetDrawingColor(color);
        for (const QRectF& o : ovals) g.FillOval(o.x(), o.y(), o.width(), o.height());
    } else {
        QPainter painter(&pdf);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        for (const QRectF& oval : ovals) painter.drawEllipse(oval);
    }
    return buffer.data();
}

QImage RenderedPage(const QByteArray& pdf, int dotsPerInch) {
    // RenderPdfPage takes a path, so the bytes go to a file in a temporary directory, which is
    // removed when this function returns. The conversion to RGB32 keeps pixel reads uniform across
    // renderings.
    QTemporaryDir dir;
    const QString path = dir.filePath("page.pdf");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(pdf);
    file.close();
    return RenderPdfPage(path, dotsPerInch).convertToFormat(QImage::Format_RGB32);
}

// amount is the summed darkness in a box, and centre is the darkness-weighted mean position;
// centre stays at (0, 0) when there is no ink.
struct Ink {
    double amount = 0;
    QPointF centre;
};

// How much ink lies in `box` and where its centre of mass is.
Ink InkWithin(const QImage& page, const QRect& box) {
    Ink ink;
    QPointF moment;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            // Darkness is taken from the green channel. White counts 0, full red (green 0) counts
            // 255, and an edge pixel with green 128 counts 127.
            const double amount = 255 - qGreen(page.pixel(x, y));
            ink.amount += amount;
            moment += QPointF(x, y) * amount;
        }
    }
    if (ink.amount > 0) ink.centre = moment / ink.amount;
    return ink;
}

// A circle becomes one round-capped point as wide as the circle: the same
// disc, described in a fraction of the space. Viewers shade the edge pixels
// of a stroke a little differently from those of four curves, and may snap
// a stroke by a fraction of a pixel, so each disc is compared by its ink and
// its centre.
TEST(BatchedOvals, ShowTheSameDiscsOnAPdfPageInFarLessSpace) {
    // Small dots come from a 30 by 20 maze with cell 7 (side 4). Larger ones come from 6 by 4
    // mazes with cells 30, 45 and 61 (sides 5, 7 and 10), all drawn from the corner (10, 170).
    std::vector<QRectF> dots = SolutionDots(GeneratedMaze(30, 20), 7, {20, 20});
    for (const int cell : {30, 45, 61}) {
        const std::vector<QRectF> more = SolutionDots(GeneratedMaze(6, 4), cell, {10, 170});
        dots.insert(dots.end(), more.begin(), more.end());
    }
    const QByteArray separate = PdfOfOvals(dots, kDotRed, false);
    const QByteArray batched = PdfOfOvals(dots, kDotRed, true);
    // The batched file must be less than a third of the size of the separate one.
    EXPECT_LT(batched.size() * 3, separate.size());

    for (const int dotsPerInch : {72, 150}) {
        const QImage expected = RenderedPage(separate, dotsPerInch);
        const QImage actual = RenderedPage(batched, dotsPerInch);
        ASSERT_EQ(actual.size(), expected.size());
        // Converts page points to pixels: the scale is 1 at 72 dpi and about 2.083 at 150.
        const double scale = dotsPerInch / 72.0;
        for (const QRectF& dot : dots) {
            // Each dot's box is its rectangle in pixels, widened to whole pixels and then by one
            // more pixel each way to catch edge shading. For example, dot (20, 20, 4, 4) at 150
            // dpi spans 41.67 to 50, aligns to pixels 41 to 49 and grows to 40 to 50.
            const QRect box = QRectF(dot.topLeft() * scale, dot.size() * scale)
                                  .toAlignedRect()
                                  .adjusted(-1, -1, 1, 1);
            const Ink e = InkWithin(expected, box);
            const Ink a = InkWithin(actual, box);
            // A disc covers about 0.785 of its square, so the reference must hold more than half
            // of the square's full ink; this fails if the reference dot did not show. The batched
            // ink may differ from it by 8 percent and its centre by 0.4 pixel.
            ASSERT_GT(e.amount, 255 * 0.5 * dot.width() * dot.width() * scale * scale);
            EXPECT_NEAR(a.amount / e.amount, 1.0, 0.08) << dotsPerInch << " dpi " << dot.x();
            EXPECT_NEAR(a.centre.x(), e.centre.x(), 0.4) << dotsPerInch << " dpi " << dot.x();
            EXPECT_NEAR(a.centre.y(), e.centre.y(), 0.4) << dotsPerInch << " dpi " << dot.y();
        }
    }
}

// Flat ovals, and translucent ones which would blend once as one stroke,
// stay the page's own curves. The pages are compared, not the files: each
// file carries the time it was written.
TEST(BatchedOvals, KeepFlatAndTranslucentOvalsAsCurvesOnAPdfPage) {
    // Two flat ovals, one wide and one tall, are drawn in opaque red, and two overlapping circles
    // in translucent red.
    const std::vector<QRectF> flat = {{10, 10, 20, 8}, {40, 10, 8, 20}};
    const std::vector<QRectF> round = {{10, 10, 20, 20}, {20, 10, 20, 20}};
    const QColor translucent(255, 0, 0, 100);
    for (const auto& [ovals, color] : {std::pair{flat, kDotRed}, std::pair{round, translucent}}) {
        const QByteArray separate = PdfPageContent(PdfOfOvals(ovals, color, false));
        // In PDF page content "c" is the curve operator. Four per oval means each reference oval
        // is four curves, and the batched page must be the very same text.
        EXPECT_EQ(separate.count(" c\n"), 4 * static_cast<qsizetype>(ovals.size()))
            << separate.toStdString();
        EXPECT_EQ(PdfPageContent(PdfOfOvals(ovals, color, true)).toStdString(),
                  separate.toStdString());
    }
}

}  // namespace

}  // namespace platform
