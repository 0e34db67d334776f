/*
 * Checks the contrast helpers. ContrastRatio compares two colours by relative luminance, and
 * ReadsOn applies the text threshold to that ratio. ReadableTextColor and StandingOutColor keep
 * the given colour when it is far enough from the background, and otherwise return black or white,
 * whichever contrasts more.
 */
#include "platform/kit/text_contrast.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {

namespace {

const QColor kPaleYellow(255, 255, 208);
const QColor kDarkWindow(35, 38, 41);
const QColor kDarkText(239, 240, 241);

struct RatioCase {
    QColor first;
    QColor second;
    double ratio;
};

// The ratio is (lighter + 0.05) / (darker + 0.05) of the sRGB relative luminances, so black on
// white gives 1.05 / 0.05 = 21 and equal colours give 1. The second check shows that argument
// order does not matter.
TEST(ContrastRatio, MatchesTheRelativeLuminanceFormulaEitherWayRound) {
    const RatioCase cases[] = {
        {Qt::black, Qt::white, 21.0},
        {Qt::white, Qt::white, 1.0},
        {QColor(0x77, 0x77, 0x77), Qt::white, 4.48},
        {QColor(0x76, 0x76, 0x76), Qt::white, 4.54},
        {Qt::red, Qt::white, 4.0},
        {kDarkText, kPaleYellow, 1.11},
        {Qt::black, kDarkWindow, 1.38},
        {QColor(0, 0, 255), kDarkWindow, 1.77},
        {QColor(29, 153, 243), kDarkWindow, 5.0},
        {Qt::black, kPaleYellow, 20.47},
    };
    for (const RatioCase& c : cases) {
        SCOPED_TRACE(c.first.name().toStdString() + " on " + c.second.name().toStdString());
        EXPECT_NEAR(ContrastRatio(c.first, c.second), c.ratio, 0.01);
        EXPECT_DOUBLE_EQ(ContrastRatio(c.second, c.first), ContrastRatio(c.first, c.second));
    }
}

// The two greys straddle 4.5: 0x76 on white is about 4.54 and passes, while 0x77 is about 4.48 and
// fails.
TEST(ReadsOn, NeedsFourAndAHalfToOne) {
    EXPECT_TRUE(ReadsOn(QColor(0x76, 0x76, 0x76), Qt::white));
    EXPECT_FALSE(ReadsOn(QColor(0x77, 0x77, 0x77), Qt::white));
    EXPECT_TRUE(ReadsOn(kDarkText, kDarkWindow));
    EXPECT_FALSE(ReadsOn(kDarkText, kPaleYellow));
}

struct ReadableCase {
    QColor text;
    QColor background;
    QColor shown;
};

// Text that already reads is returned unchanged, even dark green on pale yellow. Light text on
// pale yellow (1.11) and black on the dark window (1.38) are replaced by the opposite extreme.
TEST(ReadableTextColor, KeepsATextColourThatReadsAndElseTakesBlackOrWhite) {
    const ReadableCase cases[] = {
        {Qt::black, kPaleYellow, Qt::black},
        {QColor(10, 120, 20), kPaleYellow, QColor(10, 120, 20)},
        {QColor(46, 52, 54), kPaleYellow, QColor(46, 52, 54)},
        {kDarkText, kPaleYellow, Qt::black},
        {kDarkText, kDarkWindow, kDarkText},
        {Qt::black, kDarkWindow, Qt::white},
        // Black stands out more from a middle grey than white does.
        {QColor(128, 128, 128), QColor(128, 128, 128), Qt::black},
    };
    for (const ReadableCase& c : cases) {
        SCOPED_TRACE(c.text.name().toStdString() + " on " + c.background.name().toStdString());
        EXPECT_EQ(ReadableTextColor(c.text, c.background), c.shown);
    }
}

struct StandingOutCase {
    QColor color;
    QColor background;
    double least;
    QColor shown;
};

// The third argument is the ratio to meet. The 148 grey on white meets kNonTextContrast but not
// kReadableContrast, and the 149 grey misses kNonTextContrast.
TEST(StandingOutColor, KeepsAColourThatStandsOutEnoughAndElseTakesBlackOrWhite) {
    const QColor kitFace(58, 107, 242);
    const QColor kitPressedFace(98, 137, 246);
    const StandingOutCase cases[] = {
        {QColor(148, 148, 148), Qt::white, kNonTextContrast, QColor(148, 148, 148)},
        {QColor(149, 149, 149), Qt::white, kNonTextContrast, Qt::black},
        {QColor(148, 148, 148), Qt::white, kReadableContrast, Qt::black},
        {Qt::yellow, kitFace, kNonTextContrast, Qt::yellow},
        // The focus colours of Qt's default palette and of Breeze Dark.
        {QColor(48, 140, 198), kitFace, kNonTextContrast, Qt::white},
        {QColor(61, 174, 233), kitFace, kNonTextContrast, Qt::white},
        {QColor(48, 140, 198), kitPressedFace, kNonTextContrast, Qt::black},
    };
    for (const StandingOutCase& c : cases) {
        SCOPED_TRACE(c.color.name().toStdString() + " on " + c.background.name().toStdString() +
                     " needing " + std::to_string(c.least));
        EXPECT_EQ(StandingOutColor(c.color, c.background, c.least), c.shown);
    }
}

}  // namespace

}  // namespace platform
