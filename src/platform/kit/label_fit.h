#pragma once

class QLabel;

namespace platform {

// For a right-aligned label whose text, in the font it ended up with, runs
// wider than the label: moves the left edge leftward, no further than
// `leftmost`, so that the whole text shows. The right edge, where the text
// lines up with what follows it, stays where it is. Set the text and font
// first.
void WidenLeftToFit(QLabel& label, int leftmost);

}  // namespace platform
