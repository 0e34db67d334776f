#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QString>

namespace platform {

// The look of a kit push button, handed over in one batch at creation and
// fixed from then on. There is no hover colour and no separate dark style:
// the button looks the same in the light and the dark appearance.
struct CustomButtonStyle {
    QString FontName;
    int FontSize = 14;
    bool Bold = true;
    // Radius of the rounded corners.
    qreal ArcSize = 8.0;
    bool HasBorder = true;
    QColor ButtonColor;
    QColor ButtonDownColor;
    QColor DisabledButtonColor;
    QColor TextColor;
    QColor DisabledTextColor;
    QColor BorderColor;
    QColor DisabledBorderColor;
    // Whether a click gives the button the keyboard focus.
    bool AcceptFocus = false;
    // Whether Tab reaches the button.
    bool TabStop = false;

    // The main window's buttons: "Consolas", not tab stops.
    static CustomButtonStyle MainWindow();
    // The dialogs' buttons: the system font, tab stops.
    static CustomButtonStyle Dialog();
};

// A custom-drawn push button: a rounded face with a centred caption.
// Pressed is raised when an enabled button is clicked.
class DesktopCustomButton : public QAbstractButton {
    Q_OBJECT

  public:
    DesktopCustomButton(const QString& caption, const CustomButtonStyle& style,
                        QWidget* parent = nullptr);

    const CustomButtonStyle& Style() const { return style_; }

  signals:
    void Pressed();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor FaceColor() const;
    QColor CaptionColor() const;
    QPen BorderPen() const;

    const CustomButtonStyle style_;
};

}  // namespace platform
