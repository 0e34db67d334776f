/*
 * Drives the PDF export from the save dialog through the title dialog to the written file and the
 * viewer call, using scripted desktop services and a temporary folder. Each test queues the
 * save-file answer and the title-dialog answer it needs, calls SaveMazeToPDF, then checks the
 * recorded calls, the status line, message boxes, the files in the folder and the PDF's metadata,
 * text and pixels. The required order is save dialog, then title, then writing, then opening the
 * viewer, which the tests expect only after a successful write. A subclass of the fake window
 * makes its row-text query throw once the title is chosen, to test a failure while the document is
 * built.
 */
#include "app/pdf_export.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/runtime_exception.h"
#include "support/app/fake_output_host.h"
#include "support/app/title_dialog_driver.h"
#include "support/platform/desktop/scripted_desktop_services.h"
#include "support/platform/files/file_size_limit.h"
#include "support/platform/files/pdf_probe.h"
#include "support/platform/kit/modal_driver.h"
#include "support/render/maze_pdf_file.h"
#include "support/render/test_mazes.h"

namespace output {

namespace {

using Kind = DesktopServiceCall::Kind;

// The default title offered and the caption derived from it; both are compared with text lines
// extracted from the page.
const QString kDefaultTitle = "Vek Maze - 40x40 (Recursive Backtracking)";
const QString kCaption = kDefaultTitle + " - By: Vek Software";

// The 40 x 40 comb maze on the page: cells of 14 points from (26, 116).
QPoint CellCentre(int x, int y) {
    // At 72 dots per inch one pixel is one point, so centres are given in points: (0, 0) gives
    // (33, 123) and (39, 39) gives (579, 669), inside the 612 x 792 page.
    return {26 + x * 14 + 7, 116 + y * 14 + 7};
}

// A tolerance of 60 per channel still separates the pure red, green, blue and white the tests
// sample.
bool Near(QColor actual, QColor expected) {
    const int tolerance = 60;
    return std::abs(actual.red() - expected.red()) <= tolerance &&
           std::abs(actual.green() - expected.green()) <= tolerance &&
           std::abs(actual.blue() - expected.blue()) <= tolerance;
}

// A window whose page can't be drawn: once the title is chosen, drawing
// raises what a page surface that can't be opened raises.
class HostOfAFailingPage : public FakeOutputHost {
  public:
    using FakeOutputHost::FakeOutputHost;
    // Called from the title-dialog callback, so only row-text requests made after the title is
    // chosen throw, and the dialogs themselves still succeed.
    void FailFromNowOn() { failing_ = true; }
    QString AlgorithmRowText() const override {
        // The exception's text is what the test expects to reach the user after the "Error saving
        // PDF: " prefix.
        if (failing_) throw platform::RuntimeException("The drawing surface could not be opened.");
        return FakeOutputHost::AlgorithmRowText();
    }

