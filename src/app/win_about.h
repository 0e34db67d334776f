#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace platform {
class ClickableLabel;
class ImageViewer;
}  // namespace platform

// The About window: name, version, credits, a link to the maker's web site
// and a donation picture. There is one; its OK button only hides it, so every
// later showing brings back the same window as it was.
class winAbout : public QWidget {
    Q_OBJECT

  public:
    // The About window, created hidden when there is none yet.
    static winAbout& Instance();

    QLabel* lblProgramName() const { return lblProgramName_; }
    QLabel* lblVersionNumber() const { return lblVersionNumber_; }
    QLabel* lblCopywrite() const { return lblCopywrite_; }
    QPushButton* Button1() const { return Button1_; }
    platform::ClickableLabel* lblLink() const { return lblLink_; }
    platform::ImageViewer* imgDonate() const { return imgDonate_; }
    QPushButton* btnLicense() const { return btnLicense_; }

    void Button1_Pressed();
    void btnLicense_Pressed();
    // Both open their page whatever the click position and never take the press.
    bool lblLink_MouseDown(int x, int y);
    bool imgDonate_MouseDown(int x, int y);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    winAbout();

    void CreateControls();
    void Event_Opening();

    QLabel* lblProgramName_ = nullptr;
    QLabel* lblVersionNumber_ = nullptr;
    QLabel* lblCopywrite_ = nullptr;
    QPushButton* Button1_ = nullptr;
    platform::ClickableLabel* lblLink_ = nullptr;
    platform::ImageViewer* imgDonate_ = nullptr;
    QPushButton* btnLicense_ = nullptr;
};
