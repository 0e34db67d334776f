#include <gtest/gtest.h>
#include <QBuffer>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>
#include <functional>

#include "platform/draw/painter_graphics.h"
#include "support/platform/draw/character_ink.h"
#include "support/platform/draw/test_images.h"
#include "support/platform/files/pdf_probe.h"

namespace platform {

namespace {

const QString kPuzzlePiece = QStringLiteral("\U0001F9E9");
const QString kMouse = QStringLiteral("\U0001F42D");
const QString kCheese = QStringLiteral("\U0001F9C0");

using PageDrawing = std::function<void(QPaintDevice&)>;

// A surface drawn through Qt's PDF engine, and how to look at its page.
struct PdfSurface {
    const char* name;
    // The page, of the given size, as a PDF file.
    QByteArray (*draw)(const PageDrawing& drawing, const QPageSize& size);
    // A font size that suits the surface's units.
    double fontSize;
    // The resolution the page is rasterised at, and its pixels per unit.
    int viewDotsPerInch;
    double pixelsPerUnit;
};

QByteArray PdfWriterPage(const PageDrawing& drawing, const QPageSize& size) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setPageSize(size);
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setResolution(72);
        drawing(pdf);
    }
    return buffer.data();
}

QByteArray PrinterPage(const PageDrawing& drawing, const QPageSize& size) {
    const QTemporaryDir dir;
    const QString path = dir.filePath("printed.pdf");
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(size);
        printer.setFullPage(true);
        printer.setResolution(300);
        drawing(printer);
    }
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const PdfSurface kPdfWriter{"pdf_writer", PdfWriterPage, 16, 288, 4};
const PdfSurface kPdfPrinter{"pdf_printer", PrinterPage, 67, 300, 1};

void PrintTo(const PdfSurface& surface, std::ostream* os) {
    *os << surface.name;
}

QPageSize Letter() {
    return QPageSize(QPageSize::Letter);
}

// The length of one of the surface's units on the page.
double PointsPerUnit(const PdfSurface& surface) {
    return 72 * surface.pixelsPerUnit / surface.viewDotsPerInch;
}

QImage Rasterised(const QByteArray& pdf, int dotsPerInch) {
    const QTemporaryDir dir;
    const QString path = dir.filePath("page.pdf");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(pdf);
    file.close();
    return RenderPdfPage(path, dotsPerInch);
}

void UseTitleFont(Graphics& g, double size) {
    g.SetFontName("Arial");
    g.SetFontSize(size);
    g.SetDrawingColor(Qt::black);
}

// ---- text without bitmap glyphs ------------------------------------------------

struct PlainTextCase {
    const char* name;
    QString text;
};

void PrintTo(const PlainTextCase& c, std::ostream* os) {
    *os << c.name;
}

class TextWithOutlinesOnPdf : public testing::TestWithParam<std::tuple<PdfSurface, PlainTextCase>> {
};

