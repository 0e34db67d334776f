#pragma once

class QComboBox;
class QLabel;
class QWidget;

namespace platform {

// Makes the label beside a field say what the field is to a screen reader:
// the field takes the label's words as its accessible name, and the label
// becomes its buddy, so it is announced as labelled by it. Nothing visible
// changes.
void NameAfterLabel(QLabel& label, QWidget& field);

// Makes the label beside a pop-up its buddy, so that the pop-up is announced
// as labelled by it. The pop-up keeps no name of its own: on Linux a screen
// reader hears a labelled pop-up's chosen row as its name, and its label
// through the relation.
void LabelPopup(QLabel& label, QComboBox& popup);

}  // namespace platform
