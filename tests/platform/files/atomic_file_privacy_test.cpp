// What a save shows of itself before it is whole: over a private file, no new
// file in its folder is ever readable by others, and a save killed while it
// writes leaves nothing behind. Once whole, the same users may read and write
// the file as before, whatever its group, owner and ACL.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/files/atomic_file.h"
#include "platform/files/file_descriptor.h"
#include "platform/runtime_exception.h"
#include "support/platform/child_process.h"
#include "support/platform/files/created_files_trace.h"
#include "support/platform/files/file_acl.h"
#include "support/platform/files/page_printed_to_file.h"
#include "support/platform/files/test_accounts.h"

namespace platform {

namespace {

constexpr mode_t kPrivate = S_IRUSR | S_IWUSR;

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

mode_t PermissionsOf(const QString& path) {
    struct stat status {};
    ::stat(QFile::encodeName(path).constData(), &status);
    return status.st_mode & 07777;
}

// Writes in pieces, as the picture encoders do.
void SavePicture(const QString& path) {
    const QByteArray bytes(300000, 'p');
    WriteFileAtomically(path, [&](QIODevice& device) {
        for (qsizetype at = 0; at < bytes.size(); at += 4096) device.write(bytes.mid(at, 4096));
    });
}

struct PrivateSave {
    const char* name;
    void (*save)(const QString&);
    // As on file systems that have no unnamed files.
    bool unnamedFilesRefused;
};

void PrintTo(const PrivateSave& save, std::ostream* os) {
    *os << save.name;
}

class SaveOverAPrivateFile : public testing::TestWithParam<PrivateSave> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        QFile old(Target());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("last week's maze");
        old.close();
        ASSERT_EQ(::chmod(QFile::encodeName(Target()).constData(), kPrivate), 0);
    }
    QString Target() const { return folder_.filePath("maze.png"); }

    QTemporaryDir folder_;
};

TEST_P(SaveOverAPrivateFile, NothingItMakesIsEverOpenToOthers) {
    std::vector<CreatedFile> created;
    {
        const CreatedFilesTrace trace(folder_.path(), GetParam().unnamedFilesRefused);
        GetParam().save(Target());
        created = trace.Files();
    }
    ASSERT_FALSE(created.empty()) << "the save made no file that the trace saw";
    bool named = false;
    bool unnamed = false;
    for (const CreatedFile& file : created) {
        named = named || !file.name.isEmpty();
        unnamed = unnamed || file.name.isEmpty();
        EXPECT_EQ(file.permissions & ~kPrivate, 0u)
            << (file.name.isEmpty() ? QString("an unnamed file") : file.name).toStdString()
            << " was made with permissions " << std::oct << file.permissions;
    }
    // The road the file system allows was the one taken.
    if (GetParam().unnamedFilesRefused) {
        EXPECT_TRUE(named) << "no file of its own was named";
        EXPECT_FALSE(unnamed) << "an unnamed file was made where none may be";
    } else {
        EXPECT_TRUE(unnamed) << "no unnamed file was made";
    }
    EXPECT_EQ(PermissionsOf(Target()), kPrivate);
    EXPECT_NE(ReadAll(Target()), "last week's maze");
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"maze.png"});
}

INSTANTIATE_TEST_SUITE_P(
    Roads, SaveOverAPrivateFile,
    testing::Values(PrivateSave{"Picture", SavePicture, false},
                    PrivateSave{"PictureWithoutUnnamedFiles", SavePicture, true},
                    PrivateSave{"PrintToFile", PrintPageToFile, false},
                    PrivateSave{"PrintToFileWithoutUnnamedFiles", PrintPageToFile, true}),
    [](const testing::TestParamInfo<PrivateSave>& info) { return std::string(info.param.name); });

