#pragma once

#include <QString>

#include "platform/kit/modal_dialog.h"

class QLabel;
class QLineEdit;

namespace platform {
class DesktopCustomButton;
}  // namespace platform

// The modal dialog that asks for the title of one output. Create one per
// use, call ShowModal with the title to offer, then read Cancelled and, when
// it is false, customTitle.
class winTitle : public platform::ModalDialog {
    Q_OBJECT

  public:
    winTitle();

    // Fills the field with the title, then runs the dialog modally, attached
    // to no window, and returns once it has closed in whatever way.
    void ShowModal(const QString& title);

    // True unless the run ended with OK; Cancel and the close box keep it.
    bool Cancelled() const { return cancelled_; }
    // The field's text as it stood when OK was pressed, unchanged.
    QString customTitle() const { return customTitle_; }

    QLabel* lblWidth() const { return lblWidth_; }
    QLineEdit* txtTitle() const { return txtTitle_; }
    platform::DesktopCustomButton* btnOK() const { return btnOK_; }
    platform::DesktopCustomButton* btnCancel() const { return btnCancel_; }

  private:
    void CreateControls();
    void btnOK_Pressed();
    void btnCancel_Pressed();

    bool cancelled_ = true;
    QString customTitle_;

    QLabel* lblWidth_ = nullptr;
    QLineEdit* txtTitle_ = nullptr;
    platform::DesktopCustomButton* btnOK_ = nullptr;
    platform::DesktopCustomButton* btnCancel_ = nullptr;
};

// Runs a new title dialog filled with defaultTitle. Returns the confirmed
// text, or an empty text when the user cancelled or closed the dialog; an
// empty confirmed field also gives an empty text.
QString PromptForMazeTitle(const QString& defaultTitle);
