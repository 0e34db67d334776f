/*
 * Answers the next custom-size dialog for a test, either by typing into its width and height
 * fields and clicking a named button, or by typing keys once it is active. Both ways go through
 * AnswerNext, whose callback for WhenModalShows first records the offered size, answers only if
 * the dialog proved to be the custom-size one, and then fails on and closes a dialog still open.
 * The shared record is returned at once and fills in when the callback runs.
 */
#include "support/app/custom_size_dialog_driver.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <functional>

namespace {

// Notes what the dialog offered, before anything is typed into it.
void See(QWidget& dialog, SeenCustomSizeDialog& seen) {
    auto* width = dialog.findChild<QLineEdit*>("txtWidth");
    auto* height = dialog.findChild<QLineEdit*>("txtHeight");
    // On failure ASSERT_TRUE returns from See with shown still false, so AnswerNext skips the
    // answer.
    ASSERT_TRUE(width != nullptr && height != nullptr)
        << "the modal dialog is no custom-size dialog: " << dialog.windowTitle().toStdString();
    seen.shown = true;
    seen.offeredWidth = width->text();
    seen.offeredHeight = height->text();
}

void Answer(QWidget& dialog, const CustomSizeAnswer& answer) {
    // Dereferenced unchecked because an answer runs only after See has found both fields.
    if (answer.width) TypeIntoLineEdit(*dialog.findChild<QLineEdit*>("txtWidth"), *answer.width);
    if (answer.height) {
        TypeIntoLineEdit(*dialog.findChild<QLineEdit*>("txtHeight"), *answer.height);
    }
    const char* button = answer.action == CustomSizeAnswer::Action::Ok ? "btnOK" : "btnCancel";
    auto* pressed = dialog.findChild<QAbstractButton*>(button);
    ASSERT_NE(pressed, nullptr) << "no button " << button;
    pressed->click();
}

std::shared_ptr<SeenCustomSizeDialog> AnswerNext(std::function<void(QWidget&)> answer) {
    auto seen = std::make_shared<SeenCustomSizeDialog>();
    WhenModalShows([answer = std::move(answer), seen](QWidget& dialog) {
        See(dialog, *seen);
        if (seen->shown) answer(dialog);
        if (!dialog.isVisible()) return;
        // A dialog left open would hold the test forever.
        ADD_FAILURE() << "the custom-size dialog stayed open after its answer";
        dialog.close();
    });
    return seen;
}

}  // namespace

std::shared_ptr<SeenCustomSizeDialog> AnswerNextCustomSizeDialog(const CustomSizeAnswer& answer) {
    return AnswerNext([answer](QWidget& dialog) { Answer(dialog, answer); });
}

std::shared_ptr<SeenCustomSizeDialog> AnswerNextCustomSizeDialogByKeys(
    const std::vector<KeyStroke>& keys) {
    return AnswerNext([keys](QWidget& dialog) {
        // The keyboard reaches the dialog once it is the active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog)) << "the dialog never became active";
        TypeOnKeyboard(keys);
    });
}
