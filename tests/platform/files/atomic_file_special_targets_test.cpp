// Targets that can't be replaced: pipes and devices, which are written into as
// they stand or refused; another user's file in a folder only its owner may
// change, written over in place, where a full disk leaves every old byte; and
// a read-only mount, which says so.
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <optional>

#include "platform/files/atomic_file.h"
#include "platform/files/file_descriptor.h"
#include "platform/runtime_exception.h"
#include "support/platform/child_process.h"
#include "support/platform/files/page_printed_to_file.h"
#include "support/platform/files/refused_calls.h"

namespace platform {

namespace {

const QByteArray kNewMaze(20000, 'm');

QByteArray Encoded(const QString& path) {
    return QFile::encodeName(path);
}

// The message of the failure, or empty when the save went through.
QString Save(const QString& path, const QByteArray& bytes = kNewMaze) {
    try {
        WriteFileAtomically(path, bytes);
    } catch (const RuntimeException& failure) {
        return failure.Message();
    }
    return {};
}

// Prints a page to the file as "Print to File" does; the failure, or empty.
QString Print(const QString& path) {
    try {
        PrintPageToFile(path);
    } catch (const RuntimeException& failure) {
        return failure.Message();
    }
    return {};
}

QString Failure(const QString& path, const QString& reason) {
    return QString("Could not write \"%1\": %2").arg(path, reason);
}

QString SystemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

struct stat StatusOf(const QString& path) {
    struct stat status {};
    ::lstat(Encoded(path).constData(), &status);
    return status;
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class SpecialTargets : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }
    QString PathOf(const QString& name) const { return folder_.filePath(name); }
    QStringList Entries() const {
        return QDir(folder_.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QTemporaryDir folder_;
};

TEST_F(SpecialTargets, APipeNobodyReadsIsRefusedAtOnceAndStaysAPipe) {
    const QString pipe = PathOf("maze.png");
    ASSERT_EQ(::mkfifo(Encoded(pipe).constData(), 0644), 0);
    EXPECT_EQ(Save(pipe).toStdString(),
              Failure(pipe, "No program is reading from the pipe").toStdString());
    EXPECT_EQ(Print(pipe).toStdString(),
              Failure(pipe, "No program is reading from the pipe").toStdString());
    EXPECT_TRUE(S_ISFIFO(StatusOf(pipe).st_mode));
    EXPECT_EQ(Entries(), QStringList{"maze.png"});
}

TEST_F(SpecialTargets, APipeWithAReaderGetsTheBytesAndStaysAPipe) {
    const QString pipe = PathOf("maze.png");
    ASSERT_EQ(::mkfifo(Encoded(pipe).constData(), 0644), 0);
    // Less than a pipe holds, so the save need not wait for the reader.
    const FileDescriptor reader(::open(Encoded(pipe).constData(), O_RDONLY | O_NONBLOCK));
    ASSERT_TRUE(reader.IsOpen());
    EXPECT_EQ(Save(pipe).toStdString(), "");
    QByteArray received(kNewMaze.size() + 1, '\0');
    EXPECT_EQ(::read(reader.Get(), received.data(), received.size()), kNewMaze.size());
    EXPECT_EQ(received.left(kNewMaze.size()), kNewMaze);
    EXPECT_TRUE(S_ISFIFO(StatusOf(pipe).st_mode));
    EXPECT_EQ(Entries(), QStringList{"maze.png"});
}

// A private device node that does what /dev/null does. Only root may make
// one.
class PrivateDeviceNode : public SpecialTargets {
  protected:
    void SetUp() override {
        SpecialTargets::SetUp();
        if (::mknod(Encoded(Device()).constData(), S_IFCHR | 0600, makedev(1, 3)) != 0) {
            GTEST_SKIP() << "no device node can be made here: " << std::strerror(errno);
        }
    }
    QString Device() const { return PathOf("null"); }
    void ExpectTheSameDevice() const {
        const struct stat status = StatusOf(Device());
        EXPECT_TRUE(S_ISCHR(status.st_mode));
        EXPECT_EQ(status.st_rdev, makedev(1, 3));
        EXPECT_EQ(status.st_mode & 07777, 0600u);
        EXPECT_EQ(Entries(), QStringList{"null"});
    }
};

TEST_F(PrivateDeviceNode, IsWrittenIntoWhereItStands) {
    EXPECT_EQ(Save(Device()).toStdString(), "");
    EXPECT_EQ(Print(Device()).toStdString(), "");
    ExpectTheSameDevice();
}

TEST_F(PrivateDeviceNode, RefusesAnotherUserWithTheSystemsReason) {
    const QString answer =
        AsUser(Nobody(), [&] { return Save(Device()) + '\n' + Print(Device()); });
    const QString refused = Failure(Device(), SystemReason(EACCES));
    EXPECT_EQ(answer.toStdString(), (refused + '\n' + refused).toStdString());
    ExpectTheSameDevice();
}

// A folder of root's that others may only read, holding a file of another
// user's that they may write: the user can't make files beside it, yet may
// save over it.
class AnotherUsersFileInASharedFolder : public SpecialTargets {
  protected:
    void SetUp() override {
        SpecialTargets::SetUp();
        if (::geteuid() != 0) GTEST_SKIP() << "only root can hand a file to another user";
        ASSERT_EQ(::chmod(Encoded(folder_.path()).constData(), 0755), 0);
        PutUsersFile("maze.pdf", 0644);
    }
    void PutUsersFile(const QString& name, mode_t permissions) const {
        const QString path = PathOf(name);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the user's old maze");
        file.close();
        ASSERT_EQ(::chown(Encoded(path).constData(), Nobody().uid, Nobody().gid), 0);
        ASSERT_EQ(::chmod(Encoded(path).constData(), permissions), 0);
    }
    // Runs the save as the other user; its failure, or empty.
    static QString AsTheUser(const std::function<QString()>& save) {
        return AsUser(Nobody(), save);
    }
};

TEST_F(AnotherUsersFileInASharedFolder, IsSavedOverInPlace) {
    const QString path = PathOf("maze.pdf");
    EXPECT_EQ(AsTheUser([&] { return Save(path); }).toStdString(), "");
    EXPECT_EQ(ReadAll(path), kNewMaze);
    const struct stat status = StatusOf(path);
    EXPECT_EQ(status.st_uid, Nobody().uid);
    EXPECT_EQ(status.st_mode & 07777, 0644u);
    EXPECT_EQ(Entries(), QStringList{"maze.pdf"});
}

TEST_F(AnotherUsersFileInASharedFolder, IsPrintedToInPlace) {
    const QString path = PathOf("maze.pdf");
    EXPECT_EQ(AsTheUser([&] { return Print(path); }).toStdString(), "");
    EXPECT_TRUE(ReadAll(path).startsWith("%PDF-"));
    EXPECT_EQ(StatusOf(path).st_uid, Nobody().uid);
    EXPECT_EQ(Entries(), QStringList{"maze.pdf"});
}

TEST_F(AnotherUsersFileInASharedFolder, AFileOrFolderTheUserMayNotWriteSaysWhy) {
    PutUsersFile("locked.pdf", 0444);
    const struct {
        const char* name;
        QString path;
    } cases[] = {{"a read-only file", PathOf("locked.pdf")},
                 {"a new file in the shared folder", PathOf("new.pdf")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AsTheUser([&] { return Save(c.path); }).toStdString(),
                  Failure(c.path, SystemReason(EACCES)).toStdString());
    }
    EXPECT_EQ(ReadAll(PathOf("locked.pdf")), "the user's old maze");
    EXPECT_EQ(Entries(), (QStringList{"locked.pdf", "maze.pdf"}));
}

// Fills the disk that holds the folder until `room` bytes are left. Returns
// an empty text, or why it could not.
QString FillDisk(const QString& folder, qint64 room) {
    struct statvfs disk {};
    if (::statvfs(Encoded(folder).constData(), &disk) != 0) return SystemReason(errno);
    const qint64 filling = static_cast<qint64>(disk.f_bavail * disk.f_frsize) - room;
    QFile filler(folder + "/filler");
    if (!filler.open(QIODevice::WriteOnly) || filler.write(QByteArray(filling, 'f')) != filling) {
        return "filling the disk: " + filler.errorString();
    }
    return {};
}

// The shared folder on a small disk of its own, filled up but for a little
// room, and the user's old maze of 20 000 bytes there; nothing of it reaches
// the namespace the test started in. The user saves over it where it stands.
TEST_F(AnotherUsersFileInASharedFolder, AFullDiskLeavesEveryOldByteOfAFileWrittenInPlace) {
    const QString disk = PathOf("disk");
    const QString path = disk + "/maze.png";
    const QByteArray oldMaze(20000, 'o');
    const struct {
        const char* name;
        qint64 room;
        qsizetype size;
        // How the file system answers a claim of room ahead, if not as tmpfs.
        std::optional<int> roomClaim;
        QString outcome;
    } cases[] = {
        {"a larger picture", 8192, 33 * 1024, std::nullopt,
         Failure(path, SystemReason(ENOSPC)) + "\nthe old maze"},
        {"a larger picture where room can't be claimed ahead", 8192, 33 * 1024, EOPNOTSUPP,
         Failure(path, SystemReason(ENOSPC)) + "\nthe old maze"},
        {"a smaller picture on a disk with no room left", 0, 4000, std::nullopt, "\nthe new maze"},
    };
    ASSERT_TRUE(QDir(folder_.path()).mkdir("disk"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString answer = InChildProcess([&]() -> QString {
            if (const QString failed = EnterPrivateMountNamespace(); !failed.isEmpty()) {
                return failed;
            }
            if (::mount("vekmaze", Encoded(disk).constData(), "tmpfs", 0, "size=64k,mode=0755") !=
                0) {
                return "mount: " + SystemReason(errno);
            }
            QFile old(path);
            if (!old.open(QIODevice::WriteOnly) || old.write(oldMaze) != oldMaze.size()) {
                return "no old maze: " + old.errorString();
            }
            old.close();
            if (::chown(Encoded(path).constData(), Nobody().uid, Nobody().gid) != 0) {
                return "chown: " + SystemReason(errno);
            }
            if (const QString failed = FillDisk(disk, c.room); !failed.isEmpty()) return failed;
            if (const QString failed = BecomeUser(Nobody()); !failed.isEmpty()) return failed;
            std::optional<RefusedCall> refused;
            if (c.roomClaim) refused.emplace(RefusedCall::Call::kRoomClaim, *c.roomClaim);
            const QByteArray newMaze(c.size, 'n');
            const QString saved = Save(path, newMaze);
            const QByteArray now = ReadAll(path);
            return saved + '\n' +
                   (now == oldMaze   ? QString("the old maze")
                    : now == newMaze ? QString("the new maze")
                                     : QString("%1 bytes of neither").arg(now.size()));
        });
        EXPECT_EQ(answer.toStdString(), c.outcome.toStdString());
    }
}

// A file system mounted read-only, in a namespace of the test's own: the
// system's reason, for a file that stands there as for a new one.
TEST_F(SpecialTargets, AReadOnlyMountSaysSo) {
    const QString mount = PathOf("mounted");
    ASSERT_TRUE(QDir(folder_.path()).mkdir("mounted"));
    const QString answer = InChildProcess([&] {
        if (const QString failed = EnterOwnMountNamespace(); !failed.isEmpty()) {
            return "skip: " + failed;
        }
        const QByteArray at = Encoded(mount);
        if (::mount("vekmaze", at.constData(), "tmpfs", 0, "size=1m") != 0) {
            return "skip: " + SystemReason(errno);
        }
        QFile old(mount + "/maze.png");
        if (!old.open(QIODevice::WriteOnly) || old.write("old") != 3) return QString("no old file");
        old.close();
        if (::mount("vekmaze", at.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
            return "remount: " + SystemReason(errno);
        }
        return Save(mount + "/maze.png") + '\n' + Save(mount + "/new.png") + '\n' +
               ReadAll(mount + "/maze.png");
    });
    if (answer.startsWith("skip: ")) GTEST_SKIP() << answer.toStdString();
    const QString readOnly = SystemReason(EROFS);
    EXPECT_EQ(answer.toStdString(), (Failure(mount + "/maze.png", readOnly) + '\n' +
                                     Failure(mount + "/new.png", readOnly) + "\nold")
                                        .toStdString());
}

}  // namespace

}  // namespace platform
