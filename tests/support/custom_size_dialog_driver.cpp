/*
 * Answers a custom-size dialog from a queued WhenModalShows call. It checks that the dialog has
 * width and height fields and records their offered text in a shared record. It then types any
 * scripted values and clicks OK or Cancel; a dialog still open afterwards is closed with a
 * failure.
 */
#include "support/custom_size_dialog_driver.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QLineEdit>

#include "support/modal_driver.h"

namespace {

void Answer(QWidget& dialog, const CustomSizeAnswer& answer, SeenCustomSizeDialog& seen) {
    auto* width = dialog.findChild<QLineEdit*>("txtWidth");
    auto* height = dialog.findChild<QLineEdit*>("txtHeight");
    ASSERT_TRUE(width != nullptr && height != nullptr)
        << "the modal dialog is no custom-size dialog: " << dialog.windowTitle().toStdString();
    seen.shown = true;
    seen.offeredWidth = width->text();
    seen.offeredHeight = height->text();
    if (answer.width) TypeIntoLineEdit(*width, *answer.width);
    if (answer.height) TypeIntoLineEdit(*height, *answer.height);
    // Any action other than Ok presses Cancel.
    const char* button = answer.action == CustomSizeAnswer::Action::Ok ? "btnOK" : "btnCancel";
    auto* pressed = dialog.findChild<QAbstractButton*>(button);
    ASSERT_NE(pressed, nullptr) << "no button " << button;
    pressed->click();
}

}  // namespace

std::shared_ptr<SeenCustomSizeDialog> AnswerNextCustomSizeDialog(const CustomSizeAnswer& answer) {
    auto seen = std::make_shared<SeenCustomSizeDialog>();
    WhenModalShows([answer, seen](QWidget& dialog) {
        Answer(dialog, answer, *seen);
        // A failed ASSERT in Answer returns only from Answer and leaves the dialog up, so this
        // check also covers a missing field or button.
        if (!dialog.isVisible()) return;
        // A dialog left open would hold the test forever.
        ADD_FAILURE() << "the custom-size dialog stayed open after its answer";
        dialog.close();
    });
    return seen;
}
