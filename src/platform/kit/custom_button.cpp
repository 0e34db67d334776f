/*
 * Builds the two kit button styles from one shared set of colours and paints the button from its
 * fixed style, picking face colour, border pen and caption colour on each paint from the enabled
 * and pressed states. The constructor applies the font and focus policy once and relays
 * QAbstractButton's clicked signal as Pressed.
 */
#include "platform/kit/custom_button.h"

#include <QPainter>
#include <QPen>

#include "platform/draw/control_font.h"
#include "platform/kit/kit_color.h"
#include "platform/kit/kit_focus.h"

namespace platform {

namespace {

// Everything the two styles share; they differ only in font name and tab stop.
CustomButtonStyle SharedLook() {
    CustomButtonStyle style;
    style.ButtonColor = KitColor(0x3A, 0x6B, 0xF2);
    style.ButtonDownColor = KitColor(0x62, 0x89, 0xF6);
    style.DisabledButtonColor = KitColor(0xB0, 0xB0, 0xB0);
    style.TextColor = KitColor(0xFF, 0xFF, 0xFF);
    style.DisabledTextColor = KitColor(0xE0, 0xE0, 0xE0);
    style.BorderColor = KitColor(0x00, 0x00, 0x00);
    style.DisabledBorderColor = KitColor(0x00, 0x00, 0x00);
    return style;
}

}  // namespace

CustomButtonStyle CustomButtonStyle::MainWindow() {
    CustomButtonStyle style = SharedLook();
    style.FontName = "Consolas";
    return style;
}

CustomButtonStyle CustomButtonStyle::Dialog() {
    CustomButtonStyle style = SharedLook();
    style.FontName = SystemFontName;
    style.TabStop = true;
    return style;
}

DesktopCustomButton::DesktopCustomButton(const QString& caption, const CustomButtonStyle& style,
                                         QWidget* parent)
    : QAbstractButton(parent), style_(style) {
    setText(caption);
    setFont(ControlFont(style_.FontName, style_.FontSize, style_.Bold));
    setFocusPolicy(KitFocusPolicy(style_.AcceptFocus, style_.TabStop));
    // Pressed fires exactly when clicked does, with no checks of its own.
    connect(this, &QAbstractButton::clicked, this, &DesktopCustomButton::Pressed);
}

void DesktopCustomButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(BorderPen());
    painter.setBrush(FaceColor());
    // Half a pixel in, so a one-pixel border lies exactly on the edge pixels.
    const QRectF face = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.drawRoundedRect(face, style_.ArcSize, style_.ArcSize);
    // The focus mark goes over the face but under the caption, so the text stays on top.
    if (hasFocus()) DrawFocusMark(painter, face, style_.ArcSize, palette(), FaceColor());
    painter.setPen(CaptionColor());
    painter.drawText(rect(), Qt::AlignCenter, text());
}

QColor DesktopCustomButton::FaceColor() const {
    // Disabled wins over down: a disabled button never shows its pressed colour.
    if (!isEnabled()) return style_.DisabledButtonColor;
    return isDown() ? style_.ButtonDownColor : style_.ButtonColor;
}

QColor DesktopCustomButton::CaptionColor() const {
    return isEnabled() ? style_.TextColor : style_.DisabledTextColor;
}

QPen DesktopCustomButton::BorderPen() const {
    // Without a border the rounded face is filled with no outline stroked.
    if (!style_.HasBorder) return Qt::NoPen;
    return QPen(isEnabled() ? style_.BorderColor : style_.DisabledBorderColor, 1.0);
}

}  // namespace platform
