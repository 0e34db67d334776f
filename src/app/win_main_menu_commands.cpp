// The main window's menu commands: each is connected to its menu item, found
// by name, and returns true once it has run, also when it had nothing to do.
#include <QAction>
#include <QComboBox>

#include "app/main_menu_bar.h"
#include "app/main_window_rows.h"
#include "app/user_guide.h"
#include "app/win_about.h"
#include "app/win_license.h"
#include "app/win_main.h"
#include "platform/draw/desktop_canvas.h"
#include "platform/kit/custom_check_box.h"

namespace {

// Showing, raising and activating brings an already open window back to the front, rather than
// leaving it hidden behind the main window.
void BringToFront(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace

void winMain::AddMenuHandlers() {
    AddMenuHandler("FileNew", &winMain::_FileNew_Action);
    AddMenuHandler("FilePrint", &winMain::_FilePrint_Action);
    AddMenuHandler("FileSaveJPG", &winMain::_FileSaveJPG_Action);
    AddMenuHandler("FileSavePDF", &winMain::_FileSavePDF_Action);
    AddMenuHandler("FileSavePNG", &winMain::_FileSavePNG_Action);
    AddMenuHandler("HelpAbout", &winMain::_HelpAbout_Action);
    AddMenuHandler("HelpLicenseAgreement", &winMain::_HelpLicenseAgreement_Action);
    AddMenuHandler("HelpUserGuide", &winMain::_HelpUserGuide_Action);
    AddMenuHandler("MazeAlgorithmAldous", &winMain::_MazeAlgorithmAldous_Action);
    AddMenuHandler("MazeAlgorithmKruskal", &winMain::_MazeAlgorithmKruskal_Action);
    AddMenuHandler("MazeAlgorithmPrims", &winMain::_MazeAlgorithmPrims_Action);
    AddMenuHandler("MazeAlgorithmRecursive", &winMain::_MazeAlgorithmRecursive_Action);
    AddMenuHandler("MazeGenerate", &winMain::_MazeGenerate_Action);
    AddMenuHandler("MazeShowSolution", &winMain::_MazeShowSolution_Action);
    AddMenuHandler("MazeSizeCustom", &winMain::_MazeSizeCustom_Action);
    AddMenuHandler("MazeSizeLarge", &winMain::_MazeSizeLarge_Action);
    AddMenuHandler("MazeSizeMedium", &winMain::_MazeSizeMedium_Action);
    AddMenuHandler("MazeSizeSmall", &winMain::_MazeSizeSmall_Action);
    AddMenuHandler("MazeSizeXLarge", &winMain::_MazeSizeXLarge_Action);
}

// The item is looked up by name in the menu bar. The lambda discards the handler's bool, since
// nothing reads it through the triggered signal.
void winMain::AddMenuHandler(const QString& name, bool (winMain::*handler)()) {
    const QAction& item = MainMenuBar::Instance()->Require(name);
    connect(&item, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
}

bool winMain::_FileNew_Action() {
    GenerateMaze();
    return true;
}

bool winMain::_FilePrint_Action() {
    return IfMazeExists(&winMain::PrintMaze);
}
bool winMain::_FileSaveJPG_Action() {
    return IfMazeExists(&winMain::SaveMazeAsJPG);
}
bool winMain::_FileSavePDF_Action() {
    return IfMazeExists(&winMain::SaveMazeToPDF);
}
bool winMain::_FileSavePNG_Action() {
    return IfMazeExists(&winMain::SaveMazeAsPNG);
}

// An empty maze vector means nothing has been generated yet, so the output is skipped without any
// message.
bool winMain::IfMazeExists(void (winMain::*output)()) {
    if (!model_.maze.empty()) (this->*output)();
    return true;
}

bool winMain::_HelpAbout_Action() {
    BringToFront(winAbout::Instance());
    return true;
}

bool winMain::_HelpLicenseAgreement_Action() {
    BringToFront(winLicense::Instance());
    return true;
}

bool winMain::_HelpUserGuide_Action() {
    OpenUserGuide();
    return true;
}

// These row numbers match the switch in GenerateMaze; changing either one without the other would
// pick the wrong generator.
bool winMain::_MazeAlgorithmRecursive_Action() {
    return ApplyAlgorithm(0);
}
bool winMain::_MazeAlgorithmPrims_Action() {
    return ApplyAlgorithm(1);
}
bool winMain::_MazeAlgorithmKruskal_Action() {
    return ApplyAlgorithm(2);
}
bool winMain::_MazeAlgorithmAldous_Action() {
    return ApplyAlgorithm(3);
}

// The row is set first because GenerateMaze reads the algorithm from the pop-up, not from an
// argument.
bool winMain::ApplyAlgorithm(int row) {
    popAlgorithm_->setCurrentIndex(row);
    GenerateMaze();
    return true;
}

bool winMain::_MazeGenerate_Action() {
    return _FileNew_Action();
}

bool winMain::_MazeShowSolution_Action() {
    // The check box's change repaints the canvas too; one toggle paints once.
    const platform::DesktopCanvas::OneRepaint once(*cnvMaze_);
    chkSolution_->SetValue(!chkSolution_->Value());
    cnvMaze_->Refresh(true);
    return true;
}

// On Cancel neither the size row nor the maze changes. On OK, the size row is switched to the
// custom row so that the pop-up matches the stored size.
bool winMain::_MazeSizeCustom_Action() {
    if (!AskForCustomSize()) return true;
    popSize_->setCurrentIndex(kCustomSizeRow);
    GenerateMaze();
    return true;
}

bool winMain::_MazeSizeSmall_Action() {
    return ApplySizePreset(0);
}
bool winMain::_MazeSizeMedium_Action() {
    return ApplySizePreset(1);
}
bool winMain::_MazeSizeLarge_Action() {
    return ApplySizePreset(2);
}
bool winMain::_MazeSizeXLarge_Action() {
    return ApplySizePreset(3);
}

// Rows 0 to 3 index kPresetSides, giving a square maze with that side. The pop-up is set to the
// same row so that a later Generate press uses the same preset.
bool winMain::ApplySizePreset(int row) {
    SetMazeSize(kPresetSides[row], kPresetSides[row]);
    popSize_->setCurrentIndex(row);
    GenerateMaze();
    return true;
}
