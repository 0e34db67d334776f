// The main window's control event handlers: the canvas's paint, the buttons'
// presses and the check box's change.
#include <QComboBox>

#include "app/main_window_rows.h"
#include "app/win_main.h"
#include "platform/draw/desktop_canvas.h"

void winMain::cnvMaze_Paint(platform::Graphics& g) {
    DrawMaze(g);
}

void winMain::btnGenerate_Pressed() {
    const int row = popSize_->currentIndex();
    if (row == kCustomSizeRow) {
        if (!AskForCustomSize()) return;
    } else if (row >= 0 && row < kCustomSizeRow) {
        SetMazeSize(kPresetSides[row], kPresetSides[row]);
    }
    GenerateMaze();
}

void winMain::btnPrint_Pressed() {
    PrintMaze();
}

void winMain::btnSavePDF_Pressed() {
    SaveMazeToPDF();
}

void winMain::btnSavePNG_Pressed() {
    SaveMazeAsPNG();
}

void winMain::btnSaveJPG_Pressed() {
    SaveMazeAsJPG();
}

// The check box's value is read by the paint itself.
void winMain::chkSolution_ValueChanged() {
    cnvMaze_->Refresh(true);
}
