/*
 * Runs the same tests over the PNG and JPEG exports, each described by one PictureRoad value
 * carrying its save function, dialog filter, suggested name, message name, encoder, quality and
 * colour tolerance. The fixture holds a temporary folder, scripted desktop services and a fake
 * window with a 40 x 40 comb maze. Most tests queue a save answer and a title answer, then call
 * the road's save function. Checks cover the order of dialogs, the picture's size and pixel
 * colours, the status line and message boxes, and that a refused write leaves an existing file
 * untouched. render::WriteMazePicture and render::RenderMazePicture are called directly to inspect
 * pixels and measure the encoded size.
 */
#include "app/picture_export.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>

#include "render/maze_picture.h"
#include "support/app/fake_output_host.h"
#include "support/app/title_dialog_driver.h"
#include "support/platform/desktop/scripted_desktop_services.h"
#include "support/platform/draw/test_images.h"
#include "support/platform/files/file_size_limit.h"
#include "support/platform/kit/modal_driver.h"
#include "support/render/test_mazes.h"

namespace output {

namespace {

using Kind = DesktopServiceCall::Kind;

// One of the two picture exports, with what the user should see of it.
struct PictureRoad {
    // Used as the test-name suffix and in failure output.
    const char* name;
    // The export under test; tests reach it through Save with the fixture's window.
    void (*save)(MazeOutputWindow&);
    // Compared with the text recorded for the save dialog.
    const char* filter;
    const char* suggestedName;
    // Appears in the status line and message texts, as "PNG" or "JPG".
    const char* formatName;
    platform::PictureFormat format;
    // The encoder's name for the format.
    const char* encoder;
    // Passed both to render::WriteMazePicture and to EncodedImage, so measurements use the same
    // settings as the export; kPng gives -1 and kJpeg 80.
    int quality;
    // Pixel values of a lossy format only come close to the drawn colours.
    int tolerance;
};

// Tolerance 0 demands exact colours from the lossless format.
const PictureRoad kPng{"Png",
                       SaveMazeAsPNG,
                       "image/png",
                       "Maze_40x40.png",
                       "PNG",
                       platform::PictureFormat::PNG,
                       "png",
                       -1,
                       0};
// JPEG at quality 80 may shift each channel, so up to 40 per channel is allowed.
const PictureRoad kJpeg{"Jpeg",
                        SaveMazeAsJPG,
                        "image/jpeg",
                        "Maze_40x40.jpg",
                        "JPG",
                        platform::PictureFormat::JPEG,
                        "jpeg",
                        80,
                        40};

// The title offered by default, also used to render the picture whose encoded size sets the write
// limits.
const QString kDefaultTitle = "Vek Maze - 40x40 (Recursive Backtracking)";

// The 40 x 40 comb maze: cells of 38 pixels from the corner (40, 165).
QPoint CellCentre(int x, int y) {
    // In pixels, (0, 0) is centred at (59, 184) and (39, 39) at (1541, 1666); the grid ends at x =
    // 40 + 40 x 38 = 1560 and y = 165 + 1520 = 1685, inside the 1600 x 1820 picture.
    return {40 + x * 38 + 19, 165 + y * 38 + 19};
}

// The tolerance comes from the road, so one check serves both the exact and the lossy format.
bool Near(QColor actual, QColor expected, int tolerance) {
    return std::abs(actual.red() - expected.red()) <= tolerance &&
           std::abs(actual.green() - expected.green()) <= tolerance &&
           std::abs(actual.blue() - expected.blue()) <= tolerance;
}

// gtest finds this overload by argument-dependent lookup and prints the road's name instead of the
// struct's raw bytes.
void PrintTo(const PictureRoad& road, std::ostream* os) {
    *os << road.name;
}

class PictureExportTest : public testing::TestWithParam<PictureRoad> {
  protected:
    QString PathOf(const QString& name) const { return dir_.filePath(name); }
    QStringList FilesWritten() const {
        return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    // Every save targets the road's suggested name inside the temporary folder.
    QString ChosenPath() const { return PathOf(GetParam().suggestedName); }
    void Save() { GetParam().save(host_); }
    // On failure it reports the position and both colours as hex names.
    void ExpectColourAt(const QImage& image, QPoint at, QColor colour) const {
        EXPECT_TRUE(Near(image.pixelColor(at), colour, GetParam().tolerance))
            << "at " << at.x() << "," << at.y() << " found "
            << image.pixelColor(at).name().toStdString() << " for " << colour.name().toStdString();
    }
    // On failure ASSERT_TRUE only returns from this helper, not from the calling test.
    void PutOldFile() {
        QFile file(ChosenPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the picture saved last week");
    }
    QByteArray ReadChosenFile() const {
        QFile file(ChosenPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir_;
    ScopedScriptedDesktopServices services_;
    FakeOutputHost host_{CombMaze(40, 40)};
};

TEST_P(PictureExportTest, SavesTheTitledPictureAfterTheFileAndThenTheTitle) {
    services_->QueueSaveFileAnswer(ChosenPath());
    std::size_t callsWhenTitleShowed = 0;
    const auto seen = AnswerNextTitleDialog(
        TitleDialogAnswer::Ok(), [&] { callsWhenTitleShowed = services_->Calls().size(); });
    Save();

    // Only the save dialog is recorded; picture exports open no viewer.
    ASSERT_EQ(services_->Calls().size(), 1u);
    const DesktopServiceCall& dialog = services_->Calls()[0];
    EXPECT_EQ(dialog.kind, Kind::SaveFileDialog);
    EXPECT_EQ(dialog.text, GetParam().filter);
    EXPECT_EQ(dialog.suggestedFileName, GetParam().suggestedName);
    // Unlike the PDF export, the picture's save dialog is parented to the main window.
    EXPECT_EQ(dialog.parent, &host_.Window());
    EXPECT_EQ(callsWhenTitleShowed, 1u) << "the title must be asked after the file";
    EXPECT_EQ(seen->offeredText, kDefaultTitle);
    EXPECT_EQ(host_.StatusHistory(),
              QStringList{QString("Maze saved as %1 successfully!").arg(GetParam().formatName)});
    const QImage picture(ChosenPath());
    // The picture is decoded from the file on disk, so its full size proves a complete picture was
    // written.
    EXPECT_EQ(picture.size(), QSize(1600, 1820));
}

TEST_P(PictureExportTest, ShowsTheMazeWithRedDotsOnlyWhenTheSolutionIsShown) {
    for (const bool showSolution : {false, true}) {
        SCOPED_TRACE(showSolution ? "solution shown" : "solution hidden");
        host_.SetShowSolution(showSolution);
        // Writes straight to the chosen path, without dialogs, once for each solution setting.
        ASSERT_TRUE(render::WriteMazePicture(host_, "A maze", ChosenPath(), GetParam().format,
                                             GetParam().quality));
        const QImage picture(ChosenPath());
        ASSERT_EQ(picture.size(), QSize(1600, 1820));
        ExpectColourAt(picture, CellCentre(0, 0), QColor(0, 255, 0));
        ExpectColourAt(picture, CellCentre(39, 39), QColor(0, 0, 255));
        // (20, 0) lies on the path, (1, 20) does not.
        ExpectColourAt(picture, CellCentre(20, 0), showSolution ? Qt::red : Qt::white);
        ExpectColourAt(picture, CellCentre(1, 20), Qt::white);
        // (10, 10) lies in the margin above and to the left of the grid, which must be white.
        ExpectColourAt(picture, {10, 10}, Qt::white);
    }
}

TEST_P(PictureExportTest, CancellingTheSaveDialogAsksNothingMore) {
    const ModalSentry sentry;
    Save();
    EXPECT_EQ(services_->Calls().size(), 1u);
    EXPECT_TRUE(sentry.Seen().isEmpty()) << sentry.Seen().join(", ").toStdString();
    EXPECT_TRUE(FilesWritten().isEmpty());
    EXPECT_TRUE(host_.StatusHistory().isEmpty());
}

TEST_P(PictureExportTest, CancelCloseBoxOrAnEmptyTitleEndSilentlyWithNothingWritten) {
    // For pictures an empty title ends the save just as cancelling does, whereas printing and the
    // PDF export only drop the title line.
    const TitleDialogAnswer answers[] = {
        TitleDialogAnswer::Cancel(), TitleDialogAnswer::CancelTyping("Typed then cancelled"),
        TitleDialogAnswer::CloseBox(), TitleDialogAnswer::OkTyping("")};
    for (const TitleDialogAnswer& answer : answers) {
        // A fresh save answer for each pass lets every pass reach the title dialog.
        services_->QueueSaveFileAnswer(ChosenPath());
        const auto seen = AnswerNextTitleDialog(answer);
        Save();
        EXPECT_TRUE(seen->shown);
    }
    EXPECT_TRUE(FilesWritten().isEmpty());
    EXPECT_TRUE(host_.StatusHistory().isEmpty());
    EXPECT_TRUE(services_->Messages().isEmpty());
}

TEST_P(PictureExportTest, APathThatCannotBeWrittenReportsOnTheStatusLineThenInAMessage) {
    const QString blocked = PathOf("not-a-folder");
    // A plain file named like a folder makes the path below it impossible to create.
    QFile(blocked).open(QIODevice::WriteOnly);
    services_->QueueSaveFileAnswer(blocked + "/" + GetParam().suggestedName);
    QStringList statusAtMessage;
    // Captures the status line at the moment the message box appears, to prove the status was set
    // first.
    services_->OnMessageBox([&](const QString&) { statusAtMessage = host_.StatusHistory(); });
    AnswerNextTitleDialog(TitleDialogAnswer::Ok());
    Save();

    const QString failed = QString("Maze save as %1 failed!").arg(GetParam().formatName);
    EXPECT_EQ(host_.StatusHistory(), QStringList{failed});
    EXPECT_EQ(statusAtMessage, QStringList{failed}) << "the status line comes first";
    ASSERT_EQ(services_->Messages().size(), 1);
    EXPECT_TRUE(services_->Messages()[0].startsWith(
        QString("Error saving %1: ").arg(GetParam().formatName)))
        << services_->Messages()[0].toStdString();
    // "PNG" and "JPG" both have three letters, so the PNG prefix's length fits both; a longer
    // message means a reason follows the prefix.
    EXPECT_GT(services_->Messages()[0].size(), QString("Error saving PNG: ").size());
    EXPECT_EQ(FilesWritten(), QStringList{"not-a-folder"});
}

TEST_P(PictureExportTest, AWriteThatRunsOutOfRoomKeepsTheExistingFileAndSaysWhy) {
    // Refused from the first byte, part way through the picture, and inside
    // the last piece the encoder writes, as a full disk refuses; the
    // system's reason must reach the user.
    const std::optional<QImage> picture = render::RenderMazePicture(host_, kDefaultTitle);
    ASSERT_TRUE(picture);
    const auto encodedSize = static_cast<std::uint64_t>(
        EncodedImage(*picture, GetParam().encoder, GetParam().quality).size());
    const QString expected =
        QString("Error saving %1: Could not write \"%2\": %3")
            .arg(GetParam().formatName, ChosenPath(), QString::fromLocal8Bit(std::strerror(EFBIG)));
    const QString failed = QString("Maze save as %1 failed!").arg(GetParam().formatName);
    const std::uint64_t rooms[] = {
        0, 2048, 10000, encodedSize - 100, encodedSize - 7, encodedSize - 1};
    // tried starts at 1 and rises by one per limit, since each refused save adds exactly one
    // message and one status line.
    for (int tried = 1; const std::uint64_t room : rooms) {
        SCOPED_TRACE(room);
        PutOldFile();
        services_->QueueSaveFileAnswer(ChosenPath());
        AnswerNextTitleDialog(TitleDialogAnswer::Ok());
        {
            // Scoped so the cap ends before the file is read back.
            const ScopedFileSizeCap limit(room);
            Save();
        }
        EXPECT_EQ(ReadChosenFile(), "the picture saved last week");
        EXPECT_EQ(FilesWritten(), QStringList{GetParam().suggestedName});
        ASSERT_EQ(services_->Messages().size(), tried);
        EXPECT_EQ(services_->Messages().last().toStdString(), expected.toStdString());
        // QStringList(tried, failed) repeats the failure line once per attempt so far; after the
        // third limit it holds three copies.
        EXPECT_EQ(host_.StatusHistory(), QStringList(tried, failed));
        ++tried;
    }
}

TEST_P(PictureExportTest, ReplacesAFileWhoseNameIsNearlyAsLongAsNamesGet) {
    // 251 bytes: the folder takes up to 255.
    const QString name = QString(247, 'm') + QString(GetParam().suggestedName).right(4);
    QFile old(PathOf(name));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the picture saved last week");
    old.close();
    services_->QueueSaveFileAnswer(PathOf(name));
    AnswerNextTitleDialog(TitleDialogAnswer::Ok());
    Save();

    // On failure the messages are joined so the reason shows in the output.
    EXPECT_TRUE(services_->Messages().isEmpty()) << services_->Messages().join("; ").toStdString();
    EXPECT_EQ(host_.StatusHistory(),
              QStringList{QString("Maze saved as %1 successfully!").arg(GetParam().formatName)});
    // Decoding the replaced file at full size shows the new picture overwrote the old text.
    EXPECT_EQ(QImage(PathOf(name)).size(), QSize(1600, 1820));
    EXPECT_EQ(FilesWritten(), QStringList{name});
}

TEST_P(PictureExportTest, AnEmptyMazeShowsNothing) {
    // Clearing the model's maze must make Save stop before any dialog.
    host_.MutableModel().maze.clear();
    const ModalSentry sentry;
    Save();
    // With no recorded call, no modal dialog and no status line, the empty maze is turned away
    // silently before the save dialog.
    EXPECT_TRUE(services_->Calls().empty());
    EXPECT_TRUE(sentry.Seen().isEmpty());
    EXPECT_TRUE(host_.StatusHistory().isEmpty());
}

// Instantiates every test for kPng and kJpeg; the lambda names each instance by its road, giving
// the suffixes Png and Jpeg.
INSTANTIATE_TEST_SUITE_P(Formats, PictureExportTest, testing::Values(kPng, kJpeg),
                         [](const testing::TestParamInfo<PictureRoad>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace

}  // namespace output
