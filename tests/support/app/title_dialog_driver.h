#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

// How a test answers the next title dialog: optionally replace the field's
// text by typing, then press OK or Cancel, or close the window.
struct TitleDialogAnswer {
    enum class Action { Ok, Cancel, CloseBox };

    Action action = Action::Ok;
    std::optional<QString> typed;

    static TitleDialogAnswer Ok() { return {Action::Ok, std::nullopt}; }
    static TitleDialogAnswer OkTyping(const QString& text) { return {Action::Ok, text}; }
    static TitleDialogAnswer Cancel() { return {Action::Cancel, std::nullopt}; }
    static TitleDialogAnswer CancelTyping(const QString& text) { return {Action::Cancel, text}; }
    static TitleDialogAnswer CloseBox() { return {Action::CloseBox, std::nullopt}; }
};

// What the driver found when the dialog showed.
struct SeenTitleDialog {
    bool shown = false;
    QString windowTitle;
    // The field's text as the dialog offered it, before any typing.
    QString offeredText;
    bool hadParent = false;
};

// Answers the next modal dialog, which must be a title dialog, from a queued
// call; onShow runs first, while the dialog is up. The returned record fills
// in once the dialog has been answered.
std::shared_ptr<SeenTitleDialog> AnswerNextTitleDialog(const TitleDialogAnswer& answer,
                                                       std::function<void()> onShow = {});
