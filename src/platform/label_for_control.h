#pragma once

class QLabel;
class QWidget;

namespace platform {

// Makes the label beside a field or pop-up say what the control is to a
// screen reader: the control takes the label's words as its accessible name,
// and the label becomes its buddy, so it is announced as labelled by it.
// Nothing visible changes. A pop-up so named still reads its chosen row as
// its value.
void NameAfterLabel(QLabel& label, QWidget& control);

}  // namespace platform
