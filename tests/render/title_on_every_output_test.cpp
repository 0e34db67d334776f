/*
 * Checks that a maze's title inks each of its characters the same way on the saved picture, the
 * exported PDF page and the printed page. Each output is rendered to an image, and the title is
 * laid out again with the same font and layout so that InkOfCharacters knows where each character
 * sits and can report whether it was inked and in colour. The picture is the reference that the
 * two page tests compare against, for each of three titles.
 */
#include <gtest/gtest.h>
#include <QPrinter>
#include <QTemporaryDir>
#include <string>

#include "platform/painter_graphics.h"
#include "platform/pdf_document.h"
#include "render/maze_printing.h"
#include "render/page_layout.h"
#include "render/pdf_export.h"
#include "render/picture_export.h"
#include "support/character_ink.h"
#include "support/fake_output_host.h"
#include "support/pdf_probe.h"
#include "support/scripted_desktop_services.h"
#include "support/test_mazes.h"
#include "support/title_dialog_driver.h"

namespace {

// Colour emoji come from a font of coloured bitmaps without outlines; the
// mouse has an outline in a font of plain symbols as well.
const QString kPuzzlePiece = QStringLiteral("\U0001F9E9");
// Unlike the other two emoji, the mouse is not required to be in colour, since its glyph can come
// from the plain symbol font.
const QString kMouse = QStringLiteral("\U0001F42D");
const QString kCheese = QStringLiteral("\U0001F9C0");

struct TitleCase {
    const char* name;
    QString title;
};

// GoogleTest calls this to print a parameter, so failures show the case's name instead of the
// QString's bytes.
void PrintTo(const TitleCase& c, std::ostream* os) {
    *os << c.name;
}

// Example: an inked "M" without colour gives "M inked", and a space left blank gives "  blank".
std::string Describe(const CharacterInk& ink) {
    return ink.character.toStdString() + (ink.inked ? " inked" : " blank") +
           (ink.coloured ? " in colour" : "");
}

// As strings, a whole title compares with one EXPECT_EQ, and a mismatch prints which character
// differs.
std::vector<std::string> Describe(const std::vector<CharacterInk>& inks) {
    std::vector<std::string> described;
    for (const CharacterInk& ink : inks) described.push_back(Describe(ink));
    return described;
}

// The character boxes returned here are where InkOfCharacters looks, so the font, size, centring
// and baseline decide which pixels are judged.
LaidOutText LayOutTitle(Graphics& g, const TitledPageLayout& layout, const QString& title) {
    g.SetFontName("Arial");
    g.SetFontSize(static_cast<double>(layout.titleFontSize));
    const double x = static_cast<double>(CentredTextX(layout.pageWidth, g.TextWidth(title)));
    return LayOutText(g, title, x, static_cast<double>(layout.titleBaseline));
}

class TitleOnEveryOutput : public testing::TestWithParam<TitleCase> {
  protected:
    const QString& Title() const { return GetParam().title; }

    // The picture's layout units are its own pixels, hence a scale of 1.
    std::vector<CharacterInk> OnPicture() {
        QImage picture = RenderMazePicture(host_, Title()).value();
        // The lambda ends the PainterGraphics before InkOfCharacters reads the picture.
        const LaidOutText title = [&] {
            PainterGraphics g(picture);
            return LayOutTitle(g, kPictureLayout, Title());
        }();
        return InkOfCharacters(picture, title, 1);
    }

    // The page is looked at at 144 dots per inch, two pixels a point.
    std::vector<CharacterInk> OnPdfPage() {
        const QString path = dir_.filePath("page.pdf");
        WriteMazePdf(host_, Title(), path);
        // A PdfDocument of the export's page size is used only to measure the title's width.
        PdfDocument measure(kPdfPageWidth, kPdfPageHeight);
        const LaidOutText title = LayOutTitle(*measure.Graphics(), kPdfPageLayout, Title());
        // 144 dots per inch over 72 points per inch gives 2 pixels per layout point.
        return InkOfCharacters(RenderPdfPage(path, 144), title, 2);
    }

    // The scripted printer draws 300 dots an inch; the page is looked at at
    // half that.
    std::vector<CharacterInk> OnPrintedPage() {
        const QString path = dir_.filePath("printed.pdf");
        // The printer dialog is answered with a PDF file, and the title dialog with OK after
        // typing the title.
        services_->AnswerPrinterDialogWithPdf(path);
        AnswerNextTitleDialog(TitleDialogAnswer::OkTyping(Title()));
        PrintMaze(host_);
        // The printer setup the program passed to its first dialog call is reused, so the
        // measuring printer has the printed page's size.
        const PrinterSetup setup = services_->Calls().front().printerSetup;
        services_->AnswerPrinterDialogWithPdf(dir_.filePath("measure.pdf"));
        const std::unique_ptr<QPrinter> printer = services_->OpenPrinterDialog(setup, nullptr);
        PainterGraphics g(*printer);
        const TitledPageLayout layout = LayoutPrintedPage(g.Width(), g.Height());
        const LaidOutText title = LayOutTitle(g, layout, Title());
        // Layout units are printer dots at 300 per inch, so rendering at 150 gives 0.5 pixel per
        // unit.
        return InkOfCharacters(RenderPdfPage(path, 150), title, 0.5);
    }

    QTemporaryDir dir_;
    ScopedScriptedDesktopServices services_;
    FakeOutputHost host_{CombMaze(40, 40)};
};

// Every character but a space shows on the picture, the colour emoji in
// colour; this is what the pages must match.
TEST_P(TitleOnEveryOutput, ThePictureShowsEveryCharacterAndEmojiInColour) {
    for (const CharacterInk& ink : OnPicture()) {
        SCOPED_TRACE(Describe(ink));
        // "words_and_emoji" and "words_only" contain spaces, which must stay blank; every other
        // character must be inked.
        EXPECT_EQ(ink.inked, ink.character != " ");
        if (ink.character == kPuzzlePiece || ink.character == kCheese) {
            EXPECT_TRUE(ink.coloured);
        }
    }
}

TEST_P(TitleOnEveryOutput, ThePdfPageShowsEveryCharacterAsThePictureShowsIt) {
    EXPECT_EQ(Describe(OnPdfPage()), Describe(OnPicture()));
}

TEST_P(TitleOnEveryOutput, ThePrintedPageShowsEveryCharacterAsThePictureShowsIt) {
    EXPECT_EQ(Describe(OnPrintedPage()), Describe(OnPicture()));
}

INSTANTIATE_TEST_SUITE_P(
    Titles, TitleOnEveryOutput,
    testing::Values(TitleCase{"three_emoji", kPuzzlePiece + kMouse + kCheese},
                    TitleCase{"words_and_emoji",
                              "Maze " + kPuzzlePiece + kMouse + kCheese + " fun"},
                    TitleCase{"words_only", "Sunday puzzle"}),
    [](const testing::TestParamInfo<TitleCase>& info) { return info.param.name; });

}  // namespace
