#pragma once

#include <QFlags>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

namespace platform {

// Keeps controls at their laid-out distances from the window edges they are
// locked to while the window is resized. Locked to two opposite edges, a
// control stretches; locked to the far edge only, it moves; otherwise it stays.
class EdgeAnchors {
  public:
    enum Edge { Left = 0x1, Top = 0x2, Right = 0x4, Bottom = 0x8 };
    Q_DECLARE_FLAGS(Edges, Edge)

    // Records the control's distances to the edges of its parent as they are
    // now; call once the parent has its laid-out size.
    void Lock(QWidget& control, Edges edges);

    // Places every recorded control for the parent's new size.
    void Apply(QSize windowSize) const;

  private:
    struct Anchor {
        QPointer<QWidget> control;
        Edges edges;
        QRect layout;
        QSize layoutWindow;
    };
    std::vector<Anchor> anchors_;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(EdgeAnchors::Edges)

}  // namespace platform
