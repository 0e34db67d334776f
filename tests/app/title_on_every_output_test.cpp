/*
 * Checks that a title made of colour emoji, words, or both shows the same way on the exported
 * picture, the PDF page and the printed page. Each output is made as the program makes it. The
 * title is then laid out again with the same font and page layout to find where each character
 * sits, and InkOfCharacters reports, per character, whether ink shows there and whether it is
 * coloured. The picture is the reference that both pages must match. A second fixture checks that
 * word titles leave a page's PDF drawing commands as plain QPainter text drew them, and that words
 * next to emoji still come out as extractable text.
 */
#include <gtest/gtest.h>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>
#include <string>

#include "app/maze_printing.h"
#include "platform/draw/painter_graphics.h"
#include "platform/draw/pdf_document.h"
#include "render/maze_pdf.h"
#include "render/maze_picture.h"
#include "render/page_layout.h"
#include "render/printed_page.h"
#include "support/app/fake_output_host.h"
#include "support/app/title_dialog_driver.h"
#include "support/platform/desktop/scripted_desktop_services.h"
#include "support/platform/draw/character_ink.h"
#include "support/platform/files/pdf_probe.h"
#include "support/render/maze_pdf_file.h"
#include "support/render/test_mazes.h"

namespace {

// Colour emoji come from a font of coloured bitmaps without outlines; the
// mouse has an outline in a font of plain symbols as well.
const QString kPuzzlePiece = QStringLiteral("\U0001F9E9");
const QString kMouse = QStringLiteral("\U0001F42D");
const QString kCheese = QStringLiteral("\U0001F9C0");

struct TitleCase {
    const char* name;
    QString title;
};

void PrintTo(const TitleCase& c, std::ostream* os) {
    *os << c.name;
}

std::string Describe(const CharacterInk& ink) {
    return ink.character.toStdString() + (ink.inked ? " inked" : " blank") +
           (ink.coloured ? " in colour" : "");
}

std::vector<std::string> Describe(const std::vector<CharacterInk>& inks) {
    std::vector<std::string> described;
    for (const CharacterInk& ink : inks) described.push_back(Describe(ink));
    return described;
}

// Lays the title out as the outputs draw it: Arial at the layout's title size, centred on the page
// width, on the title baseline. The character positions only line up with the drawn title if this
// matches.
LaidOutText LayOutTitle(platform::Graphics& g, const render::TitledPageLayout& layout,
                        const QString& title) {
    g.SetFontName("Arial");
    g.SetFontSize(static_cast<double>(layout.titleFontSize));
    const double x =
        static_cast<double>(render::CentredTextX(layout.pageWidth, g.TextWidth(title)));
    return LayOutText(g, title, x, static_cast<double>(layout.titleBaseline));
}

class TitleOnEveryOutput : public testing::TestWithParam<TitleCase> {
  protected:
    const QString& Title() const { return GetParam().title; }

    std::vector<CharacterInk> OnPicture() {
        QImage picture = render::RenderMazePicture(host_, Title()).value();
        // The graphics object on the picture is used only to measure, and it is gone when the
        // lambda returns, before InkOfCharacters reads the picture; the scale is 1 because picture
        // pixels are layout units.
        const LaidOutText title = [&] {
            platform::PainterGraphics g(picture);
            return LayOutTitle(g, render::kPictureLayout, Title());
        }();
        return InkOfCharacters(picture, title, 1);
    }

    // The page is looked at at 144 dots per inch, two pixels a point.
    std::vector<CharacterInk> OnPdfPage() {
        const QString path = dir_.filePath("page.pdf");
        WriteMazePdf(host_, Title(), path);
        // The title is measured on a fresh PDF document of the same page size, since the written
        // file is only read back as a rendered image.
        platform::PdfDocument measure(render::kPdfPageWidth, render::kPdfPageHeight);
        const LaidOutText title = LayOutTitle(*measure.Graphics(), render::kPdfPageLayout, Title());
        return InkOfCharacters(RenderPdfPage(path, 144), title, 2);
    }