// Only glyphs without outlines need pictures: any other text reaches the page
// as the very drawing commands QPainter gives it.
TEST_P(TextWithOutlinesOnPdf, IsDrawnAsTheSameTextAsBefore) {
    const auto& [surface, c] = GetParam();
    const auto page = [&](bool throughGraphics) {
        return PdfPageContent(surface.draw(
            [&](QPaintDevice& device) {
                QPainter painter(&device);
                PainterGraphics g(painter);
                UseTitleFont(g, surface.fontSize);
                g.Translate(surface.fontSize, 0);
                if (throughGraphics) {
                    g.DrawText(c.text, 10, 3 * surface.fontSize, 0, false);
                    return;
                }
                g.Flush();
                painter.setFont(g.Font());
                painter.drawText(QPointF(10, 3 * surface.fontSize), c.text);
            },
            Letter()));
    };
    const QByteArray expected = page(false);
    EXPECT_FALSE(expected.isEmpty());
    EXPECT_EQ(page(true).toStdString(), expected.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextWithOutlinesOnPdf,
    testing::Combine(testing::Values(kPdfWriter, kPdfPrinter),
                     testing::Values(PlainTextCase{"latin", "Sunday puzzle"},
                                     PlainTextCase{"accents_and_dashes", "Été à Zürich – ½ — ok"},
                                     PlainTextCase{"cyrillic", "Лабиринт"},
                                     PlainTextCase{"symbols_from_a_fallback_font",
                                                   "\u2709 \u26A0 \u2696"},
                                     PlainTextCase{"emoji_with_an_outline", kMouse},
                                     PlainTextCase{"empty", ""})),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

// ---- colour emoji ----------------------------------------------------------------

// Each character's ink, within its advance and from a font size above the
// baseline to a third below.
std::vector<QRect> InkOfEachCharacter(const QImage& picture, const LaidOutText& text,
                                      double pixelsPerUnit) {
    const QImage rgb = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    std::vector<QRect> inks;
    for (std::size_t i = 0; i + 1 < text.edges.size(); ++i) {
        const QRect cell(QPoint(qRound(text.edges[i] * pixelsPerUnit),
                                qRound((text.baseline - text.fontSize) * pixelsPerUnit)),
                         QPoint(qRound(text.edges[i + 1] * pixelsPerUnit) - 1,
                                qRound((text.baseline + text.fontSize / 3) * pixelsPerUnit) - 1));
        inks.push_back(InkBounds(rgb.copy(cell)).translated(cell.topLeft()));
    }
    return inks;
}

class ColourEmojiOnPdf : public testing::TestWithParam<PdfSurface> {};

// The raster engine draws colour emoji itself, as on the exported picture:
// the page shows each where and as large as the raster engine puts it.
TEST_P(ColourEmojiOnPdf, ShowInTheirAdvanceAtTheSizeTheRasterEngineDrawsThem) {
    const PdfSurface& surface = GetParam();
    const double size = surface.fontSize;
    const QString text = "H" + kPuzzlePiece + kMouse + kCheese + "H";
    const QPointF start(2 * size, 3 * size);
    LaidOutText onPage;
    const QByteArray pdf = surface.draw(
        [&](QPaintDevice& device) {
            PainterGraphics g(device);
            UseTitleFont(g, size);
            g.Translate(size, size);
            g.DrawText(text, start.x(), start.y(), 0, false);
            onPage = LayOutText(g, text, start.x() + size, start.y() + size);
        },
        Letter());
    const QImage page = Rasterised(pdf, surface.viewDotsPerInch);
    ASSERT_FALSE(page.isNull());

    QImage reference = WhiteImage(page.width(), page.height());
    LaidOutText onReference;
    {
        PainterGraphics g(reference);
        const double scale = surface.pixelsPerUnit;
        UseTitleFont(g, size * scale);
        g.DrawText(text, (start.x() + size) * scale, (start.y() + size) * scale, 0, false);
        onReference = LayOutText(g, text, (start.x() + size) * scale, (start.y() + size) * scale);
    }
    const std::vector<QRect> expected = InkOfEachCharacter(reference, onReference, 1);
    const std::vector<QRect> actual = InkOfEachCharacter(page, onPage, surface.pixelsPerUnit);
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(onPage.characters[i].toStdString());
        ASSERT_FALSE(actual[i].isNull());
        EXPECT_NEAR(actual[i].left(), expected[i].left(), 2);
        EXPECT_NEAR(actual[i].right(), expected[i].right(), 2);
        EXPECT_NEAR(actual[i].top(), expected[i].top(), 2);
        EXPECT_NEAR(actual[i].bottom(), expected[i].bottom(), 2);
    }
}

// Given the colour emoji font, Qt's PDF engine upsets the measure of its
// glyphs for every surface drawn after it: a picture saved after a PDF page
// would squeeze its emoji together.
TEST(PdfPagesOfColourEmoji, LeaveTheirMeasureOnLaterSurfacesAlone) {
    const QString text = kPuzzlePiece + kCheese;
    const auto drawnOnAPicture = [&] {
        QImage picture = WhiteImage(300, 100);
        PainterGraphics g(picture);
        UseTitleFont(g, 28);
        g.DrawText(text, 10, 60, 0, false);
        return g.TextWidth(text);
    };
    const double width = drawnOnAPicture();
    EXPECT_GT(width, 2 * 28);
    for (const PdfSurface& surface : {kPdfWriter, kPdfPrinter}) {
        surface.draw(
            [&](QPaintDevice& device) {
                PainterGraphics g(device);
                UseTitleFont(g, surface.fontSize);
                g.DrawText(text, 10, 3 * surface.fontSize, 0, false);
            },
            Letter());
        EXPECT_EQ(drawnOnAPicture(), width) << "after the " << surface.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Surfaces, ColourEmojiOnPdf, testing::Values(kPdfWriter, kPdfPrinter),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- a line wider than the page ----------------------------------------------------

// One picture dot, in points: pictures are whole dots, so an edge may stand
// out by less than one.
constexpr double kPictureDot = 72.0 / 600;

// Where a picture was drawn, in the surface's units.
QRectF InUnits(const QRectF& points, const PdfSurface& surface) {
    const double scale = 1 / PointsPerUnit(surface);
    return QRectF(points.topLeft() * scale, points.size() * scale);
}

struct ViewCase {
    const char* name;
    // The painter's clip, in the page's units; none when empty.
    QRectF (*clip)(const QSizeF& page, double baseline);
};

void PrintTo(const ViewCase& c, std::ostream* os) {
    *os << c.name;
}

const ViewCase kWholePage{"whole_page", [](const QSizeF&, double) { return QRectF(); }};
// A window through the middle of the line that cuts off its descent.
const ViewCase kClipped{"clipped", [](const QSizeF& page, double baseline) {
                            return QRectF(0.25 * page.width(), 0, 0.35 * page.width(), baseline);
                        }};

class ColourEmojiBeyondTheView : public testing::TestWithParam<std::tuple<PdfSurface, ViewCase>> {};

// A line of colour emoji that runs off the page on both sides is drawn as
// pictures of the part that shows, at 600 dots an inch, and no more.
TEST_P(ColourEmojiBeyondTheView, ArePicturesOfWhatShowsAndNoMore) {
    const auto& [surface, view] = GetParam();
    const double size = surface.fontSize;
    const double baseline = 3 * size;
    QRectF shown;
    const QByteArray pdf = surface.draw(
        [&](QPaintDevice& device) {
            QPainter painter(&device);
            shown = QRectF(0, 0, device.width(), device.height());
            const QRectF clip = view.clip(shown.size(), baseline + size);
            if (!clip.isEmpty()) {
                painter.setClipRect(clip);
                shown = clip;
            }
            PainterGraphics g(painter);
            UseTitleFont(g, size);
            g.Translate(size, size);
            g.DrawText(kCheese.repeated(120), -60 * size, baseline, 0, false);
        },
        Letter());
    const std::vector<PdfPicture> pictures = PdfPictures(pdf);
    ASSERT_FALSE(pictures.empty());
    const double dot = kPictureDot / PointsPerUnit(surface);
    QRectF drawn;
    for (const PdfPicture& picture : pictures) {
        const QRectF area = InUnits(picture.area, surface);
        SCOPED_TRACE(testing::PrintToString(area));
        EXPECT_TRUE(shown.adjusted(-dot, -dot, dot, dot).contains(area));
        EXPECT_NEAR(picture.image.width(), picture.area.width() / kPictureDot, 0.01);
        EXPECT_NEAR(picture.image.height(), picture.area.height() / kPictureDot, 0.01);
        drawn |= area;
    }
    // The emoji show across the whole width in view.
    EXPECT_LT(drawn.left(), shown.left() + dot);
    EXPECT_GT(drawn.right(), shown.right() - dot);
}

INSTANTIATE_TEST_SUITE_P(Views, ColourEmojiBeyondTheView,
                         testing::Combine(testing::Values(kPdfWriter, kPdfPrinter),
                                          testing::Values(kWholePage, kClipped)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

class ColourEmojiOffThePage : public testing::TestWithParam<PdfSurface> {};

// Where a line runs off the page, the page shows the very dots, at the very
// places, that a picture of the whole line has on a page wide enough for it.
TEST_P(ColourEmojiOffThePage, ShowTheDotsOfAPictureOfTheWholeLine) {
    const PdfSurface& surface = GetParam();
    const auto pictures = [&](const QPageSize& size) {
        return PdfPictures(surface.draw(
            [&](QPaintDevice& device) {
                PainterGraphics g(device);
                UseTitleFont(g, surface.fontSize);
                g.DrawText(kCheese.repeated(100), 2 * surface.fontSize, 3 * surface.fontSize, 0,
                           false);
            },
            size));
    };
    const QSizeF letter = Letter().size(QPageSize::Point);
    const std::vector<PdfPicture> whole =
        pictures(QPageSize(QSizeF(4 * letter.width(), letter.height()), QPageSize::Point));
    const std::vector<PdfPicture> cut = pictures(Letter());
    ASSERT_EQ(whole.size(), 1u);
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_LT(cut.front().image.width(), whole.front().image.width() / 2);

    const QPointF offset =
        (cut.front().area.topLeft() - whole.front().area.topLeft()) / kPictureDot;
    const QPoint dots = offset.toPoint();
    EXPECT_NEAR(offset.x(), dots.x(), 0.01);
    EXPECT_NEAR(offset.y(), dots.y(), 0.01);
    const QImage expected = whole.front().image.copy(QRect(dots, cut.front().image.size()));
    EXPECT_TRUE(cut.front().image == expected);
}

INSTANTIATE_TEST_SUITE_P(Surfaces, ColourEmojiOffThePage, testing::Values(kPdfWriter, kPdfPrinter),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace platform
