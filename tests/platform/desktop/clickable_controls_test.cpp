/*
 * Runs one set of typed tests over ClickableLabel and ImageViewer, which both take a mouse-down
 * handler. Each test installs a RecordedPress handler, presses through PressAt, and checks both
 * the position passed on and whether the press was reported taken. Two ImageViewer tests then
 * render the widget with grab() and sample pixels to check where its picture is painted.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <optional>

#include "platform/desktop/image_viewer.h"
#include "platform/kit/clickable_label.h"
#include "support/platform/kit/mouse_press.h"

namespace platform {

namespace {

struct RecordedPress {
    std::optional<QPoint> position;
    bool result = false;

    // The lambda captures this, so each press writes into this struct and returns whatever result
    // holds at the time of the press.
    auto Handler() {
        return [this](int x, int y) {
            position = QPoint(x, y);
            return result;
        };
    }
};

template <typename Control>
class MouseDownControl : public testing::Test {};

using Controls = testing::Types<ClickableLabel, ImageViewer>;
TYPED_TEST_SUITE(MouseDownControl, Controls);

TYPED_TEST(MouseDownControl, HandsThePressPositionToItsHandler) {
    TypeParam control;
    control.resize(100, 40);
    RecordedPress press;
    control.SetMouseDownHandler(press.Handler());

    PressAt(control, {17, 23});

    ASSERT_TRUE(press.position.has_value());
    EXPECT_EQ(*press.position, QPoint(17, 23));
}

TYPED_TEST(MouseDownControl, TakesThePressOnlyWhenTheHandlerSaysSo) {
    for (const bool taken : {false, true}) {
        // A new control is made on each pass, so the handler from the first pass is not still
        // installed during the second.
        TypeParam control;
        control.resize(100, 40);
        RecordedPress press;
        press.result = taken;
        control.SetMouseDownHandler(press.Handler());

        EXPECT_EQ(PressAt(control, {5, 5}), taken) << "handler returned " << taken;
    }
}

TYPED_TEST(MouseDownControl, WithoutAHandlerAPressIsLeftToTheParent) {
    TypeParam control;
    control.resize(100, 40);
    EXPECT_FALSE(PressAt(control, {5, 5}));
}

QImage Filled(QSize size, QColor colour) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

TEST(ImageViewer, ShowsItsPictureUnscaledInTheCentre) {
    ImageViewer viewer;
    viewer.resize(190, 105);
    viewer.SetImage(Filled({20, 10}, Qt::red));

    // With a 190×105 widget and a 20×10 picture, x starts at (190−20)/2 = 85 and y at (105−10)/2 =
    // 47.5, which lands on row 48.
    const QImage shown = viewer.grab().toImage();

    // The picture covers x 85..104 and y 48..57.
    EXPECT_EQ(shown.pixelColor(85, 48), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(104, 57), QColor(Qt::red));
    EXPECT_NE(shown.pixelColor(84, 48), QColor(Qt::red));
    EXPECT_NE(shown.pixelColor(105, 57), QColor(Qt::red));
    EXPECT_NE(shown.pixelColor(95, 47), QColor(Qt::red));
    EXPECT_NE(shown.pixelColor(95, 58), QColor(Qt::red));
}

TEST(ImageViewer, WithoutAPictureShowsOnlyItsBackground) {
    ImageViewer viewer;
    viewer.resize(190, 105);
    // A full-size red picture is shown first so that, if it were still painted after being
    // cleared, the centre pixel would be red.
    viewer.SetImage(Filled({190, 105}, Qt::red));
    viewer.SetImage(QImage());

    const QImage shown = viewer.grab().toImage();

    EXPECT_TRUE(viewer.Image().isNull());
    // If only the background is painted, the centre pixel matches the corner pixel.
    EXPECT_EQ(shown.pixelColor(95, 52), shown.pixelColor(0, 0));
    EXPECT_NE(shown.pixelColor(95, 52), QColor(Qt::red));
}

}  // namespace

}  // namespace platform
