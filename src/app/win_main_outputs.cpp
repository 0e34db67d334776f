// The main window's outputs: titles, pictures, the PDF page and printing,
// each handed the window as the source of its maze and controls.
#include "app/win_main.h"
#include "render/maze_printing.h"
#include "render/maze_titles.h"
#include "render/pdf_export.h"
#include "render/picture_export.h"

QString winMain::DefaultMazeTitle() const {
    return ::DefaultMazeTitle(*this);
}

void winMain::SaveMazeAsPNG() {
    ::SaveMazeAsPNG(*this);
}
void winMain::SaveMazeAsJPG() {
    ::SaveMazeAsJPG(*this);
}
void winMain::SaveMazeToPDF() {
    ::SaveMazeToPDF(*this);
}
void winMain::PrintMaze() {
    ::PrintMaze(*this);
}
