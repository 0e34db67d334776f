/*
 * Builds the single About window. Instance creates it on first use and keeps it in a static
 * QPointer, so later calls return the same widget until Qt deletes it on close or at quit. The
 * constructor places fixed-position labels, the site link, the donation picture and two buttons.
 * Event_Opening then fills in the texts from App and MakerSettings and stretches the picture to
 * its viewer. Clicks on the link and the picture open their pages through the desktop services.
 */
#include "app/win_about.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QUrl>

#include "app/app.h"
#include "app/donate_picture.h"
#include "app/maker_settings.h"
#include "app/win_license.h"
#include "platform/desktop/desktop_services.h"
#include "platform/desktop/image_viewer.h"
#include "platform/draw/control_font.h"
#include "platform/end_of_line.h"
#include "platform/kit/clickable_label.h"
#include "platform/kit/text_contrast.h"
#include "platform/kit/window_look.h"
#include "platform/kit/window_placement.h"

namespace {

// paintEvent tests these two text colours against the platform's background.
const QColor kLabelColor(Qt::black);
const QColor kLinkColor(0, 0, 255);
// Painted only where the platform's background would not let the labels read.
const QColor kOwnBackground(Qt::white);

// A function-local static, made on first call. The QPointer turns null once Qt deletes the window,
// which lets Instance build a fresh one.
QPointer<winAbout>& AboutWindow() {
    static QPointer<winAbout> window;
    return window;
}

// Each label uses the system font at the given size with black text, and is owned by the window
// passed as its parent.
QLabel* MakeLabel(QWidget* window, const char* name, QRect geometry, int fontSize) {
    auto* label = new QLabel(window);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setFont(platform::ControlFont(platform::SystemFontName, fontSize));
    platform::SetPaletteColor(*label, QPalette::WindowText, kLabelColor);
    return label;
}

QPushButton* MakeButton(QWidget* window, const char* name, QRect geometry, const QString& caption) {
    auto* button = new QPushButton(caption, window);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->setFont(platform::ControlFont(platform::SystemFontName, 12, true));
    button->setDefault(true);
    return button;
}

// The whole picture stretched into a new one of the given size; each
// direction is scaled on its own, so the aspect ratio is not kept.
QImage StretchedPicture(const QImage& picture, QSize size) {
    // Premultiplied ARGB filled transparent first, so transparent parts of the source stay
    // see-through after stretching.
    QImage stretched(size, QImage::Format_ARGB32_Premultiplied);
    stretched.fill(Qt::transparent);
    QPainter painter(&stretched);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(0, 0), size), picture, picture.rect());
    return stretched;
}

}  // namespace

winAbout& winAbout::Instance() {
    QPointer<winAbout>& window = AboutWindow();
    // Qt owns the window: it deletes itself if it is ever closed.
    if (!window) window = new winAbout();
    return *window;
}

winAbout::winAbout()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    // With delete-on-close, closing the window frees it and nulls AboutWindow's pointer, whereas
    // the OK button's hide keeps it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("About"));
    // The controls use absolute coordinates inside this 234 by 398 area, so the window is never
    // resized.
    setFixedSize(234, 398);
    CreateControls();
    platform::PlaceOnMainScreen(*this);
    // At quit, deleteLater frees a window that was only hidden and so was never deleted by
    // closing.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &QObject::deleteLater);
    // Runs after CreateControls because it fills the labels and reads the picture viewer's size
    // set there.
    Event_Opening();
}

