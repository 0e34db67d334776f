/*
 * Checks the print path against a scripted printer that writes a PDF into a temporary folder, so
 * each printed page can be inspected afterwards. The fixture's constructor scripts the printer
 * dialog to produce printed.pdf, and a 40 x 40 comb maze stands in the window. Tests script the
 * title dialog before calling PrintMaze. They then read back page facts, text lines and pixels of
 * the page rendered at 150 dots per inch, together with the recorded desktop calls, messages and
 * status line. The order checked is printer dialog first, then title dialog, then the page.
 */
#include "app/maze_printing.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>

#include "support/app/fake_output_host.h"
#include "support/app/title_dialog_driver.h"
#include "support/platform/desktop/scripted_desktop_services.h"
#include "support/platform/files/file_size_limit.h"
#include "support/platform/files/pdf_probe.h"
#include "support/platform/kit/modal_driver.h"
#include "support/render/test_mazes.h"

namespace output {

namespace {

using Kind = DesktopServiceCall::Kind;

// The title offered by default; the caption adds the author line to it, and both are matched
// against the text extracted from the page.
const QString kDefaultTitle = "Vek Maze - 40x40 (Recursive Backtracking)";
const QString kCaption = kDefaultTitle + " - By: Vek Software";

// The scripted printer draws a US Letter page at 300 dots per inch, 2550 x
// 3300 dots, where the 40 x 40 comb maze gets cells of 60 dots from
// (75, 450). The page is looked at at 150 dots per inch.
QPoint CellCentre(int x, int y) {
    // Halves the 300-dot centre to reach the 150-dot rendering, with integer division: cell (0, 0)
    // gives (105 / 2, 480 / 2) = (52, 240) and cell (39, 39) gives (1222, 1410), both inside the
    // 1275 x 1650 page.
    return {(75 + x * 60 + 30) / 2, (450 + y * 60 + 30) / 2};
}

// Each channel may differ by up to 60, which absorbs antialiasing around the sampled centre while
// still telling pure red, green, blue and white apart.
bool Near(QColor actual, QColor expected) {
    const int tolerance = 60;
    return std::abs(actual.red() - expected.red()) <= tolerance &&
           std::abs(actual.green() - expected.green()) <= tolerance &&
           std::abs(actual.blue() - expected.blue()) <= tolerance;
}

class MazePrintingTest : public testing::Test {
  protected:
    // Runs after every member is built, so dir_ already exists when PrintedPath is handed to the
    // scripted printer dialog, and every print lands in the temporary folder.
    MazePrintingTest() { services_->AnswerPrinterDialogWithPdf(PrintedPath()); }

