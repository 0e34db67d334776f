#include "platform/atomic_file.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/runtime_exception.h"
#include "support/file_size_limit.h"

namespace {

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
    EXPECT_THROW(WriteFileAtomically(PathOf("maze.bin"),
                                     [](QIODevice& device) {
                                         device.write("half of it");
                                         throw RuntimeException("encoder gave up");
                                     }),
                 RuntimeException);
    EXPECT_EQ(ReadAll(PathOf("maze.bin")), "old contents");
    EXPECT_EQ(Entries(), QStringList{"maze.bin"});
}

TEST_F(AtomicFileTest, RunningOutOfRoomPartWayLeavesTheOldFileAndNoTemporary) {
    // Small files sit in the write buffer until the end, large ones go out
    // at once; both must notice the shortfall.
    const struct {
        std::uint64_t room;
        qsizetype size;
    } cases[] = {{512, 2000}, {4096, 100000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        PutOldFile();
        {
            const ScopedFileSizeLimit limit(c.room);
            EXPECT_THROW(WriteFileAtomically(PathOf("maze.bin"), QByteArray(c.size, 'x')),
                         RuntimeException);
        }
        EXPECT_EQ(ReadAll(PathOf("maze.bin")), "old contents");
        EXPECT_EQ(Entries(), QStringList{"maze.bin"});
    }
}

}  // namespace
