// The main window's outputs, started from its buttons and its File menu. The
// exports themselves are tested with the renderer; here it is the road from
// the window: which dialogs show, what is written and what the status says.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QImageReader>
#include <QLabel>
#include <QTemporaryDir>

#include "app/win_main.h"
#include "platform/kit/custom_button.h"
#include "support/app/main_window_harness.h"
#include "support/app/title_dialog_driver.h"
#include "support/platform/files/pdf_probe.h"
#include "support/platform/kit/modal_driver.h"

namespace {

using Kind = DesktopServiceCall::Kind;

// Each test starts with an opened window holding its 40 x 40 Recursive Backtracking maze, and a
// temporary folder to write into.
class MainWindowOutputsTest : public testing::Test {
  protected:
    void SetUp() override {
        // Without a folder no path below could be written to, so the test stops here.
        ASSERT_TRUE(folder.isValid());
        harness.Open();
    }

    winMain& Window() { return harness.Window(); }
    ScriptedDesktopServices& Services() { return harness.Services(); }

    // QTemporaryDir deletes the folder and everything in it when destroyed.
    QTemporaryDir folder;
    // Declared after folder, so it is destroyed first.
    MainWindowHarness harness;
};

TEST_F(MainWindowOutputsTest, SaveAsPngButtonWritesA1600By1820PictureAndSaysSo) {
    const QString path = folder.filePath("maze.png");
    // The save dialog's answer is queued before the click because the dialog appears during it.
    Services().QueueSaveFileAnswer(path);
    // The title dialog is answered with typed text; the offered text is still recorded.
    const auto seen = AnswerNextTitleDialog(TitleDialogAnswer::OkTyping("My maze"));

    Window().btnSavePNG()->click();

    ASSERT_TRUE(seen->shown);
    // The offered title names the current size and algorithm.
    EXPECT_EQ(seen->offeredText, "Vek Maze - 40x40 (Recursive Backtracking)");
    const auto dialogs = Services().CallsOf(Kind::SaveFileDialog);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].suggestedFileName, "Maze_40x40.png");
    // The PNG save dialog is parented to the main window; the PDF one below is given none.
    EXPECT_EQ(dialogs[0].parent, &Window());
    QImageReader written(path);
    EXPECT_EQ(written.format(), "png");
    // Read back from the written file: PNG format at 1600 x 1820 pixels.
    EXPECT_EQ(written.size(), QSize(1600, 1820));
    EXPECT_EQ(Window().lblStatus()->text(), "Maze saved as PNG successfully!");
    // Success shows only in the status label; no message box was raised.
    EXPECT_TRUE(Services().Messages().isEmpty());
}

// The title names the algorithm row shown at the moment of saving, even one
// picked by hand since the maze was made.
TEST_F(MainWindowOutputsTest, SaveAsJpgFromTheMenuTitlesTheRowShownNow) {
    // Row 2 is picked without generating again, so the maze is still the Recursive one while the
    // title must say Kruskal's.
    Window().popAlgorithm()->setCurrentIndex(2);
    const QString path = folder.filePath("maze.jpg");
    Services().QueueSaveFileAnswer(path);
    const auto seen = AnswerNextTitleDialog(TitleDialogAnswer::Ok());

    Window().MenuItem("FileSaveJPG")->trigger();

    EXPECT_EQ(seen->offeredText, "Vek Maze - 40x40 (Kruskal's Algorithm)");
    QImageReader written(path);
    // QImageReader reports JPEG files with the format name "jpeg".
    EXPECT_EQ(written.format(), "jpeg");
    EXPECT_EQ(written.size(), QSize(1600, 1820));
    EXPECT_EQ(Window().lblStatus()->text(), "Maze saved as JPG successfully!");
}

TEST_F(MainWindowOutputsTest, SaveAsPdfFromTheMenuWritesTheLetterPageAndOpensIt) {
    const QString path = folder.filePath("maze.pdf");
    Services().QueueSaveFileAnswer(path);
    AnswerNextTitleDialog(TitleDialogAnswer::OkTyping("Puzzle"));

    Window().MenuItem("FileSavePDF")->trigger();

    const auto dialogs = Services().CallsOf(Kind::SaveFileDialog);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].suggestedFileName, "Maze_40x40.pdf");
    // Unlike the PNG save dialog, this one has no parent window.
    EXPECT_EQ(dialogs[0].parent, nullptr);
    const PdfFacts facts = ReadPdfFacts(path);
    EXPECT_EQ(facts.pageCount, 1);
    // 612 x 792 points is US Letter, 8.5 x 11 inches at 72 points per inch.
    EXPECT_EQ(facts.pageSize, QSizeF(612, 792));
    // The title typed into the dialog ends up in the PDF's metadata.
    EXPECT_EQ(facts.title, "Puzzle");
    EXPECT_EQ(Window().lblStatus()->text(), "Maze saved as PDF successfully!");
    const auto viewer = Services().CallsOf(Kind::OpenPdfInViewer);
    ASSERT_EQ(viewer.size(), 1u);
    // The viewer is handed the very path that was written.
    EXPECT_EQ(viewer[0].text, path);
}

TEST_F(MainWindowOutputsTest, PrintFromTheMenuCancelledInThePrintDialogAsksForNoTitle) {
    // The printer dialog is scripted to cancel.
    Services().CancelPrinterDialog();
    const QString status = Window().lblStatus()->text();
    const ModalSentry sentry;

    Window().MenuItem("FilePrint")->trigger();

    EXPECT_EQ(Services().CallsOf(Kind::PrinterDialog).size(), 1u);
    // The title dialog comes after the printer dialog, so cancelling the printer dialog means no
    // dialog showed at all.
    EXPECT_TRUE(sentry.Seen().isEmpty()) << sentry.Seen().join(", ").toStdString();
    EXPECT_EQ(Window().lblStatus()->text(), status);
}

TEST_F(MainWindowOutputsTest, PrintButtonPrintsOnePageAndLeavesTheStatusAlone) {
    const QString path = folder.filePath("printed.pdf");
    // The printer dialog is answered with PDF output to this path, so the printout can be read
    // back.
    Services().AnswerPrinterDialogWithPdf(path);
    const QString status = Window().lblStatus()->text();
    const auto seen = AnswerNextTitleDialog(TitleDialogAnswer::Ok());

    Window().btnPrint()->click();

    ASSERT_TRUE(seen->shown);
    EXPECT_EQ(ReadPdfFacts(path).pageCount, 1);
    // Printing, unlike saving, leaves the status text alone.
    EXPECT_EQ(Window().lblStatus()->text(), status);
}

}  // namespace