    QString PrintedPath() const { return dir_.filePath("printed.pdf"); }
    bool SomethingPrinted() const { return QFile::exists(PrintedPath()); }
    // Hidden files are listed too, so a temporary file left beside the page would show up in the
    // comparisons.
    QStringList FilesBesideIt() const {
        return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    // On failure ASSERT_TRUE only returns from this helper, not from the calling test, since
    // gtest's fatal assertions return from the function they sit in.
    void PutOldFile() const {
        QFile file(PrintedPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the maze printed last week");
    }
    // An unreadable or missing file yields an empty array, which then fails any comparison with
    // expected contents.
    QByteArray ReadPrintedFile() const {
        QFile file(PrintedPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir_;
    ScopedScriptedDesktopServices services_;
    FakeOutputHost host_{CombMaze(40, 40)};
};

TEST_F(MazePrintingTest, PrintsOnePageWithTitleMazeAndCaption) {
    host_.SetShowSolution(true);
    std::size_t callsWhenTitleShowed = 0;
    const auto seen = AnswerNextTitleDialog(TitleDialogAnswer::OkTyping("For the fridge"), [&] {
        callsWhenTitleShowed = services_->Calls().size();
    });
    PrintMaze(host_);

    // Only the printer dialog is recorded among the desktop calls; the title dialog is shown but
    // does not appear here.
    ASSERT_EQ(services_->Calls().size(), 1u);
    const DesktopServiceCall& dialog = services_->Calls()[0];
    EXPECT_EQ(dialog.kind, Kind::PrinterDialog);
    EXPECT_EQ(dialog.parent, nullptr);
    EXPECT_EQ(dialog.printerSetup.MaxHorizontalResolution, 300);
    EXPECT_EQ(dialog.printerSetup.MaxVerticalResolution, 300);
    // The callback runs when the title dialog appears; one recorded call at that moment means the
    // printer dialog had already been answered.
    EXPECT_EQ(callsWhenTitleShowed, 1u) << "the title must be asked after the printer";
    EXPECT_EQ(seen->offeredText, kDefaultTitle);
    EXPECT_TRUE(host_.StatusHistory().isEmpty()) << "printing leaves the status line alone";

    const PdfFacts facts = ReadPdfFacts(PrintedPath());
    EXPECT_EQ(facts.pageCount, 1);
    // 612 x 792 points is US Letter at 72 points per inch, the same page as the 2550 x 3300 dots
    // drawn at 300 per inch.
    EXPECT_EQ(facts.pageSize, QSizeF(612, 792));
    EXPECT_EQ(PdfTextLines(PrintedPath()), (QStringList{"For the fridge", kCaption}));
    const QImage page = RenderPdfPage(PrintedPath(), 150);
    // At 150 per inch the Letter page renders as 612 x 150 / 72 = 1275 by 792 x 150 / 72 = 1650
    // pixels.
    ASSERT_EQ(page.size(), QSize(1275, 1650));
    // The page must show green at cell (0, 0) and blue at (39, 39); red at (20, 0) shows the
    // solution path is drawn there, while (1, 20) lies off the path and stays white.
    EXPECT_TRUE(Near(page.pixelColor(CellCentre(0, 0)), QColor(0, 255, 0)));
    EXPECT_TRUE(Near(page.pixelColor(CellCentre(39, 39)), QColor(0, 0, 255)));
    EXPECT_TRUE(Near(page.pixelColor(CellCentre(20, 0)), Qt::red));
    EXPECT_TRUE(Near(page.pixelColor(CellCentre(1, 20)), Qt::white));
}

TEST_F(MazePrintingTest, WithoutTheSolutionThePageHasNoRedDots) {
    AnswerNextTitleDialog(TitleDialogAnswer::Ok());
    PrintMaze(host_);
    const QImage page = RenderPdfPage(PrintedPath(), 150);
    ASSERT_FALSE(page.isNull());
    // With the solution hidden the path cell (20, 0) stays white, while the green corner proves
    // the maze itself was still drawn.
    EXPECT_TRUE(Near(page.pixelColor(CellCentre(20, 0)), Qt::white));
    EXPECT_TRUE(Near(page.pixelColor(CellCentre(0, 0)), QColor(0, 255, 0)));
}

TEST_F(MazePrintingTest, AnEmptyTitlePrintsThePageWithoutATitleLine) {
    AnswerNextTitleDialog(TitleDialogAnswer::OkTyping(""));
    PrintMaze(host_);
    EXPECT_EQ(ReadPdfFacts(PrintedPath()).pageCount, 1);
    // An empty title drops its line rather than printing a blank one, leaving only the caption.
    EXPECT_EQ(PdfTextLines(PrintedPath()), QStringList{kCaption});
}

TEST_F(MazePrintingTest, PrintingToAFileReplacesTheOldOneWithTheWholePage) {
    PutOldFile();
    AnswerNextTitleDialog(TitleDialogAnswer::Ok());
    PrintMaze(host_);

    EXPECT_EQ(ReadPdfFacts(PrintedPath()).pageCount, 1);
    EXPECT_EQ(PdfTextLines(PrintedPath()), (QStringList{kDefaultTitle, kCaption}));
    // Only the page remains in the folder, so replacing the old file left no extra file behind.
    EXPECT_EQ(FilesBesideIt(), QStringList{"printed.pdf"});
    EXPECT_TRUE(services_->Messages().isEmpty());
    EXPECT_TRUE(host_.StatusHistory().isEmpty());
}

TEST_F(MazePrintingTest, PrintingToAFileThatRunsOutOfRoomKeepsTheOldFileAndSaysWhy) {
    // Refused from the first byte, after 4 KB, and at the page's last byte,
    // as a full disk refuses; the system's reason must reach the user.
    AnswerNextTitleDialog(TitleDialogAnswer::Ok());
    PrintMaze(host_);
    // A first, unlimited print measures the page so the last limit can sit one byte short of it;
    // the assertion keeps 4096 below the page size, so the three limits are distinct and
    // increasing.
    const auto pageSize = static_cast<std::uint64_t>(ReadPrintedFile().size());
    ASSERT_GT(pageSize, 4096u);
    const QString expected = QString("Error printing: Could not write \"%1\": %2")
                                 .arg(PrintedPath(), QString::fromLocal8Bit(std::strerror(EFBIG)));
    const std::uint64_t rooms[] = {0, 4096, pageSize - 1};
    // tried starts at 1 because the unlimited print added no message and each refused print adds
    // exactly one, so after the nth limit there must be n messages.
    for (int tried = 1; const std::uint64_t room : rooms) {
        SCOPED_TRACE(room);
        PutOldFile();
        AnswerNextTitleDialog(TitleDialogAnswer::Ok());
        {
            // The limit is scoped so it ends before the checks below read the file back.
            const ScopedFileSizeLimit limit(room);
            PrintMaze(host_);
        }
        // Each refusal must leave the contents PutOldFile wrote just before, not a partial page.
        EXPECT_EQ(ReadPrintedFile(), "the maze printed last week");
        EXPECT_EQ(FilesBesideIt(), QStringList{"printed.pdf"});
        ASSERT_EQ(services_->Messages().size(), tried);
        EXPECT_EQ(services_->Messages().last().toStdString(), expected.toStdString());
        ++tried;
    }
    EXPECT_TRUE(host_.StatusHistory().isEmpty());
}

TEST_F(MazePrintingTest, CancellingThePrintDialogShowsNoTitleDialog) {
    services_->CancelPrinterDialog();
    // The sentry lists the modal dialogs seen while it lives; an empty list means no title dialog
    // followed the cancelled printer dialog.
    const ModalSentry sentry;
    PrintMaze(host_);
    EXPECT_EQ(services_->Calls().size(), 1u);
    EXPECT_TRUE(sentry.Seen().isEmpty()) << sentry.Seen().join(", ").toStdString();
    EXPECT_FALSE(SomethingPrinted());
}

TEST_F(MazePrintingTest, CancelOrTheCloseBoxInTheTitleDialogSendNoPage) {
    // Plain cancel, cancel after typing and the close box must all end the same way, with the
    // dialog shown and no page written.
    for (const TitleDialogAnswer& answer :
         {TitleDialogAnswer::Cancel(), TitleDialogAnswer::CancelTyping("Not this"),
          TitleDialogAnswer::CloseBox()}) {
        const auto seen = AnswerNextTitleDialog(answer);
        PrintMaze(host_);
        EXPECT_TRUE(seen->shown);
        EXPECT_FALSE(SomethingPrinted());
    }
    EXPECT_TRUE(host_.StatusHistory().isEmpty());
    EXPECT_TRUE(services_->Messages().isEmpty());
}

}  // namespace

}  // namespace output
