#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace platform {

// Where a plain window first appears within a screen's available area, as
// its geometry without the frame. The window's own size is centred, its
// frame's corner at the centred corner; where that leaves part of the frame
// outside the area, the frame is moved in, and where the area is smaller
// than the framed window, the window shrinks to the room there is, never
// below its minimum. A window still too big keeps its title bar and menu bar
// on the screen, at the area's top left.
QRect FirstWindowPlacement(const QRect& available, QSize size, QSize minimum,
                           const QMargins& frame);

// Where a window already placed goes once its real frame is known: where it
// is, if the frame lies inside the available area; placed again as above
// with that frame if it doesn't.
QRect PlacementOnceFramed(const QRect& available, const QRect& geometry, QSize minimum,
                          const QMargins& frame);

// Places a top-level window as above on the main screen, where the
// program's plain windows first appear. A window manager may frame the
// window only once it is shown, bigger than expected: the first time the
// frame is known, the window is placed again if the frame crosses the area.
void PlaceOnMainScreen(QWidget& window);

}  // namespace platform
