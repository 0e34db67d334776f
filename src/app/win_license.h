#pragma once

#include <QWidget>

#include "platform/kit/edge_anchors.h"

class QPushButton;
class QTextEdit;

// The licence-agreement window: the agreement in an editable text area and
// an OK button that closes the window. At most one is open at a time; a
// closed one is gone, and the next request makes a fresh one.
class winLicense : public QWidget {
    Q_OBJECT

  public:
    // The open licence window, or a new one, shown, when none is open.
    static winLicense& Instance();

    QTextEdit* txtLicense() const { return txtLicense_; }
    QPushButton* btnOK() const { return btnOK_; }

    void btnOK_Pressed();

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    winLicense();

    void CreateControls();
    void Event_Opening();

    QTextEdit* txtLicense_ = nullptr;
    QPushButton* btnOK_ = nullptr;
    platform::EdgeAnchors anchors_;
};
