#include "app/donate_picture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// Points the picture cache at a file of a temporary folder for one test and
// back at the program's resource afterwards.
class DonatePictureTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        previous_ = ReplaceDonatePictureResource(PicturePath());
    }
    void TearDown() override { ReplaceDonatePictureResource(previous_); }

    QString PicturePath() const { return folder_.filePath(QStringLiteral("donate.png")); }

    void WritePicture(QSize size) const {
        QImage picture(size, QImage::Format_ARGB32);
        picture.fill(Qt::yellow);
        ASSERT_TRUE(picture.save(PicturePath()));
    }

  private:
    QTemporaryDir folder_;
    QString previous_;
};

TEST(DonatePicture, TheProgramShipsOneAndServesItFromTheCache) {
    const QImage first = DonatePayPal();
    const QImage second = DonatePayPal();
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.cacheKey(), second.cacheKey());
}

TEST_F(DonatePictureTest, IsReadOnceAndKeptWhenTheResourceGoesAway) {
    WritePicture({30, 20});
    const QImage loaded = DonatePayPal();
    ASSERT_EQ(loaded.size(), QSize(30, 20));

    ASSERT_TRUE(QFile::remove(PicturePath()));

    EXPECT_EQ(DonatePayPal().cacheKey(), loaded.cacheKey());
}

TEST_F(DonatePictureTest, AMissingResourceGivesNothingAndIsTriedAgainNextTime) {
    EXPECT_TRUE(DonatePayPal().isNull());
    EXPECT_TRUE(DonatePayPal().isNull());

    WritePicture({30, 20});

    EXPECT_EQ(DonatePayPal().size(), QSize(30, 20));
}

TEST_F(DonatePictureTest, AFileThatIsNoPictureCountsAsMissing) {
    QFile file(PicturePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();

    EXPECT_TRUE(DonatePayPal().isNull());
}

}  // namespace
