/*
 * Answers a title dialog for a test. AnswerNextTitleDialog queues an action with WhenModalShows
 * and returns a shared record that the action fills in once the modal dialog is up. The action
 * runs onShow, then reads the window title, the field's text and whether the dialog has a parent.
 * It types the scripted text if there is any, then presses the chosen button or closes the window.
 */
#include "support/app/title_dialog_driver.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QLineEdit>

#include "support/platform/kit/modal_driver.h"

namespace {

void PressButton(QWidget& dialog, const char* name) {
    auto* button = dialog.findChild<QAbstractButton*>(name);
    ASSERT_NE(button, nullptr) << "no button " << name;
    button->click();
}

void Answer(QWidget& dialog, const TitleDialogAnswer& answer, SeenTitleDialog& seen) {
    auto* field = dialog.findChild<QLineEdit*>("txtTitle");
    ASSERT_NE(field, nullptr) << "the modal dialog has no txtTitle field";
    seen.shown = true;
    seen.windowTitle = dialog.windowTitle();
    seen.offeredText = field->text();
    seen.hadParent = dialog.parentWidget() != nullptr;
    if (answer.typed) TypeIntoLineEdit(*field, *answer.typed);
    switch (answer.action) {
        case TitleDialogAnswer::Action::Ok:
            PressButton(dialog, "btnOK");
            break;
        case TitleDialogAnswer::Action::Cancel:
            PressButton(dialog, "btnCancel");
            break;
        case TitleDialogAnswer::Action::CloseBox:
            dialog.close();
            break;
    }
}

}  // namespace

std::shared_ptr<SeenTitleDialog> AnswerNextTitleDialog(const TitleDialogAnswer& answer,
                                                       std::function<void()> onShow) {
    auto seen = std::make_shared<SeenTitleDialog>();
    WhenModalShows([answer, seen, onShow](QWidget& dialog) {
        if (onShow) onShow();
        Answer(dialog, answer, *seen);
        // A failed ASSERT returns only from Answer or PressButton, so a missing field or button
        // leaves the dialog open and ends up here, where it is closed.
        if (!dialog.isVisible()) return;
        // A dialog left open would hold the test forever.
        ADD_FAILURE() << "the title dialog stayed open after its answer";
        dialog.close();
    });
    return seen;
}
