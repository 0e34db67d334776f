// Links are followed as the system follows them when a file is opened: each
// relative link from the real folder that holds it, however it was reached,
// and none that the kernel itself would refuse to follow.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <optional>

#include "platform/files/atomic_file.h"
#include "platform/files/file_descriptor.h"
#include "platform/runtime_exception.h"
#include "support/platform/files/test_accounts.h"

namespace platform {

namespace {

QByteArray Encoded(const QString& path) {
    return QFile::encodeName(path);
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// A folder of links and files, with what the tests do there.
class FolderOfLinks : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(root_.isValid()); }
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

// The user's Documents folder is a link into a data folder, beside which lies
// a shared folder; the user's home has a shared folder of its own, with a
// file of the same name that nothing links to.
//
//   home/Documents -> ../data/docs
//   home/shared/maze.png                 unrelated
//   data/shared/maze.png                 the file the links name
//   data/docs/latest.png -> ../shared/maze.png
class LinkedFolders : public FolderOfLinks {
  protected:
    void SetUp() override {
        FolderOfLinks::SetUp();
        QDir root(root_.path());
        for (const char* folder : {"home/shared", "data/docs", "data/shared"}) {
            ASSERT_TRUE(root.mkpath(folder));
        }
        Link("../data/docs", "home/Documents");
        Put("home/shared/maze.png", "unrelated");
        Put("data/shared/maze.png", "old maze");
        Link("../shared/maze.png", "data/docs/latest.png");
    }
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

// Debian's setting for links, fs.protected_symlinks=1, on while it lives and
// put back after. The setting is the whole machine's: whoever turns it on
// holds a lock until it is put back, so that tests running side by side, of
// this tree or another, never put it back under each other.
class ProtectedSymlinks {
  public:
    ProtectedSymlinks()
        : lock_(::open(kLock, O_RDWR | O_CREAT | O_CLOEXEC, 0600)), previous_(Locked(lock_)) {
        if (previous_ != "1") Write("1");
    }
    ~ProtectedSymlinks() {
        if (!previous_.isEmpty() && previous_ != "1") Write(previous_);
    }
    ProtectedSymlinks(const ProtectedSymlinks&) = delete;
    ProtectedSymlinks& operator=(const ProtectedSymlinks&) = delete;

    static QByteArray Read() {
        QFile setting(kSetting);
        return setting.open(QIODevice::ReadOnly) ? setting.readAll().trimmed() : QByteArray();
    }

  private:
    static constexpr const char* kSetting = "/proc/sys/fs/protected_symlinks";
    static constexpr const char* kLock = "/run/lock/vekmaze-protected-symlinks";

    // Waits for the lock, then reads the setting as the last holder left it.
    static QByteArray Locked(const FileDescriptor& lock) {
        while (lock.IsOpen() && ::flock(lock.Get(), LOCK_EX) != 0 && errno == EINTR) {
        }
        return Read();
    }
    static void Write(const QByteArray& value) {
        QFile setting(kSetting);
        if (setting.open(QIODevice::WriteOnly)) setting.write(value + '\n');
    }

