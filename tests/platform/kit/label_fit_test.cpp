/*
 * Checks WidenLeftToFit, which widens a label to the left, keeping its right edge, when the label
 * has fewer than two points to spare beyond its text. The second argument is the leftmost x it may
 * reach.
 */
#include "platform/kit/label_fit.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <memory>

namespace platform {

namespace {

constexpr int kRight = 270;

// A bold right-aligned label ending at kRight whose width is the text's
// width plus `spare`, so that the cases hold whatever font the platform has.
class LabelFitTest : public testing::Test {
  protected:
    // Rebuilds the label on each call so that a loop can try several spares, measures the text
    // with the bold font actually set, and puts the right edge at kRight.
    void MakeLabel(int spare) {
        label = std::make_unique<QLabel>("Algorithm:");
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        textWidth = QFontMetrics(font).horizontalAdvance(label->text());
        const int width = textWidth + spare;
        label->setGeometry(kRight - width, 70, width, 20);
    }

    std::unique_ptr<QLabel> label;
    int textWidth = 0;
};

TEST_F(LabelFitTest, ALabelWideEnoughStaysAsItWas) {
    for (const int spare : {2, 3, 40}) {
        MakeLabel(spare);
        const QRect before = label->geometry();
        WidenLeftToFit(*label, 0);
        EXPECT_EQ(label->geometry(), before) << "spare " << spare;
    }
}

// Whatever the shortfall, the width becomes textWidth + 2; QRect::right() is x + width - 1, hence
// the + 1.
TEST_F(LabelFitTest, ATooNarrowLabelGrowsLeftJustEnoughKeepingItsRightEdge) {
    for (const int spare : {1, 0, -1, -12}) {
        MakeLabel(spare);
        WidenLeftToFit(*label, 0);
        const QRect after = label->geometry();
        EXPECT_EQ(after.right() + 1, kRight) << "spare " << spare;
        EXPECT_EQ(after.width(), textWidth + 2) << "spare " << spare;
        EXPECT_EQ(after.top(), 70);
        EXPECT_EQ(after.height(), 20);
    }
}

// With a spare of -30 the label needs 32 more points but may move only 10 to the left, so x stops
// at the limit.
TEST_F(LabelFitTest, GrowthStopsAtTheLeftmostEdgeAllowed) {
    MakeLabel(-30);
    const int leftmost = label->x() - 10;
    WidenLeftToFit(*label, leftmost);
    EXPECT_EQ(label->x(), leftmost);
    EXPECT_EQ(label->geometry().right() + 1, kRight);
}

// A limit 20 points right of x leaves the label as it was instead of moving its left edge right.
TEST_F(LabelFitTest, ALimitRightOfTheLabelNeverNarrowsIt) {
    MakeLabel(-30);
    const QRect before = label->geometry();
    WidenLeftToFit(*label, before.x() + 20);
    EXPECT_EQ(label->geometry(), before);
}

}  // namespace

}  // namespace platform
