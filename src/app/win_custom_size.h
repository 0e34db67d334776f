#pragma once

#include <QString>

#include "platform/kit/modal_dialog.h"

class QLabel;
class QLineEdit;

namespace platform {
class DesktopCustomButton;
}  // namespace platform

// The modal dialog that asks for a maze width and height of 5 to 200 cells.
// Create one per use, call ShowModal with the current size, then read
// Cancelled and, when it is false, CustomWidth and CustomHeight.
class winCustomSize : public platform::ModalDialog {
    Q_OBJECT

  public:
    explicit winCustomSize(QWidget* parent = nullptr);

    // Fills both fields with the size, then runs the dialog modally and
    // returns once it has closed.
    void ShowModal(qint64 width, qint64 height);

    // True unless the run ended with an accepted OK.
    bool Cancelled() const { return cancelled_; }
    // The accepted size; meaningful only when Cancelled is false.
    qint64 CustomWidth() const { return customWidth_; }
    qint64 CustomHeight() const { return customHeight_; }

    QLabel* lblWidth() const { return lblWidth_; }
    QLineEdit* txtWidth() const { return txtWidth_; }
    QLabel* lblHeight() const { return lblHeight_; }
    QLineEdit* txtHeight() const { return txtHeight_; }
    QLabel* lblInfo() const { return lblInfo_; }
    platform::DesktopCustomButton* btnOK() const { return btnOK_; }
    platform::DesktopCustomButton* btnCancel() const { return btnCancel_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void CreateControls();
    QLabel* AddSizeLabel(const QString& name, const QString& text, int top);
    QLineEdit* AddSizeField(const QString& name, int top);

    // Key filters of the two fields: true drops the key.
    bool txtWidth_KeyDown(const QString& key);
    bool txtHeight_KeyDown(const QString& key);
    void btnOK_Pressed();
    void btnCancel_Pressed();

    bool cancelled_ = true;
    qint64 customWidth_ = 40;
    qint64 customHeight_ = 40;

    QLabel* lblWidth_ = nullptr;
    QLineEdit* txtWidth_ = nullptr;
    QLabel* lblHeight_ = nullptr;
    QLineEdit* txtHeight_ = nullptr;
    QLabel* lblInfo_ = nullptr;
    platform::DesktopCustomButton* btnOK_ = nullptr;
    platform::DesktopCustomButton* btnCancel_ = nullptr;
};
