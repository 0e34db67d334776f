#pragma once

#include <QWidget>
#include <functional>

#include "platform/draw/line_batch.h"
#include "platform/draw/oval_batch.h"

namespace platform {

class Graphics;

// A control that its owner draws on: every paint hands the owner a drawing
// surface for the whole control. Transparent and never takes the keyboard focus.
class DesktopCanvas : public QWidget {
    Q_OBJECT

  public:
    using PaintHandler = std::function<void(Graphics& g)>;

    explicit DesktopCanvas(QWidget* parent = nullptr);

    void SetPaintHandler(PaintHandler handler);
    // Repaints the whole canvas; immediately when asked to, rather than at
    // the next turn of the event loop.
    void Refresh(bool immediately);

    // Immediate repaints asked for while one lives wait, and are made as one
    // when the last goes: a change that reaches the canvas by two roads at
    // once paints it once.
    class OneRepaint {
      public:
        explicit OneRepaint(DesktopCanvas& canvas);
        ~OneRepaint();
        OneRepaint(const OneRepaint&) = delete;
        OneRepaint& operator=(const OneRepaint&) = delete;

      private:
        DesktopCanvas& canvas_;
    };

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    PaintHandler paint_;
    // Kept from paint to paint, so a large maze's repaints reuse their memory.
    LineBatch lines_;
    OvalBatch ovals_;
    int repaintHolds_ = 0;
    bool repaintWaiting_ = false;
};

}  // namespace platform
