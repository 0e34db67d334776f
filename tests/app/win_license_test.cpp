/*
 * Tests the license window, which is reached only through winLicense::Instance() and so is shared
 * by every call within a test. The tests check its 22-line agreement, its colour emoji headings,
 * editing and closing with OK, its window flags and how its two controls follow a resize. CloseAll
 * before and after each test means every test starts with no license window open. Pressing OK
 * destroys the window, so a later Instance() call builds a fresh one with the original text.
 */
#include "app/win_license.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <string>
#include <vector>

#include "app/maker_settings.h"
#include "support/platform/top_level_windows.h"

namespace {

// The click is followed by flushing deferred deletions, so any deleteLater the click queued runs
// at once. Without this, a QPointer to the window would not yet read null when the caller checks
// it.
void PressOk(winLicense& window) {
    window.btnOK()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class LicenseWindowTest : public testing::Test {
  protected:
    // Closing license windows both before and after each test keeps edits and sizes from one test
    // out of the next.
    void SetUp() override { CloseAll<winLicense>(); }
    void TearDown() override { CloseAll<winLicense>(); }

    // Splitting on '\n' gives one entry per paragraph. A trailing newline would add an empty last
    // entry, which the count of 22 in the callers rules out.
    static QStringList ShownLines() {
        return winLicense::Instance().txtLicense()->toPlainText().split('\n');
    }
};

// --- The agreement -----------------------------------------------------------

TEST_F(LicenseWindowTest, ShowsTwentyTwoLinesWithBlankOnesInTheirPlaces) {
    const QString text = winLicense::Instance().txtLicense()->toPlainText();
    const QStringList lines = text.split('\n');

    // The split must give exactly 22 lines before the lines can be indexed 0 to 21.
    ASSERT_EQ(lines.size(), 22);
    EXPECT_FALSE(text.endsWith('\n'));
    EXPECT_FALSE(text.contains('\r'));
    const QList<int> blank = {2, 5, 7, 9, 15, 18};
    for (int number = 1; number <= 22; ++number) {
        EXPECT_EQ(lines[number - 1].isEmpty(), blank.contains(number)) << "line " << number;
    }
    for (int number = 11; number <= 14; ++number) {
        EXPECT_TRUE(lines[number - 1].startsWith(" - ")) << "line " << number;
    }
}

// Pairs a 1-based line number with the exact text expected there.
struct LineCase {
    int number;
    QString text;
};

TEST_F(LicenseWindowTest, HeadingsCarryTheirEmojiAndTheMakersDetailsFillTheGaps) {
    // The domain, email and credit come from MakerSettings, so these cases follow whatever those
    // constants hold.
    const QString domain = QString::fromUtf8(MakerSettings::WebDomain);
    const QString email = QString::fromUtf8(MakerSettings::SupportEmail);
    const std::vector<LineCase> cases = {
        {1, QStringLiteral("\U0001F4C4 Donationware License Agreement")},
        {3, QStringLiteral("Software Title: Vek Maze")},
        {4, QString::fromUtf8(MakerSettings::AuthorCredit)},
        {8, QStringLiteral("\U0001F4A1 If you find this software useful, please consider "
                           "supporting its development through a voluntary donation.")},
        {10, QStringLiteral("\u2696\uFE0F Terms of Use")},
        {16, QStringLiteral("\u26A0\uFE0F Disclaimer")},
        {17, QStringLiteral("This software is provided \"as-is\", without any warranties or "
                            "guarantees of any kind. The author is not liable for any damage or "
                            "loss arising from its use.")},
        {19, QStringLiteral("\U0001F4AC Contact")},
        {21, QStringLiteral("\U0001F310 ") + domain},
        {22, QStringLiteral("\u2709\uFE0F ") + email},
    };
    const QStringList lines = ShownLines();
    ASSERT_EQ(lines.size(), 22);
    for (const LineCase& c : cases) {
        EXPECT_EQ(lines[c.number - 1], c.text) << "line " << c.number;
    }
}

TEST_F(LicenseWindowTest, DrawsEveryHeadingEmojiInColour) {
    const QTextDocument& document = *winLicense::Instance().txtLicense()->document();
    for (const int number : {1, 8, 10, 16, 19, 21, 22}) {
        // findBlockByNumber is 0-based, hence number - 1. The first fragment of the block is the
        // heading's leading emoji run.
        const QTextFragment emoji = document.findBlockByNumber(number - 1).begin().fragment();
        ASSERT_TRUE(emoji.isValid()) << "line " << number;
        // The emoji run must name the colour emoji family among its font families.
        EXPECT_TRUE(emoji.charFormat().fontFamilies().toStringList().contains("Noto Color Emoji"))
            << "line " << number;
        // No space in the fragment means the emoji is formatted as its own run, apart from the
        // space and text after it.
        EXPECT_FALSE(emoji.text().contains(' ')) << "line " << number;
    }
}

// --- Single instance, editing and OK -----------------------------------------

TEST_F(LicenseWindowTest, AskingTwiceGivesOneVisibleWindow) {
    winLicense& first = winLicense::Instance();
    winLicense& second = winLicense::Instance();

    // Both calls must return the same object, and exactly one such window may be open.
    EXPECT_EQ(&first, &second);
    EXPECT_TRUE(first.isVisible());
    EXPECT_EQ(OpenWindows<winLicense>().size(), 1);
}

TEST_F(LicenseWindowTest, TypedTextStaysWhileOpenAndIsGoneAfterOk) {
    // The agreement is captured before editing so the reopened window can be compared with it.
    const QString agreement = winLicense::Instance().txtLicense()->toPlainText();
    winLicense::Instance().txtLicense()->setPlainText("typed by the user");
    EXPECT_EQ(winLicense::Instance().txtLicense()->toPlainText(), "typed by the user");

    // QPointer becomes null when the window is destroyed, which shows that OK deletes the window
    // and does not just hide it.
    const QPointer<winLicense> closed(&winLicense::Instance());
    PressOk(*closed);
    ASSERT_TRUE(closed.isNull());
    EXPECT_EQ(OpenWindows<winLicense>().size(), 0);

    const winLicense& reopened = winLicense::Instance();
    EXPECT_TRUE(reopened.isVisible());
    // The fresh instance shows the agreement again, not the text typed into the closed one.
    EXPECT_EQ(reopened.txtLicense()->toPlainText(), agreement);
}

TEST_F(LicenseWindowTest, TheTextCanBeEditedButNotScrolledSideways) {
    const QTextEdit& text = *winLicense::Instance().txtLicense();
    EXPECT_FALSE(text.isReadOnly());
    // Lines wrap to the width, while long text can still scroll vertically.
    EXPECT_EQ(text.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_NE(text.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

// --- Window and layout -------------------------------------------------------

TEST_F(LicenseWindowTest, IsAResizableWindowWithATitleBarButNoCloseBox) {
    const winLicense& license = winLicense::Instance();

    EXPECT_EQ(license.windowTitle(), "License Agreement");
    // The numbers fit together: the text fills 600 by 537, leaving 39 rows at the bottom. OK's
    // right edge is 600 - (505 + 84) = 11 from the side, and its bottom is 576 - (543 + 24) = 9
    // from the bottom.
    EXPECT_EQ(license.size(), QSize(600, 576));
    EXPECT_EQ(license.minimumSize(), QSize(64, 64));
    EXPECT_EQ(license.maximumSize(), QSize(32000, 32000));
    const Qt::WindowFlags flags = license.windowFlags();
    // The window keeps a title bar but has no close, minimise or maximise button, so OK is the way
    // out.
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(license.txtLicense()->geometry(), QRect(0, 0, 600, 537));
    EXPECT_EQ(license.btnOK()->geometry(), QRect(505, 543, 84, 24));
}

TEST_F(LicenseWindowTest, TheOkButtonIsLightGreenWithABlackCaption) {
    QPushButton& ok = *winLicense::Instance().btnOK();
    EXPECT_EQ(ok.text(), "OK");
    EXPECT_TRUE(ok.font().bold());

    const QImage face = ok.grab().toImage();
    // Pixel (8, 12) lies inside the button face, away from the caption, so it shows the background
    // colour.
    EXPECT_EQ(face.pixelColor(8, 12), QColor(128, 255, 128));
    bool hasBlack = false;
    // Any pure black pixel counts as the caption. Both loops stop at the first black pixel found.
    for (int x = 0; x < face.width() && !hasBlack; ++x) {
        for (int y = 0; y < face.height() && !hasBlack; ++y) {
            hasBlack = face.pixelColor(x, y) == QColor(Qt::black);
        }
    }
    EXPECT_TRUE(hasBlack) << "no black caption";
}

// Reuses the fixture's SetUp and TearDown for each size parameter.
class LicenseResizeTest : public LicenseWindowTest, public testing::WithParamInterface<QSize> {};

TEST_P(LicenseResizeTest, KeepsOkInTheCornerAndTheTextFillingTheRest) {
    winLicense& license = winLicense::Instance();
    const QSize size = GetParam();

    license.resize(size);
    // Processing events delivers the resize so the children's geometry is current before it is
    // read.
    QCoreApplication::processEvents();

    ASSERT_EQ(license.size(), size);
    const QRect ok = license.btnOK()->geometry();
    EXPECT_EQ(ok.size(), QSize(84, 24));
    // The OK button keeps an 11 margin at the right and 9 at the bottom. For example, at 300 by
    // 200 it sits at (205, 167) and the text is 300 by 161.
    EXPECT_EQ(size.width() - (ok.x() + ok.width()), 11);
    EXPECT_EQ(size.height() - (ok.y() + ok.height()), 9);
    EXPECT_EQ(license.txtLicense()->geometry(), QRect(0, 0, size.width(), size.height() - 39));
}

// The sizes cover larger, one pixel larger, smaller and the starting 600 by 576, all above the 64
// by 64 minimum.
INSTANTIATE_TEST_SUITE_P(Sizes, LicenseResizeTest,
                         testing::Values(QSize(900, 800), QSize(601, 577), QSize(300, 200),
                                         QSize(600, 576)),
                         [](const testing::TestParamInfo<QSize>& info) {
                             // Builds parameter names such as "900x800", made only of digits and
                             // 'x' as gtest names need.
                             return std::to_string(info.param.width()) + "x" +
                                    std::to_string(info.param.height());
                         });

}  // namespace
