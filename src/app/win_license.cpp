/*
 * Shows the licence agreement in a resizable window whose text box and OK button follow its edges.
 * Instance builds and shows a window only when none is open, and otherwise returns the open one.
 * OK closes the window, and delete-on-close frees it, so the next call builds a fresh one. The
 * text is filled once, at construction, and resizeEvent has the anchors reposition both controls
 * after each size change.
 */
#include "app/win_license.h"

#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QTextEdit>

#include "app/license_agreement.h"
#include "platform/draw/colour_emoji.h"
#include "platform/draw/control_font.h"
#include "platform/end_of_line.h"
#include "platform/kit/window_placement.h"

namespace {

// A static QPointer that goes null once the window is deleted, which is how Instance tells an open
// window from a closed one.
QPointer<winLicense>& OpenLicenseWindow() {
    static QPointer<winLicense> window;
    return window;
}

// Takes the palette by value and returns the changed copy, so only the text box that receives it
// changes.
QPalette BlackOnWhite(QPalette palette) {
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    // Keep the selection out of sight while another window is active.
    palette.setColor(QPalette::Inactive, QPalette::Highlight, Qt::white);
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
    return palette;
}

}  // namespace

winLicense& winLicense::Instance() {
    QPointer<winLicense>& window = OpenLicenseWindow();
    // An existing window is returned as it stands, with no reshowing or raising here.
    if (window) return *window;
    // Qt owns the window: it deletes itself on closing.
    window = new winLicense();
    window->show();
    return *window;
}

winLicense::winLicense()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("License Agreement"));
    // The control geometries set in CreateControls are laid out for this starting size.
    resize(600, 576);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    CreateControls();
    platform::PlaceOnMainScreen(*this);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &QObject::deleteLater);
    Event_Opening();
}

void winLicense::CreateControls() {
    txtLicense_ = new QTextEdit(this);
    txtLicense_->setObjectName(QStringLiteral("txtLicense"));
    txtLicense_->setGeometry(0, 0, 600, 537);
    txtLicense_->setFont(platform::ControlFont(platform::SystemFontName, 14));
    txtLicense_->setPalette(BlackOnWhite(txtLicense_->palette()));
    txtLicense_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    txtLicense_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab leaves the box instead of typing a tab, and with click-only focus the keyboard never
    // tabs into it.
    txtLicense_->setTabChangesFocus(true);
    txtLicense_->setFocusPolicy(Qt::ClickFocus);
    // Anchored on all four edges, so the text box grows and shrinks with the window.
    anchors_.Lock(*txtLicense_, platform::EdgeAnchors::Left | platform::EdgeAnchors::Top |
                                    platform::EdgeAnchors::Right | platform::EdgeAnchors::Bottom);

    btnOK_ = new QPushButton(QStringLiteral("OK"), this);
    btnOK_->setObjectName(QStringLiteral("btnOK"));
    btnOK_->setGeometry(505, 543, 84, 24);
    // The style sheet below replaces the platform's button look with a green face whose border
    // turns inset while pressed.
    btnOK_->setFont(platform::ControlFont(QStringLiteral("Consolas"), 15, true));
    btnOK_->setFocusPolicy(Qt::ClickFocus);
    btnOK_->setStyleSheet(QStringLiteral(
        "QPushButton { color: black; background-color: rgb(128, 255, 128);"
        " border: 2px outset rgb(96, 192, 96); }"
        "QPushButton:pressed { border-style: inset; background-color: rgb(112, 224, 112); }"));
    connect(btnOK_, &QPushButton::clicked, this, &winLicense::btnOK_Pressed);
    // Anchored right and bottom only, so the button keeps its distance from the bottom-right
    // corner and keeps its size.
    anchors_.Lock(*btnOK_, platform::EdgeAnchors::Right | platform::EdgeAnchors::Bottom);
}

void winLicense::Event_Opening() {
    txtLicense_->setPlainText(LicenseAgreementLines().join(platform::EndOfLine()));
    // Runs on the document after the text is set, so it acts on the whole agreement.
    platform::ShowEmojiInColour(*txtLicense_->document());
}

void winLicense::btnOK_Pressed() {
    // Unlike the About window's hide, closing here deletes the window through delete-on-close.
    close();
}

void winLicense::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The base handler runs first; the anchors then place the controls for the new size.
    anchors_.Apply(event->size());
}
