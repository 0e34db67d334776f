/*
 * Checks PainterGraphics, a drawing surface that paints through a QPainter onto an image, PDF
 * writer or printer, or onto a painter already active. It reports the device's size in the
 * device's own units. It fills rectangles and ovals and draws lines, pictures and text in the
 * current drawing colour, shifted by an origin that Translate moves cumulatively. Lines are held
 * back and joined before they reach the device, yet they must keep their place among other
 * drawing; results are read back from pixels or from the page's PDF drawing operators. Font names
 * resolve to installed families, and font sizes are in device units.
 */
#include "platform/draw/painter_graphics.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFontInfo>
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "support/platform/draw/test_images.h"
#include "support/platform/qt_printers.h"

namespace platform {

namespace {

// QImage stores resolution in dots per metre: 300 dots per inch divided by 0.0254 metres per inch
// gives about 11811.
constexpr double kDotsPerMeterAt300Dpi = 300 / 0.0254;

// The inner scope ends g before the image is returned, so the result includes lines still held
// back, which the tests that never call Flush rely on.
QImage Draw(int width, int height, const std::function<void(PainterGraphics&)>& draw) {
    QImage image = WhiteImage(width, height);
    {
        PainterGraphics g(image);
        draw(g);
    }
    return image;
}

// ---- size ------------------------------------------------------------------

struct SizeCase {
    const char* name;
    // Takes the temporary folder so file-backed devices write inside it; the expected width and
    // height are in the device's units.
    std::function<std::unique_ptr<QPaintDevice>(const QString& folder)> makeDevice;
    double width;
    double height;
};

// Zero margins make the paint area the whole Letter page, 8.5 × 11 inches: 612 × 792 at 72 dpi and
// 2550 × 3300 at 300 dpi.
std::unique_ptr<QPdfWriter> LetterPdf(const QString& path, int dpi) {
    auto pdf = std::make_unique<QPdfWriter>(path);
    pdf->setPageSize(QPageSize(QPageSize::Letter));
    pdf->setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf->setResolution(dpi);
    return pdf;
}

void PrintTo(const SizeCase& c, std::ostream* os) {
    *os << c.name;
}

class PainterGraphicsSize : public testing::TestWithParam<SizeCase> {};

TEST_P(PainterGraphicsSize, IsTheDevicesSizeInItsOwnUnits) {
    // The folder is declared before the device, so the device is destroyed first and its file is
    // closed before the folder is removed.
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::unique_ptr<QPaintDevice> device = GetParam().makeDevice(folder.path());
    PainterGraphics g(*device);
    EXPECT_EQ(g.Width(), GetParam().width);
    EXPECT_EQ(g.Height(), GetParam().height);
}

INSTANTIATE_TEST_SUITE_P(
    Devices, PainterGraphicsSize,
    testing::Values(
        SizeCase{"image",
                 [](const QString&) { return std::make_unique<QImage>(WhiteImage(860, 500)); }, 860,
                 500},
        SizeCase{"pdf_page_in_points",
                 [](const QString& folder) { return LetterPdf(folder + "/a.pdf", 72); }, 612, 792},
        SizeCase{"pdf_page_at_300_dpi",
                 [](const QString& folder) { return LetterPdf(folder + "/b.pdf", 300); }, 2550,
                 3300},
        SizeCase{"printer_page_in_dots",
                 [](const QString& folder) {
                     // setFullPage makes the paint area the whole sheet rather than the area
                     // inside the printer's margins, and setResolution(300) after HighResolution
                     // gives 2550 × 3300 dots for Letter.
                     auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
                     printer->setOutputFormat(QPrinter::PdfFormat);
                     printer->setOutputFileName(folder + "/c.pdf");
                     printer->setPageSize(QPageSize(QPageSize::Letter));
                     printer->setFullPage(true);
                     printer->setResolution(300);
                     return printer;
                 },
                 2550, 3300}),
    [](const testing::TestParamInfo<SizeCase>& info) { return info.param.name; });

// Built on an already active painter, the graphics take their size from that painter's device,
// here 31 × 17.
TEST(PainterGraphics, ReportsAnAlreadyActivePaintersDevice) {
    QImage image = WhiteImage(31, 17);
    QPainter painter(&image);
    const PainterGraphics g(painter);
    EXPECT_EQ(g.Width(), 31);
    EXPECT_EQ(g.Height(), 17);
}

// ---- fills -----------------------------------------------------------------

TEST(PainterGraphics, FillsInTheDrawingColourWithoutOutline) {
    const QImage image = Draw(60, 60, [](PainterGraphics& g) {
        g.SetDrawingColor(QColor(255, 0, 0));
        g.FillRectangle(10, 10, 10, 10);
        g.SetDrawingColor(QColor(0, 0, 255));
        g.FillOval(30, 30, 20, 20);
    });
    // Exactly 100 red pixels for a 10 × 10 fill means no outline and no blended edge pixels;
    // copying only the top-left 30 × 30 keeps the oval out of those bounds.
    EXPECT_EQ(CountPixels(image, QColor(255, 0, 0)), 100);
    EXPECT_EQ(InkBounds(image.copy(0, 0, 30, 30)), QRect(10, 10, 10, 10));
    EXPECT_EQ(PixelColor(image, 40, 40), QColor(0, 0, 255));
    // A pen outline would reach past the rectangle's far edge at 50.
    const QRect oval = InkBounds(image.copy(25, 25, 35, 35)).translated(25, 25);
    EXPECT_TRUE(QRect(30, 30, 20, 20).contains(oval));
    EXPECT_GE(oval.width(), 19);
    // Equal counts show every blue pixel lies inside the area copied from (25, 25).
    EXPECT_EQ(CountPixels(image.copy(25, 25, 35, 35), QColor(0, 0, 255)),
              CountPixels(image, QColor(0, 0, 255)));
}

TEST(PainterGraphics, OvalOfZeroOrNegativeSizeDrawsNothing) {
    // Zero and negative widths and heights, each drawn on a fresh image.
    const double sizes[][2] = {{0, 10}, {10, 0}, {0, 0}, {-6, 10}, {10, -6}, {-6, -6}};
    for (const auto& size : sizes) {
        const QImage image = Draw(40, 40, [&](PainterGraphics& g) {
            g.SetDrawingColor(QColor(0, 255, 0));
            g.FillOval(20, 20, size[0], size[1]);
        });
        EXPECT_TRUE(InkBounds(image).isNull()) << size[0] << " x " << size[1];
    }
}

// ---- lines -----------------------------------------------------------------

TEST(PainterGraphics, ChangesThePenColourButNeverItsWidth) {
    QImage image = WhiteImage(40, 40);
    QPainter painter(&image);
    // A 3-wide pen is set before the graphics are built; the graphics are expected to keep this
    // width and replace only the colour.
    painter.setPen(QPen(Qt::black, 3));
    {
        PainterGraphics g(painter);
        g.SetDrawingColor(QColor(0, 0, 255));
        g.DrawLine(5, 20, 35, 20);
        // Flush pushes the held-back line to the painter before the pen is inspected.
        g.Flush();
        EXPECT_EQ(painter.pen().widthF(), 3);
        EXPECT_EQ(painter.pen().color(), QColor(0, 0, 255));
    }
    // The painter is ended before the pixels are read, so all painting on the image is finished.
    painter.end();
    // Ink 3 pixels tall confirms the line was drawn with the 3-wide pen.
    EXPECT_EQ(InkBounds(image).height(), 3);
    EXPECT_EQ(PixelColor(image, 20, 20), QColor(0, 0, 255));
}

TEST(PainterGraphics, DrawsLinesWithTheDevicesDefaultPen) {
    const QImage image = Draw(40, 40, [](PainterGraphics& g) {
        g.SetDrawingColor(QColor(255, 0, 0));
        g.DrawLine(5, 20, 35, 20);
    });
    // On a fresh device the pen is expected to be one pixel wide.
    EXPECT_EQ(InkBounds(image).height(), 1);
    EXPECT_EQ(PixelColor(image, 20, 20), QColor(255, 0, 0));
}

// Lines wait in the batch; whatever comes after them must still cover them,
// and the origin and colour they were drawn with must stay theirs.
TEST(PainterGraphics, HeldBackLinesKeepTheirPlaceInTheDrawingOrder) {
    const QImage image = Draw(40, 40, [](PainterGraphics& g) {
        g.SetDrawingColor(QColor(0, 0, 0));
        g.DrawLine(0, 5, 39, 5);
        g.SetDrawingColor(QColor(255, 255, 255));
        g.FillRectangle(0, 0, 20, 40);
        g.SetDrawingColor(QColor(0, 0, 0));
        g.DrawLine(0, 10, 39, 10);
        g.Translate(0, 10);
        g.DrawLine(0, 10, 39, 10);
        g.SetDrawingColor(QColor(255, 0, 0));
        g.DrawLine(0, 10, 19, 10);
    });
    // The first black line at y 5 is covered on x 0 to 19 by the white fill drawn after it, so it
    // must reach the image before the fill. The line at y 10 stays at 10, although the later
    // Translate(0, 10) moves the next line to y 20. The red half-line over that one wins only
    // where it was drawn later.
    EXPECT_EQ(PixelColor(image, 10, 5), QColor(255, 255, 255));
    EXPECT_EQ(PixelColor(image, 30, 5), QColor(0, 0, 0));
    EXPECT_EQ(PixelColor(image, 10, 10), QColor(0, 0, 0));
    EXPECT_EQ(PixelColor(image, 10, 20), QColor(255, 0, 0));
    EXPECT_EQ(PixelColor(image, 30, 20), QColor(0, 0, 0));
}

TEST(PainterGraphics, TranslateMovesTheOriginOfEveryKindOfDrawing) {
    QImage source(1, 1, QImage::Format_ARGB32_Premultiplied);
    source.fill(QColor(0, 255, 0));
    // Translate accumulates: the rectangle lands at (7, 9), the oval at (17, 19), the line at (27,
    // 29) and the picture at (37, 39); then −37, −39 brings the origin back to (0, 0).
    const QImage image = Draw(60, 60, [&](PainterGraphics& g) {
        g.Translate(7, 9);
        g.SetDrawingColor(QColor(255, 0, 0));
        g.FillRectangle(0, 0, 3, 3);
        g.Translate(10, 10);
        g.FillOval(0, 0, 6, 6);
        g.Translate(10, 10);
        g.DrawLine(0, 0, 4, 0);
        g.Translate(10, 10);
        g.DrawPicture(source, 0, 0, 2, 2, 0, 0, 1, 1);
        g.Translate(-37, -39);
        // A zero-length line is still expected to paint one pixel, in the last colour set.
        g.DrawLine(0, 59, 0, 59);
    });
    EXPECT_EQ(InkBounds(image.copy(0, 0, 15, 15)), QRect(7, 9, 3, 3));
    EXPECT_TRUE(
        QRect(17, 19, 6, 6).contains(InkBounds(image.copy(15, 15, 10, 10)).translated(15, 15)));
    // (20, 22) is the centre of the 6 × 6 oval at (17, 19).
    EXPECT_EQ(PixelColor(image, 20, 22), QColor(255, 0, 0));
    // The line from 0 to 4 covers 5 pixels, both ends included.
    EXPECT_EQ(InkBounds(image.copy(25, 25, 10, 10)).translated(25, 25), QRect(27, 29, 5, 1));
    EXPECT_EQ(InkBounds(image.copy(35, 35, 10, 10)).translated(35, 35), QRect(37, 39, 2, 2));
    EXPECT_EQ(PixelColor(image, 0, 59), QColor(255, 0, 0));
}

TEST(PainterGraphics, DrawsThePicturesSourceRectangleScaledIntoTheDestination) {
    QImage source(2, 2, QImage::Format_ARGB32_Premultiplied);
    source.setPixelColor(0, 0, QColor(255, 0, 0));
    source.setPixelColor(1, 0, QColor(0, 255, 0));
    source.setPixelColor(0, 1, QColor(0, 0, 255));
    source.setPixelColor(1, 1, QColor(0, 0, 0));
    const QImage image = Draw(60, 60, [&](PainterGraphics& g) {
        // The whole 2 × 2 source scaled into 20 × 20 makes each source pixel a 10 × 10 block,
        // sampled at 12 and 27.
        g.DrawPicture(source, 10, 10, 20, 20, 0, 0, 2, 2);
        // Source rect (1, 0, 1, 1) is the green pixel alone, stretched to 10 × 30.
        g.DrawPicture(source, 40, 10, 10, 30, 1, 0, 1, 1);
    });
    EXPECT_EQ(PixelColor(image, 12, 12), QColor(255, 0, 0));
    EXPECT_EQ(PixelColor(image, 27, 12), QColor(0, 255, 0));
    EXPECT_EQ(PixelColor(image, 12, 27), QColor(0, 0, 255));
    EXPECT_EQ(PixelColor(image, 27, 27), QColor(0, 0, 0));
    EXPECT_EQ(InkBounds(image.copy(35, 0, 25, 60)).translated(35, 0), QRect(40, 10, 10, 30));
    // 100 green pixels come from the scaled quadrant and 300 from the stretched pixel; an exact
    // count means no smoothing blends colours at the edges.
    EXPECT_EQ(CountPixels(image, QColor(0, 255, 0)), 100 + 300);
}

// ---- fonts and text --------------------------------------------------------

TEST(PainterGraphics, StartsWithTheSystemFontAtItsDefaultSize) {
    QImage image = WhiteImage(10, 10);
    const PainterGraphics g(image);
    // FontSize 0 stands for the default size, matching the application font.
    EXPECT_EQ(g.FontName(), "System");
    EXPECT_EQ(g.FontSize(), 0);
    EXPECT_EQ(g.Font().family(), QGuiApplication::font().family());
    EXPECT_EQ(g.Font().pointSizeF(), QGuiApplication::font().pointSizeF());
}

TEST(PainterGraphics, ResolvesFontNames) {
    QImage image = WhiteImage(10, 10);
    PainterGraphics g(image);
    g.SetFontName("Arial");
    EXPECT_EQ(g.FontName(), "Arial");
    // QFontInfo reports the family actually matched, so the name is expected to resolve to
    // Liberation Sans while FontName keeps the requested name.
    EXPECT_EQ(QFontInfo(g.Font()).family(), "Liberation Sans");
    g.SetFontName("System");
    EXPECT_EQ(g.Font().family(), QGuiApplication::font().family());
}

// Height of the ink of a capital H of the given size on a picture of the dpi.
int CapitalHeight(double size, double dotsPerMeter) {
    // The resolution setters take whole dots per metre, hence qRound; the H's baseline is at y
    // 150, so its ink sits above it.
    QImage image = WhiteImage(200, 200);
    image.setDotsPerMeterX(qRound(dotsPerMeter));
    image.setDotsPerMeterY(qRound(dotsPerMeter));
    {
        PainterGraphics g(image);
        g.SetFontName("Arial");
        g.SetFontSize(size);
        g.DrawText("H", 20, 150, 0, false);
    }
    return InkBounds(image).height();
}

TEST(PainterGraphics, FontSizeIsInDeviceUnitsWhateverTheResolution) {
    // Liberation Sans's capitals are 0.69 of its size tall.
    for (const double size : {12.0, 28.0, 67.0}) {
        // At size 28, capitals come out about 19.3 pixels tall at 96 dpi. The 300 dpi picture is
        // expected within one pixel of that, so the size does not scale with resolution.
        const int at96 = CapitalHeight(size, 96 / 0.0254);
        const int at300 = CapitalHeight(size, kDotsPerMeterAt300Dpi);
        EXPECT_NEAR(at96, 0.69 * size, 1.5) << size;
        EXPECT_NEAR(at300, at96, 1) << size;
    }
}

TEST(PainterGraphics, MeasuresTextInTheCurrentFontOnItsDevice) {
    QImage screen = WhiteImage(10, 10);
    QImage fine = WhiteImage(10, 10);
    fine.setDotsPerMeterX(qRound(kDotsPerMeterAt300Dpi));
    fine.setDotsPerMeterY(qRound(kDotsPerMeterAt300Dpi));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(72);

    // The same expectations hold on a default image, a 300 dpi image and a 72 dpi PDF page.
    for (QPaintDevice* device : std::initializer_list<QPaintDevice*>{&screen, &fine, &pdf}) {
        PainterGraphics g(*device);
        g.SetFontName("Arial");
        g.SetFontSize(28);
        const double once = g.TextWidth("Vek Maze");
        // At size 28 the eight-character sample is expected to be between 84 and 168 units wide.
        EXPECT_GT(once, 28 * 3);
        EXPECT_LT(once, 28 * 6);
        // Width is expected to add up over repeated text within 1%, and to halve with the size
        // within 3%.
        EXPECT_NEAR(g.TextWidth("Vek MazeVek Maze"), 2 * once, 0.01 * once);
        EXPECT_EQ(g.TextWidth(""), 0);
        g.SetFontSize(14);
        EXPECT_NEAR(g.TextWidth("Vek Maze"), once / 2, 0.03 * once);
    }
}

// Draws in red with the baseline at (20, 60) on a 300 × 200 image, at size 28.
QImage DrawnText(const QString& text) {
    return Draw(300, 200, [&](PainterGraphics& g) {
        g.SetFontName("Arial");
        g.SetFontSize(28);
        g.SetDrawingColor(QColor(255, 0, 0));
        g.DrawText(text, 20, 60, 0, false);
    });
}

TEST(PainterGraphics, DrawsTextAboveItsBaselineInTheDrawingColour) {
    const QRect capitals = InkBounds(DrawnText("HIEF"));
    // Capitals end on row 59, just above the baseline at 60; their top is near 60 − 0.69 × 28 ≈
    // 40.7.
    EXPECT_EQ(capitals.bottom(), 59);
    EXPECT_NEAR(capitals.top(), 60 - 0.69 * 28, 1.5);
    EXPECT_NEAR(capitals.left(), 20, 3);

    // Only descenders go below the baseline.
    const QRect descenders = InkBounds(DrawnText("gjpq"));
    // Descenders reach below row 62, and the bodies of their letters rise above row 50.
    EXPECT_GT(descenders.bottom(), 62);
    EXPECT_LT(descenders.top(), 50);
    // More than 50 pixels are expected in the exact drawing colour, despite smoothed edges.
    EXPECT_GT(CountPixels(DrawnText("HIEF"), QColor(255, 0, 0)), 50);
}

TEST(PainterGraphics, WritesAPdfPage) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setResolution(72);
        // g is declared after the writer, so it is destroyed first, before the writer finishes the
        // PDF; the scope closes both before the buffer is read.
        PainterGraphics g(pdf);
        g.SetDrawingColor(QColor(0, 0, 0));
        g.DrawLine(10, 10, 100, 10);
        g.SetFontName("Arial");
        g.SetFontSize(16);
        g.DrawText("Vek Maze", 20, 40, 0, false);
    }
    EXPECT_TRUE(buffer.data().startsWith("%PDF"));
}

