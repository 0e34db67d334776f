// The real desktop services: the opener that the PDF viewer is reached
// through, run against a stand-in xdg-open, and the save dialog as Qt builds
// it.
#include "platform/desktop/qt_desktop_services.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QTemporaryDir>
#include <QThread>
#include <optional>

#include "platform/files/file_type.h"
#include "support/platform/kit/modal_driver.h"

namespace platform {
namespace {

// Records its arguments, each followed by a NUL byte, beside itself; the
// record appears whole, by a rename, or not at all.
const char kStandInOpener[] = R"(#!/bin/sh
here=$(dirname "$0")
printf '%s\0' "$@" > "$here/arguments.part" && mv "$here/arguments.part" "$here/arguments"
)";

// Puts a folder first on PATH while it lives.
class ScopedPathPrefix {
  public:
    explicit ScopedPathPrefix(const QString& folder) : previous_(qgetenv("PATH")) {
        qputenv("PATH", QFile::encodeName(folder) + ':' + previous_);
    }
    ~ScopedPathPrefix() { qputenv("PATH", previous_); }
    ScopedPathPrefix(const ScopedPathPrefix&) = delete;
    ScopedPathPrefix& operator=(const ScopedPathPrefix&) = delete;

  private:
    QByteArray previous_;
};

// The arguments the stand-in recorded. The deadline only turns an opener
// that never ran into a failure; a slow one still passes.
std::optional<QList<QByteArray>> AwaitArguments(const QString& record) {
    const QDeadlineTimer deadline(60000);
    while (!QFile::exists(record)) {
        if (deadline.hasExpired()) return std::nullopt;
        QThread::msleep(10);
    }
    QFile file(record);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray bytes = file.readAll();
    if (!bytes.endsWith('\0')) return std::nullopt;
    bytes.chop(1);
    return bytes.split('\0');
}

// Names a shell would split, expand or run; were one ever to see them, it
// would only echo.
struct FileNameCase {
    const char* name;
    QString fileName;
};

void PrintTo(const FileNameCase& c, std::ostream* os) {
    *os << c.name;
}

class PdfViewerOpener : public testing::TestWithParam<FileNameCase> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        ASSERT_TRUE(QDir(folder_.path()).mkdir("bin"));
        QFile opener(folder_.filePath("bin/xdg-open"));
        ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
        opener.write(kStandInOpener);
        opener.close();
        opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString Record() const { return folder_.filePath("bin/arguments"); }

    QTemporaryDir folder_;
};

// Whatever the name holds, the opener gets one argument: the file's URL,
// fully encoded as Qt hands it to xdg-open, which decodes back to the path.
TEST_P(PdfViewerOpener, HandsTheOpenerTheFileAsOneUnchangedArgument) {
    const QString path = folder_.filePath(GetParam().fileName);
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly)) << path.toStdString();
    pdf.close();
    const ScopedPathPrefix standIn(folder_.filePath("bin"));

    QtDesktopServices().OpenPdfInViewer(path);

    const std::optional<QList<QByteArray>> arguments = AwaitArguments(Record());
    ASSERT_TRUE(arguments.has_value()) << "the opener never ran";
    ASSERT_EQ(arguments->size(), 1);
    const QByteArray argument = arguments->front();
    const QUrl url = QUrl::fromEncoded(argument, QUrl::StrictMode);
    ASSERT_TRUE(url.isValid()) << argument.toStdString();
    EXPECT_EQ(url.scheme(), "file");
    EXPECT_EQ(url.toLocalFile(), path);
    EXPECT_EQ(url.toEncoded(), argument) << "not in the fully encoded form";
}

INSTANTIATE_TEST_SUITE_P(
    FileNames, PdfViewerOpener,
    testing::Values(FileNameCase{"Plain", "Maze_40x40.pdf"},
                    FileNameCase{"Spaces", "My  maze of  Sunday .pdf"},
                    FileNameCase{"Quotes", "My \"best\" maze 'n' more.pdf"},
                    FileNameCase{"CommandSubstitution", "$(echo run) `echo run`.pdf"},
                    FileNameCase{"Semicolon", "maze; echo run.pdf"},
                    FileNameCase{"Newline", "two\nlines.pdf"},
                    FileNameCase{"LeadingDash", "-rf --help.pdf"},
                    FileNameCase{"NonAscii", QString::fromUtf8("été ünïcødé — Ωmega 迷宫.pdf")},
                    FileNameCase{"UrlSpecials", "100% #1?a=b&c.pdf"}),
    [](const testing::TestParamInfo<FileNameCase>& info) { return info.param.name; });

// Takes the URLs that QDesktopServices hands to a scheme's handler.
class UrlCatcher : public QObject {
    Q_OBJECT

  public:
    QList<QUrl> urls;

  public slots:
    void Open(const QUrl& url) { urls.append(url); }
};

