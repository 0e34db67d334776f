/*
 * Builds the title dialog: a labelled one-line field with OK and Cancel buttons. ShowModal fills
 * the field, marks the run as cancelled until OK says otherwise, focuses the field and blocks in
 * exec. OK copies the text before accepting. PromptForMazeTitle wraps a single run and turns a
 * cancel into an empty text.
 */
#include "app/win_title.h"

#include <QLabel>
#include <QLineEdit>

#include "platform/draw/control_font.h"
#include "platform/kit/custom_button.h"
#include "platform/kit/label_for_control.h"
#include "platform/kit/window_look.h"

winTitle::winTitle() : ModalDialog("Vek Maze - Enter Title", QSize(392, 143)) {
    CreateControls();
}

void winTitle::CreateControls() {
    lblWidth_ = new QLabel("Title", this);
    lblWidth_->setObjectName("lblWidth");
    lblWidth_->setGeometry(20, 22, 352, 20);
    lblWidth_->setFont(platform::ControlFont(platform::SystemFontName, 12, true));
    lblWidth_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    platform::SetPaletteColor(*lblWidth_, QPalette::WindowText, Qt::black);

    txtTitle_ = new QLineEdit(this);
    txtTitle_->setObjectName("txtTitle");
    txtTitle_->setGeometry(20, 43, 352, 22);
    txtTitle_->setFont(platform::ControlFont(platform::SystemFontName, 12, false));
    txtTitle_->setFocusPolicy(Qt::ClickFocus);
    platform::SetPaletteColor(*txtTitle_, QPalette::Base, Qt::white);
    platform::SetPaletteColor(*txtTitle_, QPalette::Text, Qt::black);
    platform::NameAfterLabel(*lblWidth_, *txtTitle_);

    btnOK_ = AddButton("btnOK", "OK", {222, 91});
    btnCancel_ = AddButton("btnCancel", "Cancel", {302, 91});
    connect(btnOK_, &platform::DesktopCustomButton::Pressed, this, &winTitle::btnOK_Pressed);
    connect(btnCancel_, &platform::DesktopCustomButton::Pressed, this,
            &winTitle::btnCancel_Pressed);
    // The buttons are the dialog's only tab stops.
    setTabOrder(btnOK_, btnCancel_);
}

void winTitle::ShowModal(const QString& title) {
    txtTitle_->setText(title);
    // Reset on every run, so a dialog shown again does not keep the result of an earlier OK.
    cancelled_ = true;
    // The field is no tab stop, so typing would otherwise find no field.
    txtTitle_->setFocus();
    exec();
}

void winTitle::btnOK_Pressed() {
    // Copied before accept, so customTitle holds the text exactly as confirmed.
    customTitle_ = txtTitle_->text();
    cancelled_ = false;
    accept();
}

void winTitle::btnCancel_Pressed() {
    cancelled_ = true;
    reject();
}

QString PromptForMazeTitle(const QString& defaultTitle) {
    winTitle dialog;
    dialog.ShowModal(defaultTitle);
    if (dialog.Cancelled()) return {};
    return dialog.customTitle();
}