// A save whose writer blocks half way, killed there as a crash or a power
// cut ends it, leaves the old file and nothing beside it.
TEST(KilledSave, LeavesNothingBesideTheFile) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("maze.png");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("last week's maze");
    old.close();

    int writing[2];
    ASSERT_EQ(::pipe(writing), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(writing[0]);
        WriteFileAtomically(path, [&](QIODevice& device) {
            device.write(QByteArray(1 << 20, 'p'));
            // Half of it is written: the parent may kill now.
            [[maybe_unused]] const ssize_t told = ::write(writing[1], "w", 1);
            for (;;) ::pause();
        });
        std::_Exit(EXIT_SUCCESS);
    }
    ::close(writing[1]);
    char told = 0;
    const ssize_t heard = ::read(writing[0], &told, 1);
    ::close(writing[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);

    ASSERT_EQ(heard, 1) << "the save ended before it was half written";
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"maze.png"});
    EXPECT_EQ(ReadAll(path), "last week's maze");
}

// Who owns a file or folder, and who else may reach it.
struct Standing {
    uid_t owner;
    gid_t group;
    mode_t mode;
    // Its access ACL (a folder's default ACL), or none.
    const char* acl;
};

// What a user may do with a file: "rw", "r-" or "--".
using UserAccess = std::pair<const OtherUser*, const char*>;

struct KeptAccess {
    const char* name;
    Standing folder;
    Standing file;
    // Who saves; none for root.
    const OtherUser* saver;
    // The users who may, and may not, read or write the file, before the
    // save as after it.
    std::vector<UserAccess> access;
    // Where the new file can't be given the file's owner, group or ACL, the
    // file is written where it stands.
    bool writtenInPlace;
};

void PrintTo(const KeptAccess& kept, std::ostream* os) {
    *os << kept.name;
}

using test_accounts::kAnn;
using test_accounts::kBob;
using test_accounts::kCat;
using test_accounts::kDee;
using test_accounts::kStaff;
using test_accounts::kTeam;
using test_accounts::kUsers;

// ACLs name the accounts by number: Bob is 900002, Cat 900003, Dee 900004.
// Cat's grant on a file of Ann's that her group may not read.
constexpr const char* kCatMayWrite = "u::rw-,u:900003:rw-,g::---,m::rw-,o::---";

const KeptAccess kKeptAccess[] = {
    {"TheFilesGroup",
     {kAnn.uid, kUsers, 0755, nullptr},
     {kAnn.uid, kTeam, 0640, nullptr},
     &kAnn,
     {{&kCat, "r-"}, {&kBob, "--"}},
     false},
    {"TheFilesGroupInASetgidFolder",
     {kAnn.uid, kStaff, 02755, nullptr},
     {kAnn.uid, kTeam, 0640, nullptr},
     &kAnn,
     {{&kCat, "r-"}, {&kDee, "--"}},
     false},
    {"AUsersPrivateFileSavedByRoot",
     {kAnn.uid, kUsers, 0755, nullptr},
     {kAnn.uid, kUsers, 0600, nullptr},
     nullptr,
     {{&kAnn, "rw"}, {&kBob, "--"}},
     false},
    {"ANamedGrantOfTheFilesAcl",
     {kAnn.uid, kUsers, 0755, nullptr},
     {kAnn.uid, kUsers, 0660, kCatMayWrite},
     &kAnn,
     {{&kCat, "rw"}, {&kBob, "--"}},
     false},
    {"AUserTheFilesAclLeavesOutThoughTheFolderLetsHimIn",
     {kAnn.uid, kUsers, 0755, "u::rwx,u:900002:r--,g::r-x,m::r-x,o::---"},
     {kAnn.uid, kUsers, 0660, kCatMayWrite},
     &kAnn,
     {{&kCat, "rw"}, {&kBob, "--"}},
     false},
    {"AFileWithoutAnAclInAFolderWhoseAclLetsOthersIn",
     {kAnn.uid, kUsers, 0755, "u::rwx,u:900004:rw-,g::r-x,m::rwx,o::---"},
     {kAnn.uid, kUsers, 0640, nullptr},
     &kAnn,
     {{&kBob, "r-"}, {&kDee, "--"}},
     false},
    {"AnotherUsersFileTheSaverMayWrite",
     {0, kTeam, 0775, nullptr},
     {kCat.uid, kTeam, 0660, nullptr},
     &kAnn,
     {{&kCat, "rw"}, {&kBob, "--"}},
     true},
    {"AFileOfAGroupTheSaverIsNotIn",
     {kAnn.uid, kUsers, 0755, nullptr},
     {kAnn.uid, kStaff, 0660, nullptr},
     &kAnn,
     {{&kDee, "rw"}, {&kBob, "--"}},
     true},
};

