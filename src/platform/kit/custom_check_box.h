#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QString>

namespace platform {

// The look of the kit check box, handed over in one batch at creation and
// fixed from then on; one style for the light and the dark appearance.
struct CustomCheckBoxStyle {
    QString FontName;
    int FontSize = 14;
    bool Bold = true;
    QColor ButtonColor;          // box when ticked
    QColor OffButtonColor;       // box when not ticked
    QColor ButtonDownColor;      // box while pressed
    QColor DisabledButtonColor;  // box when disabled
    QColor DisabledTextColor;    // caption when disabled
    // Without a text colour of its own the caption takes the window's text
    // colour, or black or white where that would not read on the window.
    bool HasTextColor = false;
    QColor TextColor;
    bool AcceptFocus = false;
    bool TabStop = false;

    // The main window's "Show Solution" box: "Consolas", a tab stop.
    static CustomCheckBoxStyle MainWindow();
};

// A custom-drawn check box: a filled box with a tick, the caption beside it.
// Value is whether it is ticked. ValueChanged is raised whenever the value
// changes, by a click or from code (SetValue with a different value).
class DesktopCustomCheckBox : public QAbstractButton {
    Q_OBJECT

  public:
    DesktopCustomCheckBox(const QString& caption, const CustomCheckBoxStyle& style,
                          QWidget* parent = nullptr);

    bool Value() const { return isChecked(); }
    void SetValue(bool value) { setChecked(value); }

    // Where the box is drawn, in the control's coordinates.
    QRect IndicatorRect() const;

  signals:
    void ValueChanged(bool value);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor BoxColor() const;
    QColor MarkColor() const;
    QColor CaptionColor() const;
    void DrawBox(QPainter& painter) const;
    void DrawCaption(QPainter& painter) const;

    const CustomCheckBoxStyle style_;
};

}  // namespace platform
