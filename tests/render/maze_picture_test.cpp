/*
 * Checks the picture files written by WriteMazePicture against encodings of the image that
 * RenderMazePicture gives for the same host and title. A JPEG file must equal that image encoded
 * at quality 80 and differ from it at 75 and 90. A PNG written with -1 must equal the encoder's
 * default output, and a maze with no cells gives no picture at all.
 */
#include "render/maze_picture.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

#include "support/platform/draw/test_images.h"
#include "support/render/fake_maze_host.h"
#include "support/render/test_mazes.h"

namespace render {

namespace {

TEST(JpegExport, IsWrittenAtQuality80) {
    const QTemporaryDir dir;
    const FakeMazeHost host(CombMaze(40, 40));
    const QString path = dir.filePath("maze.jpg");
    ASSERT_TRUE(WriteMazePicture(host, "Quality", path, platform::PictureFormat::JPEG, 80));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();

    const std::optional<QImage> picture = RenderMazePicture(host, "Quality");
    ASSERT_TRUE(picture);
    EXPECT_EQ(written, EncodedImage(*picture, "jpeg", 80));
    // Differing from the neighbouring qualities shows that the byte match depends on quality 80
    // itself.
    EXPECT_NE(written, EncodedImage(*picture, "jpeg", 75));
    EXPECT_NE(written, EncodedImage(*picture, "jpeg", 90));
}

TEST(PngExport, IsWrittenAtTheEncodersDefault) {
    const QTemporaryDir dir;
    const FakeMazeHost host(CombMaze(40, 40));
    const QString path = dir.filePath("maze.png");
    ASSERT_TRUE(WriteMazePicture(host, "Default", path, platform::PictureFormat::PNG, -1));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::optional<QImage> picture = RenderMazePicture(host, "Default");
    ASSERT_TRUE(picture);
    EXPECT_EQ(file.readAll(), EncodedImage(*picture, "png", -1));
}

TEST(RenderMazePicture, GivesNoPictureForAnEmptyMaze) {
    FakeMazeHost host(CombMaze(40, 40));
    host.MutableModel().maze.clear();
    EXPECT_FALSE(RenderMazePicture(host, "Title"));
}

}  // namespace

}  // namespace render