    FileDescriptor lock_;
    QByteArray previous_;
};

// Ann's home, a shared sticky folder as /tmp is, and an open folder that
// isn't sticky. With the setting on, the kernel follows no link in the shared
// folder that someone other than the follower or the folder's owner planted.
//
//   home/                                 Ann's: notes.txt, maze.png
//   shared/                               root's, 1777
//   shared/Maze_20x20.png -> home/notes.txt   planted by nobody
//   shared/Maze_60x60.png -> home/fresh.png   planted by nobody, leads nowhere yet
//   shared/Maze_40x40.png -> home/maze.png    Ann's own
//   open/                                 root's, 0777
//   open/Maze_40x40.png -> home/maze.png      planted by nobody
class PlantedLinks : public FolderOfLinks {
  protected:
    void SetUp() override {
        FolderOfLinks::SetUp();
        if (::geteuid() != 0) {
            GTEST_SKIP() << "only root can plant links as other users and set the kernel's "
                            "protection of links";
        }
        protection_.emplace();
        if (ProtectedSymlinks::Read() != "1") {
            GTEST_SKIP() << "fs.protected_symlinks can't be turned on here";
        }
        const OtherUser& ann = test_accounts::kAnn;
        ASSERT_EQ(::chmod(Encoded(root_.path()).constData(), 0755), 0);
        MakeFolder("home", ann.uid, 0755);
        MakeFolder("shared", 0, 01777);
        MakeFolder("open", 0, 0777);
        for (const char* file : {"home/notes.txt", "home/maze.png"}) {
            Put(file, file == QString("home/notes.txt") ? "my notes" : "old maze");
            ASSERT_EQ(::chown(Encoded(PathOf(file)).constData(), ann.uid, ann.gid), 0);
        }
        Plant("home/notes.txt", "shared/Maze_20x20.png", Nobody().uid);
        Plant("home/fresh.png", "shared/Maze_60x60.png", Nobody().uid);
        Plant("home/maze.png", "shared/Maze_40x40.png", ann.uid);
        Plant("home/maze.png", "open/Maze_40x40.png", Nobody().uid);
    }

    void MakeFolder(const QString& name, uid_t owner, mode_t mode) const {
        ASSERT_TRUE(QDir(root_.path()).mkdir(name));
        ASSERT_EQ(::chown(Encoded(PathOf(name)).constData(), owner,
                          owner == 0 ? 0 : test_accounts::kUsers),
                  0);
        ASSERT_EQ(::chmod(Encoded(PathOf(name)).constData(), mode), 0);
    }
    void Plant(const QString& target, const QString& name, uid_t owner) const {
        Link(PathOf(target), name);
        ASSERT_EQ(::lchown(Encoded(PathOf(name)).constData(), owner, -1), 0);
    }
    // What opening the path to write, as the shell's `>` does, says.
    QString Opened(const QString& name) const {
        const FileDescriptor file(
            ::open(Encoded(PathOf(name)).constData(), O_WRONLY | O_CREAT, 0644));
        return file.IsOpen() ? QString("opened") : QString::fromLocal8Bit(std::strerror(errno));
    }

    std::optional<ProtectedSymlinks> protection_;
};

struct PlantedLink {
    const char* name;
    const char* link;
};

TEST_F(PlantedLinks, ALinkAnotherUserPlantedInASharedFolderIsRefusedAsTheKernelRefusesIt) {
    const PlantedLink cases[] = {{"to the user's notes", "shared/Maze_20x20.png"},
                                 {"to a file still to be made", "shared/Maze_60x60.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString answer =
            AsUser(test_accounts::kAnn, [&] { return Opened(c.link) + '\n' + Save(c.link); });
        EXPECT_EQ(answer.toStdString(),
                  (QString::fromLocal8Bit(std::strerror(EACCES)) + '\n' + Failure(c.link, EACCES))
                      .toStdString());
        EXPECT_TRUE(QFileInfo(PathOf(c.link)).isSymLink());
    }
    EXPECT_EQ(ReadAll(PathOf("home/notes.txt")), "my notes");
    EXPECT_EQ(Entries("home"), (QStringList{"maze.png", "notes.txt"}));
    EXPECT_EQ(Entries("shared"),
              (QStringList{"Maze_20x20.png", "Maze_40x40.png", "Maze_60x60.png"}));
}

TEST_F(PlantedLinks, ALinkTheKernelFollowsIsFollowed) {
    const PlantedLink cases[] = {
        {"the saver's own, in the shared folder", "shared/Maze_40x40.png"},
        {"another user's, in a folder that isn't sticky", "open/Maze_40x40.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Put("home/maze.png", "old maze");
        EXPECT_EQ(AsUser(test_accounts::kAnn, [&] { return Save(c.link); }).toStdString(), "");
        EXPECT_EQ(ReadAll(PathOf("home/maze.png")), "new maze");
        EXPECT_TRUE(QFileInfo(PathOf(c.link)).isSymLink());
    }
    EXPECT_EQ(Entries("home"), (QStringList{"maze.png", "notes.txt"}));
}

}  // namespace

}  // namespace platform