// The page's drawing commands, inflated from the first content stream.
QByteArray PageContent(const QByteArray& pdf) {
    // Skips the 7 characters of the stream keyword and its newline, then takes everything up to
    // endstream as the compressed data.
    const qsizetype start = pdf.indexOf("stream\n") + 7;
    const qsizetype end = pdf.indexOf("endstream", start);
    // qUncompress expects a four-byte big-endian length header before the zlib data, so one is
    // prepended. A failed inflate yields an empty array, which StrokesPdfLinesWithThePensOwnWidth
    // checks for.
    QByteArray compressed = QByteArray::fromHex("01000000") + pdf.mid(start, end - start);
    return qUncompress(compressed);
}

TEST(PainterGraphics, StrokesPdfLinesWithThePensOwnWidth) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setResolution(72);
        PainterGraphics g(pdf);
        g.SetDrawingColor(QColor(0, 0, 0));
        g.DrawLine(10, 10, 100, 10);
    }
    const QByteArray content = PageContent(buffer.data());
    ASSERT_FALSE(content.isEmpty());
    // In PDF operators, "1 w" sets a line width of 1, and "m", "l" and "S" move, draw to and
    // stroke. The line is therefore expected as one stroked path from (10, 10) to (100, 10).
    EXPECT_TRUE(content.contains("1 w")) << content.toStdString();
    EXPECT_TRUE(content.contains("10 10 m\n100 10 l\nS")) << content.toStdString();
}

