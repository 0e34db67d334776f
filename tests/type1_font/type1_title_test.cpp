#include <gtest/gtest.h>
#include <QFile>
#include <QImage>
#include <QPainterPath>
#include <QRawFont>
#include <QTemporaryDir>
#include <algorithm>

#include "app/maze_printing.h"
#include "platform/draw/painter_graphics.h"
#include "render/maze_titles.h"
#include "support/app/fake_output_host.h"
#include "support/app/title_dialog_driver.h"
#include "support/platform/desktop/scripted_desktop_services.h"
#include "support/platform/files/pdf_probe.h"
#include "support/render/maze_pdf_file.h"
#include "support/render/test_mazes.h"

namespace {

// Set before main starts the application: fontconfig reads its configuration
// once, when the first font is looked up.
[[maybe_unused]] const bool kType1FontConfiguration =
    qputenv("FONTCONFIG_FILE", VEKMAZE_TYPE1_FONTS_CONF);

const QString kTitle = QStringLiteral("Sunday puzzle");

QRawFont TitleFont() {
    QImage surface(10, 10, QImage::Format_ARGB32_Premultiplied);
    platform::PainterGraphics g(surface);
    g.SetFontName("Arial");
    g.SetFontSize(16);
    return QRawFont::fromFont(g.Font());
}

// The pages below are only worth reading where the title font really is a
// Type 1 font: outlines, but none of a TrueType or OpenType font's tables.
TEST(Type1TitleFont, IsWhatArialResolvesTo) {
    const QRawFont font = TitleFont();
    EXPECT_EQ(font.familyName().toStdString(), "Nimbus Sans");
    EXPECT_TRUE(font.fontTable("head").isEmpty());
    const QList<quint32> glyphs = font.glyphIndexesForString("S");
    ASSERT_EQ(glyphs.size(), 1);
    EXPECT_FALSE(font.pathForGlyph(glyphs.front()).isEmpty());
}

enum class Page { Pdf, Printed };

void PrintTo(Page page, std::ostream* os) {
    *os << (page == Page::Pdf ? "pdf_page" : "printed_page");
}

class PlainTitleInType1Font : public testing::TestWithParam<Page> {
  protected:
    // The page as the user makes it: exported as a PDF, or printed to a PDF
    // file through the print dialog and the title dialog.
    QByteArray WritePage() {
        if (GetParam() == Page::Pdf) {
            WriteMazePdf(host_, kTitle, path_);
        } else {
            services_->AnswerPrinterDialogWithPdf(path_);
            AnswerNextTitleDialog(TitleDialogAnswer::OkTyping(kTitle));
            output::PrintMaze(host_);
        }
        QFile file(path_);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir_;
    const QString path_ = dir_.filePath("page.pdf");
    ScopedScriptedDesktopServices services_;
    FakeOutputHost host_{CombMaze(40, 40)};
};

TEST_P(PlainTitleInType1Font, IsTextInTheEmbeddedFontWithNoPictures) {
    const QByteArray pdf = WritePage();
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_TRUE(PdfPictures(pdf).empty());
    const QStringList lines = PdfTextLines(path_);
    EXPECT_TRUE(lines.contains(kTitle)) << lines.join(" | ").toStdString();
    EXPECT_TRUE(lines.contains(render::PageCaption(host_))) << lines.join(" | ").toStdString();
    const QStringList fonts = PdfFontNames(pdf);
    EXPECT_TRUE(std::any_of(fonts.begin(), fonts.end(), [](const QString& name) {
        return name.contains("NimbusSans");
    })) << fonts.join(", ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Pages, PlainTitleInType1Font, testing::Values(Page::Pdf, Page::Printed),
                         [](const testing::TestParamInfo<Page>& info) {
                             return testing::PrintToString(info.param);
                         });

}  // namespace
