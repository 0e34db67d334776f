// The main window's outputs: titles, pictures, the PDF page and printing,
// each handed the window as the source of its maze and controls.
#include "app/maze_printing.h"
#include "app/pdf_export.h"
#include "app/picture_export.h"
#include "app/win_main.h"
#include "render/maze_titles.h"

QString winMain::DefaultMazeTitle() const {
    return render::DefaultMazeTitle(*this);
}

void winMain::SaveMazeAsPNG() {
    output::SaveMazeAsPNG(*this);
}
void winMain::SaveMazeAsJPG() {
    output::SaveMazeAsJPG(*this);
}
void winMain::SaveMazeToPDF() {
    output::SaveMazeToPDF(*this);
}
void winMain::PrintMaze() {
    output::PrintMaze(*this);
}
