/*
 * Checks PdfDocument, which holds one page of a given size in points, takes a title and author,
 * offers a Graphics surface for drawing and writes the page with Save. After a successful Save,
 * Graphics returns null. A failed Save throws RuntimeException, keeps any existing file intact and
 * leaves no stray files; a later Save still writes the page. Results are read back with the PDF
 * probe helpers from files in a temporary folder owned by the fixture.
 */
#include "platform/draw/pdf_document.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/draw/graphics.h"
#include "platform/runtime_exception.h"
#include "support/platform/draw/test_images.h"
#include "support/platform/files/file_size_limit.h"
#include "support/platform/files/pdf_probe.h"

namespace platform {

namespace {

class PdfDocumentTest : public testing::Test {
  protected:
    QString PathOf(const QString& name) const { return dir_.filePath(name); }
    // Includes hidden files, so a leftover temporary file from a failed save would show up.
    QStringList Entries() const {
        return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    QByteArray ReadAll(const QString& path) const {
        QFile file(path);
        // Empty when the file cannot be opened.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Removed with the fixture, so every test writes into a fresh folder.
    QTemporaryDir dir_;
};

struct InfoCase {
    const char* name;
    QString title;
    QString author;
};

class PdfDocumentInfoTest : public PdfDocumentTest, public testing::WithParamInterface<InfoCase> {};

TEST_P(PdfDocumentInfoTest, WritesOneLetterPageWithTitleAndAuthor) {
    PdfDocument document(612, 792);
    document.SetTitle(GetParam().title);
    document.SetAuthor(GetParam().author);
    document.Save(PathOf("maze.pdf"));

    const PdfFacts facts = ReadPdfFacts(PathOf("maze.pdf"));
    EXPECT_EQ(facts.pageCount, 1);
    EXPECT_EQ(facts.pageSize, QSizeF(612, 792));
    // An absent title reads as empty, so the EmptyTitle case passes whether the title is written
    // empty or left out.
    EXPECT_EQ(facts.title.value_or(QString()), GetParam().title);
    EXPECT_EQ(facts.author, GetParam().author);
}

// The cases cover an empty title, non-ASCII text, and the parentheses, backslash and quotes that
// PDF literal strings must escape.
INSTANTIATE_TEST_SUITE_P(
    Fields, PdfDocumentInfoTest,
    testing::Values(InfoCase{"Plain", "Vek Maze - 40x40 (Recursive Backtracking)", "Vek Software"},
                    InfoCase{"EmptyTitle", "", "Vek Software"},
                    InfoCase{"NonAscii", QString::fromUtf8("Labyrinthe d'été — «Ω» ☃"),
                             QString::fromUtf8("Vek Söftware")},
                    InfoCase{"Brackets", "A (nested (title)) \\ with \"quotes\"", "Vek Software"}),
    [](const testing::TestParamInfo<InfoCase>& info) { return std::string(info.param.name); });

TEST_F(PdfDocumentTest, ThePageSurfaceIsInPointsFromTheTopLeftCorner) {
    PdfDocument document(612, 792);
    Graphics* g = document.Graphics();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Width(), 612);
    EXPECT_EQ(g->Height(), 792);
    g->SetDrawingColor(QColor(0, 0, 255));
    g->FillRectangle(72, 144, 72, 36);
    g->SetFontName("Arial");
    g->SetFontSize(16);
    g->SetDrawingColor(Qt::black);
    g->DrawText("Hello page", 300, 700, 0, false);
    document.Save(PathOf("page.pdf"));

    EXPECT_EQ(PdfTextLines(PathOf("page.pdf")), QStringList{"Hello page"});
    // Rendered at 72 dpi, one pixel is one point. The fill at (72, 144) sized 72 × 36 must
    // therefore appear at exactly those pixels, measured from the top. Only the top 400 rows are
    // checked, which keeps the text at y 700 out of the bounds.
    const QImage page = RenderPdfPage(PathOf("page.pdf"), 72);
    ASSERT_EQ(page.size(), QSize(612, 792));
    EXPECT_EQ(InkBounds(page.copy(0, 0, 612, 400)), QRect(72, 144, 72, 36));
}

TEST_F(PdfDocumentTest, APageNobodyDrewOnIsSavedBlank) {
    PdfDocument document(612, 792);
    document.Save(PathOf("blank.pdf"));
    EXPECT_EQ(ReadPdfFacts(PathOf("blank.pdf")).pageCount, 1);
    EXPECT_TRUE(PdfTextLines(PathOf("blank.pdf")).isEmpty());
    EXPECT_EQ(document.Graphics(), nullptr) << "a saved page takes no more drawing";
}

TEST_F(PdfDocumentTest, AFailedSaveRaisesAndLeavesTheOldFileAsItWas) {
    QFile old(PathOf("maze.pdf"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("last week's maze");
    old.close();

    PdfDocument document(612, 792);
    document.Graphics()->FillRectangle(0, 0, 100, 100);
    {
        // The file-size limit holds only inside this block, and the save within it is expected to
        // fail partway through writing.
        const ScopedFileSizeLimit limit(512);
        EXPECT_THROW(document.Save(PathOf("maze.pdf")), RuntimeException);
    }
    EXPECT_EQ(ReadAll(PathOf("maze.pdf")), "last week's maze");
    // Only the old file remains, so nothing written during the failed save is left behind.
    EXPECT_EQ(Entries(), QStringList{"maze.pdf"});
    // A path under a regular file cannot be created, which gives a second kind of failure.
    EXPECT_THROW(document.Save(PathOf("maze.pdf") + "/inside.pdf"), RuntimeException);
    document.Save(PathOf("again.pdf"));
    EXPECT_EQ(ReadPdfFacts(PathOf("again.pdf")).pageCount, 1) << "the page survives a failure";
}

}  // namespace

}  // namespace platform
