/*
 * Both set the label as buddy; only fields also get the label's current text as accessible name.
 */
#include "platform/kit/label_for_control.h"

#include <QComboBox>
#include <QLabel>

namespace platform {

void NameAfterLabel(QLabel& label, QWidget& field) {
    label.setBuddy(&field);
    field.setAccessibleName(label.text());
}

void LabelPopup(QLabel& label, QComboBox& popup) {
    label.setBuddy(&popup);
}

}  // namespace platform