  private:
    bool failing_ = false;
};

class PdfExportTest : public testing::Test {
  protected:
    // Every path points into the temporary folder, so FilesWritten sees each file a test leaves,
    // hidden ones included.
    QString PathOf(const QString& name) const { return dir_.filePath(name); }
    QStringList FilesWritten() const {
        return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    // Viewer openings are filtered out of all recorded calls, so tests can count them without
    // caring about the save dialog call.
    std::vector<DesktopServiceCall> ViewerCalls() const {
        return services_->CallsOf(Kind::OpenPdfInViewer);
    }
    // A file saved before, which a failed save must leave as it was.
    static bool WriteOldFile(const QString& path) {
        QFile old(path);
        // True only when the file opened and every byte of kOldContents, without its terminating
        // null, was written.
        return old.open(QIODevice::WriteOnly) &&
               old.write(kOldContents) == static_cast<qint64>(qstrlen(kOldContents));
    }
    static constexpr char kOldContents[] = "last week's maze";

    // An unreadable or missing file reads as an empty array, which cannot equal kOldContents.
    QByteArray ReadAll(const QString& path) const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir_;
    ScopedScriptedDesktopServices services_;
    FakeOutputHost host_{CombMaze(40, 40)};
};

TEST_F(PdfExportTest, WritesOnePageWithTitleAndAuthorThenOpensTheViewer) {
    const QString path = PathOf("Maze_40x40.pdf");
    services_->QueueSaveFileAnswer(path);
    std::size_t callsWhenTitleShowed = 0;
    const auto seen = AnswerNextTitleDialog(TitleDialogAnswer::OkTyping("Sunday puzzle"), [&] {
        callsWhenTitleShowed = services_->Calls().size();
    });
    SaveMazeToPDF(host_);

    // Two calls are expected, the save dialog and the viewer; the title dialog is shown but not
    // recorded among them.
    ASSERT_EQ(services_->Calls().size(), 2u);
    const DesktopServiceCall& dialog = services_->Calls()[0];
    EXPECT_EQ(dialog.kind, Kind::SaveFileDialog);
    // The save dialog's recorded text carries the MIME type used as the file filter.
    EXPECT_EQ(dialog.text, "application/pdf");
    EXPECT_EQ(dialog.suggestedFileName, "Maze_40x40.pdf");
    EXPECT_EQ(dialog.parent, nullptr) << "the PDF's save dialog stands alone";
    // One recorded call when the title dialog appears means the save dialog had already been
    // answered.
    EXPECT_EQ(callsWhenTitleShowed, 1u) << "the title must be asked after the file";
    EXPECT_EQ(seen->offeredText, kDefaultTitle);
    EXPECT_EQ(services_->Calls()[1].kind, Kind::OpenPdfInViewer);
    EXPECT_EQ(services_->Calls()[1].text, path);
    // Success is reported on the status line, not in a message box.
    EXPECT_EQ(host_.StatusHistory(), QStringList{"Maze saved as PDF successfully!"});

    const PdfFacts facts = ReadPdfFacts(path);
    EXPECT_EQ(facts.pageCount, 1);
    EXPECT_EQ(facts.pageSize, QSizeF(612, 792));
    // The typed title becomes the document's title metadata as well as its first text line, while
    // the author stays fixed.
    EXPECT_EQ(facts.title, "Sunday puzzle");
    EXPECT_EQ(facts.author, "Vek Software");
    EXPECT_EQ(PdfTextLines(path), (QStringList{"Sunday puzzle", kCaption}));
}

TEST_F(PdfExportTest, AnEmptyTitleGivesAPageWithoutATitleLine) {
    const QString path = PathOf("untitled.pdf");
    services_->QueueSaveFileAnswer(path);
    AnswerNextTitleDialog(TitleDialogAnswer::OkTyping(""));
    SaveMazeToPDF(host_);

    const PdfFacts facts = ReadPdfFacts(path);
    EXPECT_EQ(facts.pageCount, 1);
    // value_or lets an absent title and an empty one both pass.
    EXPECT_EQ(facts.title.value_or(QString()), QString());
    EXPECT_EQ(facts.author, "Vek Software");
    EXPECT_EQ(PdfTextLines(path), QStringList{kCaption});
    EXPECT_EQ(host_.StatusHistory(), QStringList{"Maze saved as PDF successfully!"});
    EXPECT_EQ(ViewerCalls().size(), 1u);
}

TEST_F(PdfExportTest, ThePageShowsTheMazeWithRedDotsOnlyWhenTheSolutionIsShown) {
    // Writes the PDF directly, skipping both dialogs, once with the solution hidden and once
    // shown, overwriting dots.pdf each time.
    for (const bool showSolution : {false, true}) {
        SCOPED_TRACE(showSolution ? "solution shown" : "solution hidden");
        host_.SetShowSolution(showSolution);
        WriteMazePdf(host_, "Dots", PathOf("dots.pdf"));
        const QImage page = RenderPdfPage(PathOf("dots.pdf"), 72);
        // Rendering at 72 per inch makes the page exactly 612 x 792 pixels, so CellCentre's point
        // coordinates index pixels directly.
        ASSERT_EQ(page.size(), QSize(612, 792));
        EXPECT_TRUE(Near(page.pixelColor(CellCentre(0, 0)), QColor(0, 255, 0)));
        EXPECT_TRUE(Near(page.pixelColor(CellCentre(39, 39)), QColor(0, 0, 255)));
        EXPECT_TRUE(Near(page.pixelColor(CellCentre(20, 0)), showSolution ? Qt::red : Qt::white));
        EXPECT_TRUE(Near(page.pixelColor(CellCentre(1, 20)), Qt::white));
    }
}

TEST_F(PdfExportTest, CancellingTheSaveDialogAsksNothingMore) {
    const ModalSentry sentry;
    // No save answer is queued here, which the test treats as the user cancelling the save dialog.
    SaveMazeToPDF(host_);
    EXPECT_EQ(services_->Calls().size(), 1u);
    // The sentry must see no modal dialog, so the title dialog never opened.
    EXPECT_TRUE(sentry.Seen().isEmpty()) << sentry.Seen().join(", ").toStdString();
    EXPECT_TRUE(FilesWritten().isEmpty());
    EXPECT_TRUE(host_.StatusHistory().isEmpty());
}

TEST_F(PdfExportTest, CancelOrTheCloseBoxInTheTitleDialogWriteAndOpenNothing) {
    for (const TitleDialogAnswer& answer :
         {TitleDialogAnswer::Cancel(), TitleDialogAnswer::CancelTyping("Not this"),
          TitleDialogAnswer::CloseBox()}) {
        // A fresh save answer is queued on each pass so that every pass reaches the title dialog.
        services_->QueueSaveFileAnswer(PathOf("Maze_40x40.pdf"));
        const auto seen = AnswerNextTitleDialog(answer);
        SaveMazeToPDF(host_);
        EXPECT_TRUE(seen->shown);
    }
    EXPECT_TRUE(FilesWritten().isEmpty());
    EXPECT_TRUE(ViewerCalls().empty());
    EXPECT_TRUE(services_->Messages().isEmpty());
    EXPECT_TRUE(host_.StatusHistory().isEmpty());
}

TEST_F(PdfExportTest, AFailedWriteShowsOnlyTheStatusLineAndOpensNoViewer) {
    const QString blocked = PathOf("not-a-folder");
    // A plain file with this name makes the chosen path below it unwritable, because a file cannot
    // contain another file.
    QFile(blocked).open(QIODevice::WriteOnly);
    services_->QueueSaveFileAnswer(blocked + "/Maze_40x40.pdf");
    AnswerNextTitleDialog(TitleDialogAnswer::Ok());
    SaveMazeToPDF(host_);

    // A failed PDF write is reported on the status line only, with no message box.
    EXPECT_EQ(host_.StatusHistory(), QStringList{"Maze save as PDF Failed!"});
    EXPECT_TRUE(services_->Messages().isEmpty());
    EXPECT_TRUE(ViewerCalls().empty()) << "no viewer for a file that was not written";
    // Only the blocking file exists, so nothing else was written anywhere in the folder.
    EXPECT_EQ(FilesWritten(), QStringList{"not-a-folder"});
}

TEST_F(PdfExportTest, AWriteThatRunsOutOfRoomLeavesTheExistingFileAsItWas) {
    const QString path = PathOf("Maze_40x40.pdf");
    ASSERT_TRUE(WriteOldFile(path));
    services_->QueueSaveFileAnswer(path);
    AnswerNextTitleDialog(TitleDialogAnswer::Ok());
    {
        // While the cap is in scope the page cannot be written in full, so the save must fail
        // partway.
        const ScopedFileSizeCap limit(2048);
        SaveMazeToPDF(host_);
    }
    // The old contents must survive byte for byte, and the next check shows no second file
    // remains.
    EXPECT_EQ(ReadAll(path), kOldContents);
    EXPECT_EQ(FilesWritten(), QStringList{"Maze_40x40.pdf"});
    EXPECT_EQ(host_.StatusHistory(), QStringList{"Maze save as PDF Failed!"});
    EXPECT_TRUE(ViewerCalls().empty());
}

TEST_F(PdfExportTest, ReplacesAFileWhoseNameIsNearlyAsLongAsNamesGet) {
    // 251 bytes: the folder takes up to 255.
    const QString name = QString(247, 'm') + ".pdf";
    const QString path = PathOf(name);
    ASSERT_TRUE(WriteOldFile(path));
    services_->QueueSaveFileAnswer(path);
    AnswerNextTitleDialog(TitleDialogAnswer::Ok());
    SaveMazeToPDF(host_);

    EXPECT_EQ(host_.StatusHistory(), QStringList{"Maze saved as PDF successfully!"});
    // A one-page PDF at this path shows the old contents were replaced, and FilesWritten shows
    // nothing else was left.
    EXPECT_EQ(ReadPdfFacts(path).pageCount, 1);
    EXPECT_EQ(FilesWritten(), QStringList{name});
    ASSERT_EQ(ViewerCalls().size(), 1u);
    EXPECT_EQ(ViewerCalls()[0].text, path);
}

TEST_F(PdfExportTest, AFailureWhileTheDocumentIsBuiltIsShownAndNothingIsWrittenOrOpened) {
    // A local host replaces the fixture's window, so the failure affects only this test.
    HostOfAFailingPage host(CombMaze(40, 40));
    services_->QueueSaveFileAnswer(PathOf("Maze_40x40.pdf"));
    const auto seen =
        AnswerNextTitleDialog(TitleDialogAnswer::Ok(), [&host] { host.FailFromNowOn(); });
    SaveMazeToPDF(host);

    ASSERT_TRUE(seen->shown);
    // A failure while building goes to a message box prefixed with "Error saving PDF: ", and the
    // status line stays untouched.
    EXPECT_EQ(services_->Messages(),
              QStringList{"Error saving PDF: The drawing surface could not be opened."});
    EXPECT_TRUE(ViewerCalls().empty());
    // The folder must stay empty: a document that failed while being built is not written at all.
    EXPECT_TRUE(FilesWritten().isEmpty());
    EXPECT_TRUE(host.StatusHistory().isEmpty());
}

// The export hands the path on as it came; how the real opener passes such
// names to xdg-open is tested with the desktop services.
TEST_F(PdfExportTest, AnUnusualFileNameReachesTheViewerUnchanged) {
    // The name mixes double and single quotes, a non-ASCII dash, accented letters, a semicolon and
    // a shell substitution.
    const QString path = PathOf(QString::fromUtf8("My \"best\" maze — été 'n' ünïcødé; $(rm).pdf"));
    services_->QueueSaveFileAnswer(path);
    AnswerNextTitleDialog(TitleDialogAnswer::Ok());
    SaveMazeToPDF(host_);

    ASSERT_EQ(ViewerCalls().size(), 1u);
    EXPECT_EQ(ViewerCalls()[0].text, path);
    EXPECT_EQ(ReadPdfFacts(path).pageCount, 1);
    // Exactly one file exists and it reads at the given path, so the name was used as given.
    EXPECT_EQ(FilesWritten().size(), 1);
}

TEST_F(PdfExportTest, TheCaptionNamesTheRowSelectedWhenThePageIsDrawn) {
    const QString path = PathOf("row.pdf");
    services_->QueueSaveFileAnswer(path);
    AnswerNextTitleDialog(TitleDialogAnswer::OkTyping("Title"),
                          [&] { host_.SetAlgorithmRowText("Aldous-Broder"); });
    SaveMazeToPDF(host_);
    EXPECT_EQ(PdfTextLines(path),
              (QStringList{"Title", "Vek Maze - 40x40 (Aldous-Broder) - By: Vek Software"}));
}

}  // namespace

}  // namespace output
