#pragma once

#include <QLabel>
#include <functional>

namespace platform {

// A label that reports mouse presses to its owner. The handler gets the press
// position in the label and returns whether it took the press; a press it
// does not take goes on to the label's parent.
class ClickableLabel : public QLabel {
    Q_OBJECT

  public:
    using MouseDownHandler = std::function<bool(int x, int y)>;

    explicit ClickableLabel(QWidget* parent = nullptr);

    void SetMouseDownHandler(MouseDownHandler handler);

  protected:
    void mousePressEvent(QMouseEvent* event) override;

  private:
    MouseDownHandler mouseDown_;
};

}  // namespace platform
