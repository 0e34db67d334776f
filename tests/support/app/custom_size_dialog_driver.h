#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "support/platform/kit/modal_driver.h"

// How a test answers the next custom-size dialog: optionally type a width
// and a height, then press OK or Cancel.
struct CustomSizeAnswer {
    enum class Action { Ok, Cancel };

    Action action = Action::Ok;
    std::optional<QString> width;
    std::optional<QString> height;

    static CustomSizeAnswer OkTyping(const QString& width, const QString& height) {
        return {Action::Ok, width, height};
    }
    static CustomSizeAnswer Cancel() { return {Action::Cancel, std::nullopt, std::nullopt}; }
    static CustomSizeAnswer CancelTyping(const QString& width, const QString& height) {
        return {Action::Cancel, width, height};
    }
};

// What the driver found when the dialog showed: the size it offered.
struct SeenCustomSizeDialog {
    bool shown = false;
    QString offeredWidth;
    QString offeredHeight;
};

// Answers the next modal dialog, which must be the custom-size dialog, from
// a queued call. The record fills in once the dialog has been answered.
std::shared_ptr<SeenCustomSizeDialog> AnswerNextCustomSizeDialog(const CustomSizeAnswer& answer);

// Answers it from the keyboard alone: once the dialog is the active window,
// the keys are typed in turn, starting where it puts the focus, and must
// close it.
std::shared_ptr<SeenCustomSizeDialog> AnswerNextCustomSizeDialogByKeys(
    const std::vector<KeyStroke>& keys);
