/*
 * Tests DesktopCustomCheckBox in its MainWindow style: where its indicator sits, the indicator's
 * colour for each combination of value, enabled and pressed state, the tick, the caption colour,
 * the ValueChanged signal, the font and the focus policy. The fixture sizes the box to 144×22 and
 * sets WindowText to a green that no part of the box uses. Caption pixels can therefore be told
 * apart from the box's own colours. CaptionArea is everything to the right of IndicatorRect, and
 * the caption checks count colours there. BoxPoint samples the indicator's fill away from the
 * tick.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include "platform/kit/custom_check_box.h"

namespace platform {

namespace {

// Indicator fills for each state; kDisabled is pure white, the same colour as the tick.
const QColor kTicked(58, 107, 242);
const QColor kUnticked(128, 128, 255);
const QColor kPressed(98, 137, 246);
const QColor kDisabled(255, 255, 255);
const QColor kDisabledCaption(224, 224, 224);
// A window text colour no part of the box uses.
const QColor kWindowText(10, 120, 20);

QImage Grab(QWidget& widget) {
    return widget.grab().toImage();
}

// QRect right() and bottom() are inclusive, so the loops cover every pixel of area; colours are
// matched by rgb() alone.
int CountPixels(const QImage& image, const QRect& area, const QColor& color) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y).rgb() == color.rgb()) ++count;
        }
    }
    return count;
}

class CustomCheckBoxTest : public testing::Test {
  protected:
    void SetUp() override {
        box.resize(144, 22);
        QPalette palette = box.palette();
        palette.setColor(QPalette::WindowText, kWindowText);
        box.setPalette(palette);
    }

    // A point inside the box, clear of the tick.
    QPoint BoxPoint() const { return box.IndicatorRect().topLeft() + QPoint(3, 3); }
    // Spans the full height from just past the indicator to the box's right edge; for example, if
    // the indicator's right edge is x = 17, the area starts at 18 and is 126 wide.
    QRect CaptionArea() const {
        const QRect indicator = box.IndicatorRect();
        return QRect(indicator.right() + 1, 0, box.width() - indicator.right() - 1, box.height());
    }

    DesktopCustomCheckBox box{"Show Solution", CustomCheckBoxStyle::MainWindow()};
};

TEST_F(CustomCheckBoxTest, IndicatorLiesInsideTheControl) {
    EXPECT_TRUE(box.rect().contains(box.IndicatorRect()));
    const QFontMetrics metrics(box.font());
    // The indicator plus the caption's width must fit inside the 144-pixel box.
    EXPECT_LT(box.IndicatorRect().right() + metrics.horizontalAdvance("Show Solution"),
              box.width());
}

TEST_F(CustomCheckBoxTest, BoxColourFollowsValueAndEnabledState) {
    struct Case {
        bool ticked;
        bool enabled;
        QColor expected;
    };
    const Case cases[] = {
        {false, true, kUnticked},
        {true, true, kTicked},
        {false, false, kDisabled},
        {true, false, kDisabled},
    };
    // Cases run in order on the same box, each setting the value before the enabled state, so the
    // expected colour depends on both.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ticked " << c.ticked << ", enabled " << c.enabled);
        box.SetValue(c.ticked);
        box.setEnabled(c.enabled);
        EXPECT_EQ(Grab(box).pixelColor(BoxPoint()), c.expected);
    }
}

TEST_F(CustomCheckBoxTest, TickIsDrawnOnlyWhenTicked) {
    const QRect indicator = box.IndicatorRect();
    // This is checked only on an enabled box, because a disabled box is filled white and would
    // count as a tick.
    EXPECT_EQ(CountPixels(Grab(box), indicator, Qt::white), 0);
    box.SetValue(true);
    EXPECT_GT(CountPixels(Grab(box), indicator, Qt::white), 0);
}

TEST_F(CustomCheckBoxTest, HeldDownBoxShowsPressedColour) {
    // The box starts unticked, so the press shows kPressed and the click it completes ticks the
    // box, leaving kTicked after release.
    QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(10, 11));
    EXPECT_EQ(Grab(box).pixelColor(BoxPoint()), kPressed);
    QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(10, 11));
    EXPECT_EQ(Grab(box).pixelColor(BoxPoint()), kTicked);
}

TEST_F(CustomCheckBoxTest, CaptionUsesWindowTextColourAndPaleGreyWhenDisabled) {
    const QImage enabled = Grab(box);
    EXPECT_GT(CountPixels(enabled, CaptionArea(), kWindowText), 0);
    EXPECT_EQ(CountPixels(enabled, CaptionArea(), kDisabledCaption), 0);

    box.setEnabled(false);
    const QImage disabled = Grab(box);
    EXPECT_GT(CountPixels(disabled, CaptionArea(), kDisabledCaption), 0);
    EXPECT_EQ(CountPixels(disabled, CaptionArea(), kWindowText), 0);
}

// The box paints no background: the caption lies on whatever window holds it,
// which may keep a colour of its own whatever the scheme.
TEST_F(CustomCheckBoxTest, CaptionTakesBlackOrWhiteWhereTheTextColourWouldNotReadOnItsWindow) {
    // A readable text colour is kept; otherwise the caption becomes black on a light window and
    // white on a dark one, as in lightText on paleYellow giving black and black on darkWindow
    // giving white.
    const QColor paleYellow(255, 255, 208);
    const QColor darkWindow(35, 38, 41);
    const QColor lightText(239, 240, 241);
    struct Case {
        QColor window;
        QColor windowText;
        QColor caption;
    };
    const Case cases[] = {
        {paleYellow, Qt::black, Qt::black}, {paleYellow, kWindowText, kWindowText},
        {paleYellow, lightText, Qt::black}, {darkWindow, lightText, lightText},
        {darkWindow, Qt::black, Qt::white},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.windowText.name().toStdString() + " on " + c.window.name().toStdString());
        QPalette palette = box.palette();
        palette.setColor(QPalette::Window, c.window);
        palette.setColor(QPalette::WindowText, c.windowText);
        box.setPalette(palette);

        const QImage picture = Grab(box);
        EXPECT_GT(CountPixels(picture, CaptionArea(), c.caption), 0);
        // Where a replacement colour is expected, the palette's own text colour must not appear in
        // the caption at all.
        if (c.caption != c.windowText) {
            EXPECT_EQ(CountPixels(picture, CaptionArea(), c.windowText), 0);
        }
    }
}

TEST_F(CustomCheckBoxTest, ClicksToggleValueAndRaiseValueChangedEachTime) {
    QSignalSpy changed(&box, &DesktopCustomCheckBox::ValueChanged);
    QTest::mouseClick(&box, Qt::LeftButton);
    EXPECT_TRUE(box.Value());
    QTest::mouseClick(&box, Qt::LeftButton);
    EXPECT_FALSE(box.Value());
    ASSERT_EQ(changed.count(), 2);
    // Each emission carries the new value as its first argument, in the order the clicks happened.
    EXPECT_TRUE(changed.at(0).at(0).toBool());
    EXPECT_FALSE(changed.at(1).at(0).toBool());
}

TEST_F(CustomCheckBoxTest, SettingValueFromCodeRaisesValueChangedOnlyOnChange) {
    QSignalSpy changed(&box, &DesktopCustomCheckBox::ValueChanged);
    box.SetValue(true);
    // Setting the value it already has emits nothing, so only one signal is recorded.
    box.SetValue(true);
    EXPECT_TRUE(box.Value());
    ASSERT_EQ(changed.count(), 1);
    EXPECT_TRUE(changed.at(0).at(0).toBool());
}

TEST_F(CustomCheckBoxTest, DisabledBoxIgnoresClicks) {
    QSignalSpy changed(&box, &DesktopCustomCheckBox::ValueChanged);
    box.setEnabled(false);
    // A disabled box must neither change its value nor emit.
    QTest::mouseClick(&box, Qt::LeftButton);
    EXPECT_FALSE(box.Value());
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(CustomCheckBoxTest, UsesBoldConsolasAndIsATabStopOnly) {
    EXPECT_EQ(box.font().family(), "Consolas");
    EXPECT_TRUE(box.font().bold());
    EXPECT_EQ(box.font().pixelSize(), 14);
    // TabFocus rather than StrongFocus, so the box takes focus from the keyboard but not from a
    // click.
    EXPECT_EQ(box.focusPolicy(), Qt::TabFocus);
}

}  // namespace

}  // namespace platform
