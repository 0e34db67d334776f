#include "platform/kit/custom_check_box.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include "platform/draw/control_font.h"
#include "platform/kit/kit_color.h"
#include "platform/kit/kit_focus.h"
#include "platform/kit/text_contrast.h"

namespace platform {

namespace {

constexpr int kBoxSide = 16;
constexpr int kBoxLeft = 2;
constexpr int kCaptionGap = 6;
constexpr qreal kBoxRadius = 3.0;

}  // namespace

CustomCheckBoxStyle CustomCheckBoxStyle::MainWindow() {
    CustomCheckBoxStyle style;
    style.FontName = "Consolas";
    style.ButtonColor = KitColor(0x3A, 0x6B, 0xF2);
    style.OffButtonColor = KitColor(0x80, 0x80, 0xFF);
    style.ButtonDownColor = KitColor(0x62, 0x89, 0xF6);
    style.DisabledButtonColor = KitColor(0xFF, 0xFF, 0xFF);
    style.DisabledTextColor = KitColor(0xE0, 0xE0, 0xE0);
    style.TextColor = KitColor(0xFF, 0xFF, 0xFF);
    style.TabStop = true;
    return style;
}

DesktopCustomCheckBox::DesktopCustomCheckBox(const QString& caption,
                                             const CustomCheckBoxStyle& style, QWidget* parent)
    : QAbstractButton(parent), style_(style) {
    setText(caption);
    setCheckable(true);
    setFont(ControlFont(style_.FontName, style_.FontSize, style_.Bold));
    setFocusPolicy(KitFocusPolicy(style_.AcceptFocus, style_.TabStop));
    connect(this, &QAbstractButton::toggled, this, &DesktopCustomCheckBox::ValueChanged);
}

QRect DesktopCustomCheckBox::IndicatorRect() const {
    return QRect(kBoxLeft, (height() - kBoxSide) / 2, kBoxSide, kBoxSide);
}

void DesktopCustomCheckBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawBox(painter);
    DrawCaption(painter);
}

void DesktopCustomCheckBox::DrawBox(QPainter& painter) const {
    const QRectF box = IndicatorRect();
    painter.setPen(Qt::NoPen);
    painter.setBrush(BoxColor());
    painter.drawRoundedRect(box, kBoxRadius, kBoxRadius);
    if (hasFocus()) {
        // Half a pixel in, as on the buttons, so that the mark lies on whole
        // pixels rather than blurring into the box.
        const QRectF outline = box.adjusted(0.5, 0.5, -0.5, -0.5);
        DrawFocusMark(painter, outline, kBoxRadius, palette(), BoxColor());
    }
    if (!isChecked()) return;
    QPainterPath tick;
    tick.moveTo(box.left() + box.width() * 0.25, box.top() + box.height() * 0.5);
    tick.lineTo(box.left() + box.width() * 0.42, box.top() + box.height() * 0.72);
    tick.lineTo(box.left() + box.width() * 0.78, box.top() + box.height() * 0.3);
    painter.setPen(QPen(MarkColor(), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(tick);
}

void DesktopCustomCheckBox::DrawCaption(QPainter& painter) const {
    const int left = IndicatorRect().right() + 1 + kCaptionGap;
    const QRect area(left, 0, width() - left, height());
    painter.setPen(CaptionColor());
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, text());
}

QColor DesktopCustomCheckBox::BoxColor() const {
    if (!isEnabled()) return style_.DisabledButtonColor;
    if (isDown()) return style_.ButtonDownColor;
    return isChecked() ? style_.ButtonColor : style_.OffButtonColor;
}

QColor DesktopCustomCheckBox::MarkColor() const {
    // The disabled box is white, so a white tick would vanish on it.
    return isEnabled() ? QColor(Qt::white) : style_.DisabledTextColor;
}

QColor DesktopCustomCheckBox::CaptionColor() const {
    if (!isEnabled()) return style_.DisabledTextColor;
    if (style_.HasTextColor) return style_.TextColor;
    // The box paints no background of its own, so the window it sits on shows
    // behind the caption. That window may keep a colour of its own whatever
    // the desktop's scheme, so the scheme's text colour need not read on it.
    return ReadableTextColor(palette().color(QPalette::WindowText),
                             palette().color(QPalette::Window));
}

}  // namespace platform
