// Links are followed as the system follows them when a file is opened: each
// relative link from the real folder that holds it, however it was reached.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>

#include "platform/atomic_file.h"
#include "platform/runtime_exception.h"

namespace platform {

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// The user's Documents folder is a link into a data folder, beside which lies
// a shared folder; the user's home has a shared folder of its own, with a
// file of the same name that nothing links to.
//
//   home/Documents -> ../data/docs
//   home/shared/maze.png                 unrelated
//   data/shared/maze.png                 the file the links name
//   data/docs/latest.png -> ../shared/maze.png
class LinkedFolders : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(root_.isValid());
        QDir root(root_.path());
        for (const char* folder : {"home/shared", "data/docs", "data/shared"}) {
            ASSERT_TRUE(root.mkpath(folder));
        }
        Link("../data/docs", "home/Documents");
        Put("home/shared/maze.png", "unrelated");
        Put("data/shared/maze.png", "old maze");
        Link("../shared/maze.png", "data/docs/latest.png");
    }

    QString PathOf(const QString& name) const { return root_.filePath(name); }
    void Link(const QString& target, const QString& name) const {
        ASSERT_TRUE(QFile::link(target, PathOf(name))) << name.toStdString();
    }
    void Put(const QString& name, const QByteArray& bytes) const {
        QFile file(PathOf(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The message of the failure, or empty when the save went through.
    QString Save(const QString& name) const {
        try {
            WriteFileAtomically(PathOf(name), QByteArray("new maze"));
        } catch (const RuntimeException& failure) {
            return failure.Message();
        }
        return {};
    }
    QString Failure(const QString& name, int error) const {
        return QString("Could not write \"%1\": %2")
            .arg(PathOf(name), QString::fromLocal8Bit(std::strerror(error)));
    }
    QStringList Entries(const QString& folder) const {
        return QDir(PathOf(folder))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QTemporaryDir root_;
};

TEST_F(LinkedFolders, ARelativeLinkReachedThroughALinkedFolderLeadsWhereTheSystemSays) {
    EXPECT_EQ(Save("home/Documents/latest.png").toStdString(), "");
    EXPECT_EQ(ReadAll(PathOf("data/shared/maze.png")), "new maze");
    EXPECT_EQ(ReadAll(PathOf("home/shared/maze.png")), "unrelated");
    EXPECT_EQ(Entries("home/shared"), QStringList{"maze.png"});
    EXPECT_TRUE(QFileInfo(PathOf("home/Documents/latest.png")).isSymLink());
    EXPECT_TRUE(QFileInfo(PathOf("home/Documents")).isSymLink());
}

TEST_F(LinkedFolders, AChainOfRelativeLinksAcrossLinkedFoldersEndsAtItsLastFile) {
    // chain -> data/shared/hop.png -> home/Documents/latest.png -> data/shared/maze.png
    Link("../shared/hop.png", "data/docs/chain.png");
    Link("../../home/Documents/latest.png", "data/shared/hop.png");
    EXPECT_EQ(Save("home/Documents/chain.png").toStdString(), "");
    EXPECT_EQ(ReadAll(PathOf("data/shared/maze.png")), "new maze");
    EXPECT_EQ(ReadAll(PathOf("home/shared/maze.png")), "unrelated");
    for (const char* link :
         {"data/docs/chain.png", "data/shared/hop.png", "data/docs/latest.png"}) {
        EXPECT_TRUE(QFileInfo(PathOf(link)).isSymLink()) << link;
    }
    EXPECT_EQ(Entries("home/shared"), QStringList{"maze.png"});
    EXPECT_EQ(Entries("data/shared"), (QStringList{"hop.png", "maze.png"}));
}

TEST_F(LinkedFolders, ADanglingRelativeLinkMakesTheFileItNames) {
    Link("../shared/fresh.png", "data/docs/fresh.png");
    EXPECT_EQ(Save("home/Documents/fresh.png").toStdString(), "");
    EXPECT_EQ(ReadAll(PathOf("data/shared/fresh.png")), "new maze");
    EXPECT_TRUE(QFileInfo(PathOf("data/docs/fresh.png")).isSymLink());
    EXPECT_EQ(Entries("home/shared"), QStringList{"maze.png"});
}

TEST_F(LinkedFolders, LinksThatLeadNowhereFailWithTheSystemsReason) {
    const struct {
        const char* name;
        const char* link;
        const char* target;
        int error;
    } cases[] = {
        {"a folder that isn't there", "data/docs/lost.png", "../gone/lost.png", ENOENT},
        {"a link to itself", "data/docs/self.png", "self.png", ELOOP},
        {"two links in a loop", "data/docs/ping.png", "../docs/pong.png", ELOOP},
    };
    Link("../../home/Documents/ping.png", "data/docs/pong.png");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Link(c.target, c.link);
        const QString saved = QString("home/Documents/") + QFileInfo(c.link).fileName();
        EXPECT_EQ(Save(saved).toStdString(), Failure(saved, c.error).toStdString());
        EXPECT_TRUE(QFileInfo(PathOf(c.link)).isSymLink());
    }
    EXPECT_EQ(Entries("data/docs"),
              (QStringList{"latest.png", "lost.png", "ping.png", "pong.png", "self.png"}));
    EXPECT_EQ(ReadAll(PathOf("data/shared/maze.png")), "old maze");
}

}  // namespace

}  // namespace platform