    // The scripted printer draws 300 dots an inch; the page is looked at at
    // half that.
    std::vector<CharacterInk> OnPrintedPage() {
        const QString path = dir_.filePath("printed.pdf");
        // The printer dialog is answered with a PDF file and the title dialog with the typed
        // title, so PrintMaze prints to that file.
        services_->AnswerPrinterDialogWithPdf(path);
        AnswerNextTitleDialog(TitleDialogAnswer::OkTyping(Title()));
        output::PrintMaze(host_);
        // The setup passed in the first recorded call is reused to open a second printer on a
        // throwaway PDF, only to get the page size and text metrics the print saw.
        const platform::PrinterSetup setup = services_->Calls().front().printerSetup;
        services_->AnswerPrinterDialogWithPdf(dir_.filePath("measure.pdf"));
        const std::unique_ptr<QPrinter> printer = services_->OpenPrinterDialog(setup, nullptr);
        platform::PainterGraphics g(*printer);
        const render::TitledPageLayout layout = render::LayoutPrintedPage(g.Width(), g.Height());
        const LaidOutText title = LayOutTitle(g, layout, Title());
        // Layout units are printer dots at 300 per inch, and the page is rendered at 150, so each
        // dot is half a pixel.
        return InkOfCharacters(RenderPdfPage(path, 150), title, 0.5);
    }

    QTemporaryDir dir_;
    // The scripted desktop services stand in for the real ones for each test's life, answering the
    // printer dialog as told.
    ScopedScriptedDesktopServices services_;
    FakeOutputHost host_{CombMaze(40, 40)};
};

// Every character but a space shows on the picture, the colour emoji in
// colour; this is what the pages must match.
TEST_P(TitleOnEveryOutput, ThePictureShowsEveryCharacterAndEmojiInColour) {
    for (const CharacterInk& ink : OnPicture()) {
        SCOPED_TRACE(Describe(ink));
        // Only a space may be blank.
        EXPECT_EQ(ink.inked, ink.character != " ");
        // The mouse's colour is left unchecked: it may come from the font of plain symbols.
        if (ink.character == kPuzzlePiece || ink.character == kCheese) {
            EXPECT_TRUE(ink.coloured);
        }
    }
}

// Each page is made before the picture it is compared with: making it must
// leave the fonts as the picture needs them.
TEST_P(TitleOnEveryOutput, ThePdfPageShowsEveryCharacterAsThePictureShowsIt) {
    const std::vector<CharacterInk> page = OnPdfPage();
    // Comparing the described lists checks the count and order of characters as well as their ink.
    EXPECT_EQ(Describe(page), Describe(OnPicture()));
}

TEST_P(TitleOnEveryOutput, ThePrintedPageShowsEveryCharacterAsThePictureShowsIt) {
    const std::vector<CharacterInk> page = OnPrintedPage();
    EXPECT_EQ(Describe(page), Describe(OnPicture()));
}

// Emoji alone, words around emoji, and words alone; each case's name becomes its test name.
INSTANTIATE_TEST_SUITE_P(
    Titles, TitleOnEveryOutput,
    testing::Values(TitleCase{"three_emoji", kPuzzlePiece + kMouse + kCheese},
                    TitleCase{"words_and_emoji",
                              "Maze " + kPuzzlePiece + kMouse + kCheese + " fun"},
                    TitleCase{"words_only", "Sunday puzzle"}),
    [](const testing::TestParamInfo<TitleCase>& info) { return info.param.name; });

// ---- titles in words ---------------------------------------------------------------

// Text drawn as every page drew it before glyphs could become pictures.
class TextAsQPainterDrawsIt : public platform::PainterGraphics {
  public:
    explicit TextAsQPainterDrawsIt(QPainter& painter)
        : PainterGraphics(painter), painter_(painter) {}
    // Flushes whatever the base class still holds first, so the text keeps its place in the
    // drawing order; the last two arguments are ignored.
    void DrawText(const QString& text, double x, double y, double, bool) override {
        Flush();
        painter_.setFont(Font());
        painter_.drawText(QPointF(x, y), text);
    }

