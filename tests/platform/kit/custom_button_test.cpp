/*
 * Pixel tests for DesktopCustomButton, run once for each CustomButtonStyle factory, plus per-style
 * checks of font, focus policy and caption width. The parameterized fixture builds a 120×32
 * button, and the fixed probe points and corner points are placed for that size. Grab includes the
 * window background behind the button. RenderAlone paints only the button onto a transparent
 * image, so palette changes to the background cannot show up. The looks are judged by exact colour
 * at chosen points, or by whether a colour appears anywhere in the image.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include "platform/kit/custom_button.h"

namespace platform {

namespace {

// Exact colours the button's drawing must produce; point checks compare whole QColors, while
// HasPixel compares rgb() only, which leaves alpha out.
const QColor kFace(58, 107, 242);
const QColor kPressedFace(98, 137, 246);
const QColor kDisabledFace(176, 176, 176);
const QColor kCaption(255, 255, 255);
const QColor kDisabledCaption(224, 224, 224);
const QColor kBorder(0, 0, 0);

// A point on the face above the caption, clear of the border.
const QPoint kFacePoint(60, 4);
// The middle of the top border.
const QPoint kBorderPoint(60, 0);

// QWidget::grab paints the window background as well, so pixels outside the rounded face show that
// background rather than kFace.
QImage Grab(QWidget& widget) {
    return widget.grab().toImage();
}

// The button's own drawing alone, without the window background around it.
QImage RenderAlone(QWidget& widget) {
    // Starts transparent and passes only DrawChildren, without DrawWindowBackground, so any pixel
    // that differs between two renders comes from the button's own painting.
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Scans row by row and stops at the first match; an empty image returns false.
bool HasPixel(const QImage& image, const QColor& color) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).rgb() == color.rgb()) return true;
        }
    }
    return false;
}

struct StyleCase {
    const char* label;
    // A factory pointer rather than a style value, so each test instance builds its own fresh
    // style.
    CustomButtonStyle (*make)();
};

// Lets gtest show the style's label instead of raw bytes when a parameterized test fails.
void PrintTo(const StyleCase& style, std::ostream* os) {
    *os << style.label;
}

class CustomButtonLook : public testing::TestWithParam<StyleCase> {
  protected:
    // Every fixed point in these tests assumes this 120×32 size; for example, 117 and 29 are two
    // pixels in from the right and bottom edges.
    void SetUp() override { button.resize(120, 32); }

    DesktopCustomButton button{"Save as PNG", GetParam().make()};
};

TEST_P(CustomButtonLook, EnabledButtonShowsBlueFaceWhiteCaptionBlackBorder) {
    const QImage image = Grab(button);
    EXPECT_EQ(image.pixelColor(kFacePoint), kFace);
    EXPECT_EQ(image.pixelColor(kBorderPoint), kBorder);
    EXPECT_TRUE(HasPixel(image, kCaption));
}

// With radius 8, the corner circle is centred at (8,8), and (2,2) lies about 8.5 pixels from it,
// so it is off the face. With radius 4, the centre would be (4,4), and (2,2) would lie only about
// 2.8 pixels away, so it would be on the face. The point (6,6) lies about 2.8 pixels from (8,8),
// so it must be face.
TEST_P(CustomButtonLook, CornersAreRoundedWithRadiusEight) {
    const QImage image = Grab(button);
    // Inside a radius-4 corner, outside a radius-8 one.
    for (const QPoint corner : {QPoint(2, 2), QPoint(117, 2), QPoint(2, 29), QPoint(117, 29)}) {
        SCOPED_TRACE(testing::Message() << corner.x() << "," << corner.y());
        EXPECT_NE(image.pixelColor(corner), kFace);
    }
    EXPECT_EQ(image.pixelColor(6, 6), kFace);
}

TEST_P(CustomButtonLook, HeldDownButtonShowsPressedFaceUntilReleased) {
    // Pressing at the middle of the button, (60,16), and holding it changes only the face colour;
    // releasing must bring back the normal face.
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(60, 16));
    EXPECT_EQ(Grab(button).pixelColor(kFacePoint), kPressedFace);
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(60, 16));
    EXPECT_EQ(Grab(button).pixelColor(kFacePoint), kFace);
}

TEST_P(CustomButtonLook, DisabledButtonShowsGreyFaceAndPaleCaption) {
    button.setEnabled(false);
    const QImage image = Grab(button);
    EXPECT_EQ(image.pixelColor(kFacePoint), kDisabledFace);
    EXPECT_EQ(image.pixelColor(kBorderPoint), kBorder);
    EXPECT_TRUE(HasPixel(image, kDisabledCaption));
    EXPECT_FALSE(HasPixel(image, kCaption));
}

// The dark palette changes every colour a palette-driven button would use, so an identical render
// shows the button's colours are fixed.
TEST_P(CustomButtonLook, LooksTheSameInTheDarkAppearance) {
    const QImage light = RenderAlone(button);
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Button, QColor(50, 50, 50));
    dark.setColor(QPalette::ButtonText, Qt::white);
    button.setPalette(dark);
    EXPECT_EQ(RenderAlone(button), light);
}

// Without the focus the face runs right up to the border, where a focus mark
// would lie, whatever the scheme's focus colour.
TEST_P(CustomButtonLook, UnfocusedButtonShowsNoFocusMark) {
    const QImage plain = RenderAlone(button);
    // Checks rows and columns 1 to 3 pixels in from each edge, from 10 up to width−11 or
    // height−11, which is the band where a focus frame would be drawn.
    const int right = button.width() - 1;
    const int bottom = button.height() - 1;
    const int arc = 10;  // clear of the corners
    for (int inset = 1; inset <= 3; ++inset) {
        for (int x = arc; x <= right - arc; ++x) {
            ASSERT_EQ(plain.pixelColor(x, inset), kFace) << x << "," << inset;
            ASSERT_EQ(plain.pixelColor(x, bottom - inset), kFace) << x << "," << bottom - inset;
        }
        for (int y = arc; y <= bottom - arc; ++y) {
            ASSERT_EQ(plain.pixelColor(inset, y), kFace) << inset << "," << y;
            ASSERT_EQ(plain.pixelColor(right - inset, y), kFace) << right - inset << "," << y;
        }
    }
    // The unfocused image must also stay the same whatever Highlight colour the palette carries.
    for (const QColor focusColour : {QColor(Qt::white), QColor(Qt::black), QColor(Qt::yellow)}) {
        SCOPED_TRACE(focusColour.name().toStdString());
        QPalette palette = button.palette();
        palette.setColor(QPalette::Highlight, focusColour);
        button.setPalette(palette);
        EXPECT_EQ(RenderAlone(button), plain);
    }
}

TEST_P(CustomButtonLook, DoesNotChangeUnderThePointer) {
    const QImage before = Grab(button);
    // Sets both the under-mouse attribute and an enter event, so a style keyed to either hover cue
    // would change the image.
    button.setAttribute(Qt::WA_UnderMouse, true);
    QEnterEvent enter(QPointF(60, 16), QPointF(60, 16), QPointF(60, 16));
    QCoreApplication::sendEvent(&button, &enter);
    EXPECT_EQ(Grab(button), before);
}

TEST_P(CustomButtonLook, ClickRaisesPressedOnceOnlyWhenEnabled) {
    // QTest::mouseClick with no position clicks the widget's centre.
    QSignalSpy pressed(&button, &DesktopCustomButton::Pressed);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(pressed.count(), 1);
    button.setEnabled(false);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(pressed.count(), 1);
}

// The lambda makes each style's label the suffix of the test names, such as
// Styles/CustomButtonLook.CornersAreRoundedWithRadiusEight/Dialog.
INSTANTIATE_TEST_SUITE_P(Styles, CustomButtonLook,
                         testing::Values(StyleCase{"MainWindow", &CustomButtonStyle::MainWindow},
                                         StyleCase{"Dialog", &CustomButtonStyle::Dialog}),
                         [](const auto& info) { return std::string(info.param.label); });

// QFont::family reports the family that was set, so this holds even where Consolas is not
// installed.
TEST(CustomButtonStyle, MainWindowButtonsUseConsolasAndAreNoTabStops) {
    const DesktopCustomButton button("Generate New Maze", CustomButtonStyle::MainWindow());
    EXPECT_EQ(button.font().family(), "Consolas");
    EXPECT_TRUE(button.font().bold());
    EXPECT_EQ(button.font().pixelSize(), 14);
    EXPECT_EQ(button.focusPolicy(), Qt::NoFocus);
}

TEST(CustomButtonStyle, DialogButtonsUseTheSystemFontAndAreTabStops) {
    const DesktopCustomButton button("OK", CustomButtonStyle::Dialog());
    EXPECT_EQ(button.font().family(), QGuiApplication::font().family());
    EXPECT_TRUE(button.font().bold());
    EXPECT_EQ(button.font().pixelSize(), 14);
    EXPECT_EQ(button.focusPolicy(), Qt::TabFocus);
}

// Every caption the program puts on a kit button fits inside it.
TEST(CustomButtonStyle, CaptionsFitTheirButtons) {
    struct Case {
        const char* caption;
        int width;
        CustomButtonStyle (*make)();
    };
    const Case cases[] = {
        {"Generate New Maze", 158, &CustomButtonStyle::MainWindow},
        {"Print Maze", 120, &CustomButtonStyle::MainWindow},
        {"Save as PDF", 120, &CustomButtonStyle::MainWindow},
        {"Save as PNG", 120, &CustomButtonStyle::MainWindow},
        {"Save as JPG", 120, &CustomButtonStyle::MainWindow},
        {"OK", 70, &CustomButtonStyle::Dialog},
        {"Cancel", 70, &CustomButtonStyle::Dialog},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        const DesktopCustomButton button(c.caption, c.make());
        const QFontMetrics metrics(button.font());
        // Leaves at least 8 pixels of slack; for example, "Print Maze" must advance less than 112
        // pixels on its 120-wide button.
        EXPECT_LT(metrics.horizontalAdvance(c.caption), c.width - 8);
        // The 32-pixel limit matches the button height used by the look tests.
        EXPECT_LT(metrics.height(), 32);
    }
}

}  // namespace

}  // namespace platform
