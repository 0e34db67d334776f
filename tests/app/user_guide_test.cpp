#include "app/user_guide.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <memory>
#include <vector>

#include "platform/desktop_services.h"

namespace {

// Records the URLs handed to the system; nothing else may be asked for.
class UrlRecorder : public DesktopServices {
  public:
    explicit UrlRecorder(std::vector<QUrl>& urls) : urls_(urls) {}

    QString ShowSaveFileDialog(const FileType&, const QString&, QWidget*) override {
        ADD_FAILURE() << "unexpected save dialog";
        return {};
    }
    void ShowMessageBox(const QString& text) override {
        ADD_FAILURE() << "unexpected message: " << text.toStdString();
    }
    std::unique_ptr<QPrinter> OpenPrinterDialog(const PrinterSetup&, QWidget*) override {
        ADD_FAILURE() << "unexpected print dialog";
        return nullptr;
    }
    void OpenPdfInViewer(const QString&) override { ADD_FAILURE() << "unexpected PDF viewer"; }
    void GotoURL(const QUrl& url) override { urls_.push_back(url); }

  private:
    std::vector<QUrl>& urls_;
};

TEST(UserGuide, IsTheFileUrlOfUserHtmlBesideTheExecutable) {
    const QUrl url = UserGuideUrl();

    EXPECT_TRUE(url.isLocalFile());
    EXPECT_EQ(url.scheme(), "file");
    EXPECT_TRUE(url.path().endsWith("/User.html"));
    EXPECT_EQ(QFileInfo(url.toLocalFile()).absoluteDir(),
              QDir(QCoreApplication::applicationDirPath()));
}

TEST(UserGuide, OpeningHandsTheUrlToTheSystemEvenWhenTheFileIsMissing) {
    ASSERT_FALSE(QFile::exists(UserGuideUrl().toLocalFile()));
    std::vector<QUrl> urls;
    auto previous = DesktopServices::Install(std::make_unique<UrlRecorder>(urls));

    OpenUserGuide();

    DesktopServices::Install(std::move(previous));
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_EQ(urls[0], UserGuideUrl());
}

TEST(UserGuide, TheBuildPutsTheGuideWhereTheProgramLooksForIt) {
    QFile guide(QDir(VEKMAZE_EXECUTABLE_DIR).filePath("User.html"));
    ASSERT_TRUE(guide.open(QIODevice::ReadOnly)) << guide.fileName().toStdString();
    const QString html = QString::fromUtf8(guide.readAll());

    EXPECT_TRUE(html.contains("<title>Vek Maze User Guide</title>"));
    for (const char* algorithm :
         {"Recursive Backtracking", "Prim's Algorithm", "Kruskal's Algorithm", "Aldous-Broder"}) {
        EXPECT_TRUE(html.contains(algorithm)) << algorithm;
    }
}

}  // namespace
