#include "platform/atomic_file.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <functional>

#include "platform/runtime_exception.h"
#include "support/file_size_limit.h"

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
