#include "platform/files/atomic_file.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <functional>

#include "platform/runtime_exception.h"
#include "support/platform/files/file_size_limit.h"
#include "support/platform/qt_printers.h"

namespace platform {

namespace {

// The message of the RuntimeException the call raises; empty if it raises none.
QString FailureOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const RuntimeException& failure) {
        return failure.Message();
    }
    return {};
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

class AtomicFileTest : public testing::Test {
  protected:
    QString PathOf(const QString& name) const { return dir_.filePath(name); }
    QStringList Entries() const {
        return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    void PutOldFile() {
        QFile file(PathOf("maze.bin"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old contents");
    }

    QTemporaryDir dir_;
};

TEST_F(AtomicFileTest, ReplacesAnExistingFileWithTheWholeNewContents) {
    PutOldFile();
    const QByteArray bytes(100000, 'x');
    WriteFileAtomically(PathOf("maze.bin"), bytes);
    EXPECT_EQ(ReadAll(PathOf("maze.bin")), bytes);
    EXPECT_EQ(Entries(), QStringList{"maze.bin"});
}

// A name of the given length in bytes; `filler` is one or two bytes long.
QString NameOfBytes(int bytes, const QString& filler) {
    QString name;
    while (name.toUtf8().size() + filler.toUtf8().size() <= bytes - 4) name += filler;
    while (name.toUtf8().size() < bytes - 4) name += 'n';
    return name + ".png";
}

TEST_F(AtomicFileTest, WritesWholeUnderTheLongestNamesTheFolderTakes) {
    // The temporary beside the file must fit in the folder whatever the
    // file's own name: 255 bytes is as long as a name gets, and letters of
    // two bytes count twice.
    const struct {
        int bytes;
        QString filler;
    } names[] = {{251, "n"}, {255, "n"}, {255, QString::fromUtf8("\u00e9")}};
    const QByteArray bytes(100000, 'x');
    for (const auto& n : names) {
        const QString name = NameOfBytes(n.bytes, n.filler);
        ASSERT_EQ(name.toUtf8().size(), n.bytes);
        for (const bool existing : {false, true}) {
            SCOPED_TRACE(testing::Message() << n.bytes << " bytes of " << n.filler.toStdString()
                                            << (existing ? ", replacing a file" : ", a new file"));
            for (const QString& entry : Entries()) QFile::remove(PathOf(entry));
            if (existing) {
                QFile old(PathOf(name));
                ASSERT_TRUE(old.open(QIODevice::WriteOnly));
                old.write("old contents");
            }
            EXPECT_EQ(FailureOf([&] { WriteFileAtomically(PathOf(name), bytes); }).toStdString(),
                      "");
            EXPECT_EQ(ReadAll(PathOf(name)), bytes);
            EXPECT_EQ(Entries(), QStringList{name});
        }
    }
}

TEST_F(AtomicFileTest, ANameTooLongForTheFolderIsRefusedWithTheSystemsReason) {
    const QString path = PathOf(NameOfBytes(256, "n"));
    EXPECT_EQ(FailureOf([&] { WriteFileAtomically(path, QByteArray("new")); }).toStdString(),
              QString("Could not write \"%1\": %2")
                  .arg(path, QString::fromLocal8Bit(std::strerror(ENAMETOOLONG)))
                  .toStdString());
    EXPECT_TRUE(Entries().isEmpty());
}

TEST_F(AtomicFileTest, KeepsWhatStoodAtThePathApartFromItsContents) {
    // A replaced file keeps its permissions; a link keeps pointing at its
    // file, which gets the new contents; a new file gets the permissions any
    // new file of the user's gets.
    PutOldFile();
    ASSERT_TRUE(QFile::setPermissions(PathOf("maze.bin"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    WriteFileAtomically(PathOf("maze.bin"), QByteArray("new"));
    EXPECT_EQ(QFile::permissions(PathOf("maze.bin")), QFile::ReadOwner | QFile::WriteOwner |
                                                          QFile::ReadUser | QFile::WriteUser |
                                                          QFile::ReadGroup);

    ASSERT_TRUE(QFile::link("maze.bin", PathOf("link.bin")));
    WriteFileAtomically(PathOf("link.bin"), QByteArray("through the link"));
    EXPECT_EQ(QFileInfo(PathOf("link.bin")).symLinkTarget(), PathOf("maze.bin"));
    EXPECT_EQ(ReadAll(PathOf("maze.bin")), "through the link");

    WriteFileAtomically(PathOf("new.bin"), QByteArray("new"));
    QFile plain(PathOf("plain.bin"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    EXPECT_EQ(QFile::permissions(PathOf("new.bin")), plain.permissions());
    EXPECT_EQ(Entries(), (QStringList{"link.bin", "maze.bin", "new.bin", "plain.bin"}));
}

TEST_F(AtomicFileTest, AFolderThatIsAFileRaisesANamedFailureAndWritesNothing) {
    PutOldFile();
    const QString path = PathOf("maze.bin") + "/inside.bin";
    try {
        WriteFileAtomically(path, QByteArray("new"));
        FAIL() << "no failure raised";
    } catch (const RuntimeException& failure) {
        EXPECT_TRUE(failure.Message().contains(path)) << failure.Message().toStdString();
    }
    EXPECT_EQ(ReadAll(PathOf("maze.bin")), "old contents");
}

TEST_F(AtomicFileTest, AFailingWriterLeavesTheOldFileAndNoTemporary) {
    PutOldFile();
    const QString message = FailureOf([&] {
        WriteFileAtomically(PathOf("maze.bin"), [](QIODevice& device) {
            device.write("half of it");
            throw RuntimeException("encoder gave up");
        });
    });
    EXPECT_EQ(message.toStdString(), "encoder gave up")
        << "the disk was fine, so the writer's reason stands";
    EXPECT_EQ(ReadAll(PathOf("maze.bin")), "old contents");
    EXPECT_EQ(Entries(), QStringList{"maze.bin"});
}

// Writes like the picture encoders: piece by piece, giving up with no reason
// of its own at the first piece that does not go out whole.
void WriteInPieces(QIODevice& device, const QByteArray& bytes) {
    for (qsizetype at = 0; at < bytes.size(); at += 4096) {
        const QByteArray piece = bytes.mid(at, 4096);
        if (device.write(piece) != piece.size()) throw RuntimeException("Unknown error");
    }
}

// Writes like the JPEG encoder: piece by piece, minding only a write that
// fails outright, so that a last piece cut short passes as written.
void WriteInPiecesMindingOnlyFailures(QIODevice& device, const QByteArray& bytes) {
    for (qsizetype at = 0; at < bytes.size(); at += 4096) {
        if (device.write(bytes.mid(at, 4096)) < 0) throw RuntimeException("Unknown error");
    }
}

TEST_F(AtomicFileTest, RunningOutOfRoomLeavesTheOldFileAndNamesTheSystemsReason) {
    // No room at all, room for part of a small or a large file, or room for
    // all but the end of the last piece; written whole or piece by piece. The
    // system refuses the write part way, as a full disk does, and its reason
    // must reach the message.
    const struct {
        std::uint64_t room;
        qsizetype size;
    } cases[] = {{0, 2000},
                 {512, 2000},
                 {4096, 100000},
                 {20000, 100000},
                 {100000 - 100, 100000},
                 {100000 - 7, 100000},
                 {100000 - 1, 100000}};
    const struct {
        const char* name;
        std::function<void(const QString&, const QByteArray&)> write;
    } writers[] = {
        {"whole",
         [](const QString& path, const QByteArray& bytes) { WriteFileAtomically(path, bytes); }},
        {"in pieces",
         [](const QString& path, const QByteArray& bytes) {
             WriteFileAtomically(path, [&](QIODevice& device) { WriteInPieces(device, bytes); });
         }},
        {"in pieces minding only failures",
         [](const QString& path, const QByteArray& bytes) {
             WriteFileAtomically(
                 path, [&](QIODevice& device) { WriteInPiecesMindingOnlyFailures(device, bytes); });
         }},
    };
    const QString path = PathOf("maze.bin");
    const QString expected = QString("Could not write \"%1\": %2")
                                 .arg(path, QString::fromLocal8Bit(std::strerror(EFBIG)));
    for (const auto& writer : writers) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << writer.name << ", " << c.size << " bytes into " << c.room);
            PutOldFile();
            const QByteArray bytes(c.size, 'x');
            QString message;
            {
                const ScopedFileSizeLimit limit(c.room);
                message = FailureOf([&] { writer.write(path, bytes); });
            }
            EXPECT_EQ(message.toStdString(), expected.toStdString());
            EXPECT_EQ(ReadAll(path), "old contents");
            EXPECT_EQ(Entries(), QStringList{"maze.bin"});
        }
    }
}

TEST_F(AtomicFileTest, WritingInPiecesKeepsEveryByteInOrder) {
    QByteArray bytes;
    for (int i = 0; i < 50000; ++i) bytes.append(static_cast<char>(i * 7 % 251));
    WriteFileAtomically(PathOf("maze.bin"),
                        [&](QIODevice& device) { WriteInPieces(device, bytes); });
    EXPECT_EQ(ReadAll(PathOf("maze.bin")), bytes);
    EXPECT_EQ(Entries(), QStringList{"maze.bin"});
}

}  // namespace

}  // namespace platform