TEST(PainterGraphics, JoinsTheWallsOfAGridBeforeTheyReachTheDevice) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setResolution(72);
        PainterGraphics g(pdf);
        g.SetDrawingColor(QColor(0, 0, 0));
        // Nine 5-point cells from (10, 10) give 36 walls, with the inner ones drawn twice.
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                const double x0 = 10 + 5 * x;
                const double y0 = 10 + 5 * y;
                g.DrawLine(x0, y0, x0 + 5, y0);
                g.DrawLine(x0 + 5, y0, x0 + 5, y0 + 5);
                g.DrawLine(x0, y0 + 5, x0 + 5, y0 + 5);
                g.DrawLine(x0, y0, x0, y0 + 5);
            }
        }
    }
    const QByteArray content = PageContent(buffer.data());
    // Joined, the walls make 4 horizontal and 4 vertical grid lines, so 8 move operators; the
    // bottom edge at y 10 + 3 × 5 = 25 runs from x 10 to 25.
    EXPECT_EQ(content.count(" m\n"), 8) << content.toStdString();
    EXPECT_TRUE(content.contains("10 25 m\n25 25 l")) << content.toStdString();
}

TEST(PainterGraphics, RefusesADeviceThatCannotBeDrawnOn) {
    QImage nothing;
    // A null image cannot be painted on, so construction is expected to throw.
    EXPECT_ANY_THROW(PainterGraphics g(nothing));
}

}  // namespace

}  // namespace platform