  private:
    QPainter& painter_;
};

class TitleInWords : public testing::Test {
  protected:
    enum class Page { Pdf, Printed };

    // The drawing commands of the page, its text drawn as it is now or as it
    // was before.
    QByteArray PageContent(Page page, bool asBefore, const QString& title) {
        // Each call writes a new numbered file, so the earlier page's file is not overwritten.
        const QString path = PathOf(QString("page%1.pdf").arg(pages_++));
        std::unique_ptr<QPaintDevice> device =
            page == Page::Printed ? PrinterDevice(path) : PdfDevice(path);
        {
            QPainter painter(device.get());
            std::unique_ptr<platform::PainterGraphics> g =
                asBefore ? std::make_unique<TextAsQPainterDrawsIt>(painter)
                         : std::make_unique<platform::PainterGraphics>(painter);
            if (page == Page::Printed) {
                // The printed page is laid out from the device's own size in dots.
                const render::TitledPageLayout layout =
                    render::LayoutPrintedPage(device->width(), device->height());
                render::DrawPrintedMazePage(*g, layout, host_, title);
            } else {
                render::DrawMazePdfPage(*g, host_, title);
            }
        }
        // The painter has already ended with its scope; destroying the device finishes the file,
        // and only then is it read back.
        device.reset();
        QFile file(path);
        // A file that cannot be opened gives empty content, which the test's assertion on the
        // first page catches.
        return file.open(QIODevice::ReadOnly) ? PdfPageContent(file.readAll()) : QByteArray();
    }

    QString PathOf(const QString& name) const { return dir_.filePath(name); }

    FakeOutputHost host_{CombMaze(20, 20)};

  private:
    std::unique_ptr<QPaintDevice> PrinterDevice(const QString& path) {
        services_->AnswerPrinterDialogWithPdf(path);
        platform::PrinterSetup setup;
        // 300 dots an inch each way, as OnPrintedPage's print draws.
        setup.MaxHorizontalResolution = 300;
        setup.MaxVerticalResolution = 300;
        return services_->OpenPrinterDialog(setup, nullptr);
    }

    static std::unique_ptr<QPaintDevice> PdfDevice(const QString& path) {
        auto pdf = std::make_unique<QPdfWriter>(path);
        // At 72 dots an inch one unit is one point, so the page size is given in points, with no
        // margins.
        pdf->setResolution(72);
        pdf->setPageSize(
            QPageSize(QSizeF(render::kPdfPageWidth, render::kPdfPageHeight), QPageSize::Point));
        pdf->setPageMargins(QMarginsF(0, 0, 0, 0));
        return pdf;
    }

    QTemporaryDir dir_;
    ScopedScriptedDesktopServices services_;
    int pages_ = 0;
};

TEST_F(TitleInWords, LeavesThePagesDrawingCommandsAsTheyWere) {
    for (const Page page : {Page::Pdf, Page::Printed}) {
        // A plain title and one with accented letters, a dash and a fraction, on both kinds of
        // page.
        for (const QString& title : {QString("Sunday puzzle"), QString("Été à Zürich – ½")}) {
            SCOPED_TRACE(title.toStdString() + (page == Page::Printed ? " printed" : " on PDF"));
            const QByteArray before = PageContent(page, true, title);
            ASSERT_FALSE(before.isEmpty());
            EXPECT_EQ(PageContent(page, false, title).toStdString(), before.toStdString());
        }
    }
}

TEST_F(TitleInWords, AroundEmojiStayTextOnThePdfPage) {
    const QString path = PathOf("page.pdf");
    // Extracted text should still hold the words on each side of the emoji.
    WriteMazePdf(host_, "Maze " + kPuzzlePiece + kMouse + kCheese + " fun", path);
    const QString text = PdfTextLines(path).join(' ');
    EXPECT_TRUE(text.contains("Maze")) << text.toStdString();
    EXPECT_TRUE(text.contains("fun")) << text.toStdString();
}

}  // namespace