struct stat StatusOf(const QString& path) {
    struct stat status {};
    ::stat(QFile::encodeName(path).constData(), &status);
    return status;
}

// What the user may do with the file, tried as the user.
QString AccessOfUser(const OtherUser& user, const QString& path) {
    return AsUser(user, [&] {
        const QByteArray name = QFile::encodeName(path);
        const FileDescriptor reading(::open(name.constData(), O_RDONLY));
        const FileDescriptor writing(::open(name.constData(), O_WRONLY));
        return QString(reading.IsOpen() ? "r" : "-") + (writing.IsOpen() ? "w" : "-");
    });
}

// A folder `docs` and the file saved there, each standing as the case
// says; the save takes the road without unnamed files where the second
// parameter says so.
class SaveKeepsWhoMayReachTheFile : public testing::TestWithParam<std::tuple<KeptAccess, bool>> {
  protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "only root can hand files to other users";
        ASSERT_TRUE(root_.isValid());
        ASSERT_EQ(::chmod(QFile::encodeName(root_.path()).constData(), 0755), 0);
        ASSERT_TRUE(QDir(root_.path()).mkdir("docs"));
        QFile old(Target());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("last week's maze");
        old.close();
        Stand(Folder(), Case().folder, SetDefaultAcl);
        Stand(Target(), Case().file, SetAccessAcl);
    }
    static const KeptAccess& Case() { return std::get<0>(GetParam()); }
    QString Folder() const { return root_.filePath("docs"); }
    QString Target() const { return root_.filePath("docs/maze.png"); }
    static void Stand(const QString& path, const Standing& standing,
                      QString (*setAcl)(const QString&, const char*)) {
        const QByteArray name = QFile::encodeName(path);
        ASSERT_EQ(::chown(name.constData(), standing.owner, standing.group), 0);
        ASSERT_EQ(::chmod(name.constData(), standing.mode), 0);
        if (standing.acl) {
            ASSERT_EQ(setAcl(path, standing.acl).toStdString(), "");
        }
    }
    void ExpectAccess() const {
        for (const auto& [user, access] : Case().access) {
            EXPECT_EQ(AccessOfUser(*user, Target()).toStdString(), access) << "user " << user->uid;
        }
    }
    // The save as the case's saver; its failure, or empty.
    QString Save() const {
        const auto save = [&] {
            try {
                WriteFileAtomically(Target(), QByteArray("this week's maze"));
            } catch (const RuntimeException& failure) {
                return failure.Message();
            }
            return QString();
        };
        return Case().saver ? AsUser(*Case().saver, save) : InChildProcess(save);
    }

    QTemporaryDir root_;
};

TEST_P(SaveKeepsWhoMayReachTheFile, AndNobodyGainsOrLosesAccess) {
    ExpectAccess();
    const struct stat before = StatusOf(Target());
    const QString acl = AccessAclOf(Target());
    {
        const CreatedFilesTrace trace(Folder(), std::get<1>(GetParam()));
        ASSERT_EQ(Save().toStdString(), "");
    }
    EXPECT_EQ(ReadAll(Target()), "this week's maze");
    const struct stat after = StatusOf(Target());
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(AccessAclOf(Target()).toStdString(), acl.toStdString());
    EXPECT_EQ(after.st_ino == before.st_ino, Case().writtenInPlace)
        << (Case().writtenInPlace ? "replaced though the file could only be written in place"
                                  : "written in place though it could be replaced");
    ExpectAccess();
    EXPECT_EQ(QDir(Folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"maze.png"});
}

INSTANTIATE_TEST_SUITE_P(Files, SaveKeepsWhoMayReachTheFile,
                         testing::Combine(testing::ValuesIn(kKeptAccess), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<KeptAccess, bool>>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "WithoutUnnamedFiles" : "");
                         });

}  // namespace

}  // namespace platform
