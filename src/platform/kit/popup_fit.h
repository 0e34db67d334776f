#pragma once

#include <QList>

class QComboBox;

namespace platform {

// For pop-ups of fixed width that share one font: where the widest row of
// any of them, in the font they ended up with, would be cut short, makes the
// font smaller, a step at a time, until every row of every one shows whole.
// Their places and sizes stay. Add the rows and set the font and geometry
// first.
void ShrinkFontToFitRows(const QList<QComboBox*>& popups);

}  // namespace platform
