/*
 * Checks three things about the user guide. Its address is a file URL for User.html in the running
 * executable's folder. Opening it sends exactly one URL request to the desktop services, even when
 * no such file exists. The folder named at build time holds a guide with the expected title and
 * the four algorithm names.
 */
#include "app/user_guide.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>
#include <vector>

#include "support/platform/desktop/scripted_desktop_services.h"

namespace {

TEST(UserGuide, IsTheFileUrlOfUserHtmlBesideTheExecutable) {
    const QUrl url = UserGuideUrl();

    EXPECT_TRUE(url.isLocalFile());
    EXPECT_EQ(url.scheme(), "file");
    EXPECT_TRUE(url.path().endsWith("/User.html"));
    EXPECT_EQ(QFileInfo(url.toLocalFile()).absoluteDir(),
              QDir(QCoreApplication::applicationDirPath()));
}

TEST(UserGuide, OpeningHandsTheUrlToTheSystemEvenWhenTheFileIsMissing) {
    // No guide may sit beside the test binary, so this case shows that opening never checks
    // whether the file exists.
    ASSERT_FALSE(QFile::exists(UserGuideUrl().toLocalFile()));
    ScopedScriptedDesktopServices services;

    OpenUserGuide();

    ASSERT_EQ(services->Calls().size(), 1u) << "the URL opener, and nothing else";
    EXPECT_EQ(services->Urls(), std::vector<QUrl>{UserGuideUrl()});
}

TEST(UserGuide, TheBuildPutsTheGuideWhereTheProgramLooksForIt) {
    // Reads from the folder the macro names, not applicationDirPath, where the previous case
    // requires no guide.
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
