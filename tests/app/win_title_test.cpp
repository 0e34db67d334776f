/*
 * Tests the modal title dialog and PromptForMazeTitle by scripting the user's answer before each
 * showing. AnswerNextTitleDialog arms one answer for the next title dialog and returns a record of
 * what that dialog showed, which is read after ShowModal or PromptForMazeTitle returns. One test
 * pins the fixed layout and defaults of a dialog that has not been shown. A table of answers runs
 * through both the dialog and the prompt. The remaining tests check that each showing starts from
 * the text handed in and from a cancelled state, that Return, Enter and Escape leave the dialog
 * open, and that the title field has focus when it appears.
 */
#include "app/win_title.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include "platform/kit/custom_button.h"
#include "support/app/title_dialog_driver.h"
#include "support/platform/kit/modal_driver.h"

namespace {

// The text every table case offers; an OK without editing must hand it back unchanged.
const QString kOffered = "Vek Maze - 40x40 (Recursive Backtracking)";

TEST(WinTitle, HasTheWindowAndControlsOfTheTitleDialog) {
    const winTitle dialog;
    EXPECT_EQ(dialog.windowTitle(), "Vek Maze - Enter Title");
    // Equal minimum and maximum sizes make the dialog fixed-size, so the control geometries
    // checked below are exact pixel positions inside it.
    EXPECT_EQ(dialog.minimumSize(), QSize(392, 143));
    EXPECT_EQ(dialog.maximumSize(), QSize(392, 143));
    EXPECT_EQ(dialog.palette().color(QPalette::Window), QColor(255, 255, 208));
    EXPECT_EQ(dialog.parentWidget(), nullptr);
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));

    EXPECT_EQ(dialog.lblWidth()->objectName(), "lblWidth");
    EXPECT_EQ(dialog.lblWidth()->text(), "Title");
    EXPECT_TRUE(dialog.lblWidth()->font().bold());
    EXPECT_EQ(dialog.lblWidth()->geometry(), QRect(20, 22, 352, 20));
    EXPECT_EQ(dialog.txtTitle()->objectName(), "txtTitle");
    EXPECT_EQ(dialog.txtTitle()->geometry(), QRect(20, 43, 352, 22));
    EXPECT_TRUE(dialog.txtTitle()->text().isEmpty());
    EXPECT_FALSE(dialog.txtTitle()->font().bold());
    EXPECT_EQ(dialog.btnOK()->text(), "OK");
    EXPECT_EQ(dialog.btnOK()->geometry(), QRect(222, 91, 70, 32));
    EXPECT_EQ(dialog.btnCancel()->text(), "Cancel");
    EXPECT_EQ(dialog.btnCancel()->geometry(), QRect(302, 91, 70, 32));
    EXPECT_EQ(dialog.btnOK()->Style().FontName, platform::CustomButtonStyle::Dialog().FontName);
    EXPECT_TRUE(dialog.btnOK()->Style().TabStop);
    // Before any showing the dialog reports cancelled with an empty title, so reading it without
    // showing it yields no title.
    EXPECT_TRUE(dialog.Cancelled());
    EXPECT_TRUE(dialog.customTitle().isEmpty());
}

// One scripted answer and what the dialog must report afterwards; customTitle is the expected
// text, and it is empty in every cancelling row even when text was typed.
struct AnswerCase {
    const char* name;
    TitleDialogAnswer answer;
    bool cancelled;
    QString customTitle;
};

const AnswerCase kAnswers[] = {
    {"OkWithoutEditing", TitleDialogAnswer::Ok(), false, kOffered},
    {"OkAfterTyping", TitleDialogAnswer::OkTyping("My maze"), false, "My maze"},
    {"OkKeepsSpaces", TitleDialogAnswer::OkTyping("  spaced out  "), false, "  spaced out  "},
    {"OkOnAnEmptiedField", TitleDialogAnswer::OkTyping(""), false, ""},
    {"Cancel", TitleDialogAnswer::Cancel(), true, ""},
    {"CancelAfterEditing", TitleDialogAnswer::CancelTyping("Never mind"), true, ""},
    {"CloseBox", TitleDialogAnswer::CloseBox(), true, ""},
};

// Lets gtest print a failing case by its name instead of as raw bytes.
void PrintTo(const AnswerCase& c, std::ostream* os) {
    *os << c.name;
}

class WinTitleAnswerTest : public testing::TestWithParam<AnswerCase> {};

