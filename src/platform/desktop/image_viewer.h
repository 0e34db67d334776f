#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

namespace platform {

// Shows one picture at its own size, centred, and reports mouse presses to
// its owner the way ClickableLabel does. Without a picture it shows nothing.
class ImageViewer : public QWidget {
    Q_OBJECT

  public:
    using MouseDownHandler = std::function<bool(int x, int y)>;

    explicit ImageViewer(QWidget* parent = nullptr);

    QImage Image() const { return image_; }
    void SetImage(const QImage& image);

    void SetMouseDownHandler(MouseDownHandler handler);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    QImage image_;
    MouseDownHandler mouseDown_;
};

}  // namespace platform