// With no xdg-open to run, the file goes to Qt's own openers.
TEST(PdfViewerOpenerWithoutXdgOpen, HandsTheFileToQtsOpeners) {
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    const QByteArray previous = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(empty.path()));
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("file", &catcher, "Open");
    const QString path = empty.filePath("My maze.pdf");

    QtDesktopServices().OpenPdfInViewer(path);

    QDesktopServices::unsetUrlHandler("file");
    qputenv("PATH", previous);
    EXPECT_EQ(catcher.urls, QList<QUrl>{QUrl::fromLocalFile(path)});
}

// ---- The save dialog ----------------------------------------------------------

// A kind of file the program saves, filled as the program fills it for its
// save dialogs: the MIME type names it, the first extension is the one it takes.
struct SaveDialogCase {
    const char* name;
    const char* mimeType;
    const char* extensions;
    QString suggestedFileName;
    QString glob;
    QString defaultSuffix;
};

void PrintTo(const SaveDialogCase& c, std::ostream* os) {
    *os << c.name;
}

FileType TypeOf(const SaveDialogCase& c) {
    FileType type;
    type.SetName(c.mimeType);
    type.SetExtensions(c.extensions);
    return type;
}

// What the dialog showed, read while it was up.
struct SeenSaveDialog {
    bool shown = false;
    QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
    QStringList nameFilters;
    QString defaultSuffix;
    QStringList selectedFiles;
    QWidget* parent = nullptr;
};

// Reads the next modal dialog, which must be a file dialog, then lets
// `answer` finish it.
std::shared_ptr<SeenSaveDialog> ReadNextSaveDialog(std::function<void(QFileDialog&)> answer) {
    auto seen = std::make_shared<SeenSaveDialog>();
    WhenModalShows([seen, answer = std::move(answer)](QWidget& modal) {
        auto* dialog = qobject_cast<QFileDialog*>(&modal);
        if (!dialog) {
            ADD_FAILURE() << "not a file dialog";
            modal.close();
            return;
        }
        seen->shown = true;
        seen->acceptMode = dialog->acceptMode();
        seen->nameFilters = dialog->nameFilters();
        seen->defaultSuffix = dialog->defaultSuffix();
        seen->selectedFiles = dialog->selectedFiles();
        seen->parent = dialog->parentWidget();
        answer(*dialog);
    });
    return seen;
}

class SaveFileDialog : public testing::TestWithParam<SaveDialogCase> {};

// The type's one filter, the suggested name and the type's first extension as
// the suffix a bare typed name gets; Cancel answers with nothing.
TEST_P(SaveFileDialog, OffersTheTypesFilterAndTheSuggestedNameAndCancelsToNothing) {
    const SaveDialogCase& c = GetParam();
    const auto seen = ReadNextSaveDialog([](QFileDialog& dialog) { dialog.reject(); });
    const QString chosen =
        QtDesktopServices().ShowSaveFileDialog(TypeOf(c), c.suggestedFileName, nullptr);
    ASSERT_TRUE(seen->shown);
    EXPECT_EQ(chosen, QString());
    EXPECT_EQ(seen->acceptMode, QFileDialog::AcceptSave);
    const QString filter = QMimeDatabase().mimeTypeForName(c.mimeType).filterString();
    EXPECT_EQ(seen->nameFilters, QStringList{filter});
    EXPECT_TRUE(filter.contains(c.glob)) << filter.toStdString();
    EXPECT_EQ(seen->defaultSuffix, c.defaultSuffix);
    ASSERT_EQ(seen->selectedFiles.size(), 1);
    EXPECT_EQ(QFileInfo(seen->selectedFiles.front()).fileName(), c.suggestedFileName);
    EXPECT_EQ(seen->parent, nullptr);
}

TEST_P(SaveFileDialog, AttachesToItsParentAndAnswersWithTheChosenPath) {
    const SaveDialogCase& c = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QWidget window;
    const auto seen = ReadNextSaveDialog([&](QFileDialog& dialog) {
        dialog.setDirectory(folder.path());
        dialog.selectFile("chosen");
        static_cast<QDialog&>(dialog).accept();
    });
    const QString chosen =
        QtDesktopServices().ShowSaveFileDialog(TypeOf(c), c.suggestedFileName, &window);
    ASSERT_TRUE(seen->shown);
    EXPECT_EQ(seen->parent, &window);
    EXPECT_EQ(chosen, folder.filePath("chosen." + c.defaultSuffix));
}

INSTANTIATE_TEST_SUITE_P(
    FileTypes, SaveFileDialog,
    testing::Values(
        SaveDialogCase{"Pdf", "application/pdf", ".pdf", "Maze_40x40.pdf", "*.pdf", "pdf"},
        SaveDialogCase{"Png", "image/png", ".png", "Maze_200x200.png", "*.png", "png"},
        SaveDialogCase{"Jpeg", "image/jpeg", ".jpg;.jpeg", "Maze_7x190.jpg", "*.jpg", "jpg"}),
    [](const testing::TestParamInfo<SaveDialogCase>& info) { return info.param.name; });

}  // namespace
}  // namespace platform

#include "qt_desktop_services_test.moc"