void winAbout::CreateControls() {
    lblProgramName_ = MakeLabel(this, "lblProgramName", {10, 7, 212, 35}, 20);
    lblVersionNumber_ = MakeLabel(this, "lblVersionNumber", {10, 54, 212, 27}, 16);
    lblCopywrite_ = MakeLabel(this, "lblCopywrite", {10, 93, 212, 59}, 12);
    lblCopywrite_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Button1_ = MakeButton(this, "Button1", {81, 356, 80, 22}, QStringLiteral("OK"));
    connect(Button1_, &QPushButton::clicked, this, &winAbout::Button1_Pressed);

    lblLink_ = new platform::ClickableLabel(this);
    lblLink_->setObjectName(QStringLiteral("lblLink"));
    lblLink_->setGeometry(20, 198, 200, 20);
    QFont linkFont = platform::ControlFont(platform::SystemFontName, 0);
    linkFont.setUnderline(true);
    lblLink_->setFont(linkFont);
    platform::SetPaletteColor(*lblLink_, QPalette::WindowText, kLinkColor);
    lblLink_->setText(QString::fromUtf8(MakerSettings::WebDomain));
    lblLink_->SetMouseDownHandler([this](int x, int y) { return lblLink_MouseDown(x, y); });

    imgDonate_ = new platform::ImageViewer(this);
    imgDonate_->setObjectName(QStringLiteral("imgDonate"));
    imgDonate_->setGeometry(24, 239, 190, 105);
    // The picture is first set at its own size; Event_Opening replaces it with a copy stretched to
    // the viewer.
    imgDonate_->SetImage(DonatePayPal());
    imgDonate_->SetMouseDownHandler([this](int x, int y) { return imgDonate_MouseDown(x, y); });

    btnLicense_ = MakeButton(this, "btnLicense", {52, 164, 130, 22}, "License Agreement");
    connect(btnLicense_, &QPushButton::clicked, this, &winAbout::btnLicense_Pressed);
}

void winAbout::Event_Opening() {
    lblProgramName_->setText(QStringLiteral("Vek Maze"));

    const App* app = App::Current();
    // Without a current App, the version label stays empty.
    if (app) {
        lblVersionNumber_->setText(QString::number(app->MajorVersion()) + '.' +
                                   QString::number(app->MinorVersion()) + '.' +
                                   QString::number(app->BugVersion()));
    }

    // Three credit lines joined with the platform's line ending; the label is top-aligned, so they
    // stack from its top edge.
    lblCopywrite_->setText(QStringList{QString::fromUtf8(MakerSettings::AuthorCredit),
                                       QString::fromUtf8(MakerSettings::CopyrightDate),
                                       QString::fromUtf8(MakerSettings::CopyrightHolder)}
                               .join(platform::EndOfLine()));

    const QImage picture = imgDonate_->Image();
    // A null picture is left as it is, since there is nothing to stretch.
    if (picture.isNull()) return;
    // Stretched to the viewer's 190 by 105 whatever the picture's own proportions, so a wider or
    // taller source is distorted.
    imgDonate_->SetImage(StretchedPicture(picture, imgDonate_->size()));
}

void winAbout::paintEvent(QPaintEvent*) {
    // The labels keep their black and blue. Where the platform's background
    // would swallow them, as a dark scheme's does, the window keeps its white.
    const QColor platformBackground = palette().color(QPalette::Window);
    // The platform background is kept only when both colours read on it; if either fails, the
    // whole window is filled white.
    if (platform::ReadsOn(kLabelColor, platformBackground) &&
        platform::ReadsOn(kLinkColor, platformBackground))
        return;
    QPainter(this).fillRect(rect(), kOwnBackground);
}

void winAbout::Button1_Pressed() {
    // Hidden rather than closed: with delete-on-close, closing would destroy the window, while
    // hiding keeps it and its contents for the next showing.
    hide();
}

void winAbout::btnLicense_Pressed() {
    // Instance shows a newly made licence window itself; for one already open, setVisible makes
    // sure it is shown.
    winLicense::Instance().setVisible(true);
}

bool winAbout::lblLink_MouseDown(int, int) {
    platform::DesktopServices::Current().GotoURL(
        QUrl(QString::fromUtf8(MakerSettings::WebSiteUrl)));
    return false;
}

bool winAbout::imgDonate_MouseDown(int, int) {
    platform::DesktopServices::Current().GotoURL(
        QUrl(QString::fromUtf8(MakerSettings::DonationUrl)));
    return false;
}