TEST_P(WinTitleAnswerTest, ReportsWhatTheUserConfirmed) {
    const AnswerCase& c = GetParam();
    winTitle dialog;
    // The answer is armed before ShowModal, and seen is read only after ShowModal returns, by
    // which time the dialog must already be hidden again.
    const auto seen = AnswerNextTitleDialog(c.answer);
    dialog.ShowModal(kOffered);

    EXPECT_TRUE(seen->shown);
    EXPECT_EQ(seen->windowTitle, "Vek Maze - Enter Title");
    EXPECT_EQ(seen->offeredText, kOffered);
    EXPECT_FALSE(seen->hadParent);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.Cancelled(), c.cancelled);
    EXPECT_EQ(dialog.customTitle(), c.customTitle);
}

TEST_P(WinTitleAnswerTest, PromptGivesTheTitleOrAnEmptyText) {
    const AnswerCase& c = GetParam();
    AnswerNextTitleDialog(c.answer);
    // A cancel gives an empty text, so a caller of PromptForMazeTitle cannot tell a cancel from an
    // OK on an emptied field: both rows compare equal to an empty string.
    EXPECT_EQ(PromptForMazeTitle(kOffered), c.cancelled ? QString() : c.customTitle);
}

INSTANTIATE_TEST_SUITE_P(Answers, WinTitleAnswerTest, testing::ValuesIn(kAnswers),
                         [](const testing::TestParamInfo<AnswerCase>& info) {
                             // Names each instance after its row, e.g.
                             // Answers/WinTitleAnswerTest.ReportsWhatTheUserConfirmed/CloseBox, so
                             // row names must stay unique and use only letters, digits and
                             // underscores.
                             return std::string(info.param.name);
                         });

// Each prompt starts from the text handed to it: the second OK returns "Offered two", not the text
// typed in the first call.
TEST(WinTitle, TwoPromptsInARowEachStartFromTheTextHandedIn) {
    const auto first = AnswerNextTitleDialog(TitleDialogAnswer::OkTyping("First typed"));
    EXPECT_EQ(PromptForMazeTitle("Offered one"), "First typed");
    const auto second = AnswerNextTitleDialog(TitleDialogAnswer::Ok());
    EXPECT_EQ(PromptForMazeTitle("Offered two"), "Offered two");
    EXPECT_EQ(first->offeredText, "Offered one");
    EXPECT_EQ(second->offeredText, "Offered two");
}

// Cancelled is reset at each ShowModal, so a close box after an earlier OK on the same dialog
// object still reads as cancelled.
TEST(WinTitle, ShowModalStartsCancelledEvenAfterAnEarlierOk) {
    winTitle dialog;
    AnswerNextTitleDialog(TitleDialogAnswer::Ok());
    dialog.ShowModal("Once");
    ASSERT_FALSE(dialog.Cancelled());
    AnswerNextTitleDialog(TitleDialogAnswer::CloseBox());
    dialog.ShowModal("Twice");
    EXPECT_TRUE(dialog.Cancelled());
}

TEST(WinTitle, ReturnAndEscapeDoNotCloseIt) {
    winTitle dialog;
    bool stayedOpen = false;
    WhenModalShows([&](QWidget& shown) {
        auto* field = shown.findChild<QLineEdit*>("txtTitle");
        // Each key goes both to the field and to the dialog itself, so neither level may close or
        // cancel on it.
        for (const int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            PressKey(*field, key);
            PressKey(shown, key);
        }
        stayedOpen = shown.isVisible();
        // OK is clicked to close the dialog; the result checked afterwards shows that the keys
        // neither cancelled it nor changed the offered text.
        shown.findChild<QAbstractButton*>("btnOK")->click();
    });
    dialog.ShowModal("Keys");
    EXPECT_TRUE(stayedOpen);
    EXPECT_FALSE(dialog.Cancelled());
    EXPECT_EQ(dialog.customTitle(), "Keys");
}

TEST(WinTitle, TypingReachesTheFieldWithoutClickingIt) {
    winTitle dialog;
    QString focusedName;
    WhenModalShows([&](QWidget& shown) {
        // Focus is read as the dialog appears, before any click, so typing must land in txtTitle
        // straight away.
        if (QWidget* focused = shown.focusWidget()) focusedName = focused->objectName();
        shown.findChild<QAbstractButton*>("btnCancel")->click();
    });
    dialog.ShowModal("Focus");
    EXPECT_EQ(focusedName, "txtTitle");
}

}  // namespace
