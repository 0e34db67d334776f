#pragma once

class QWidget;

// Centres a top-level window on the main screen, where the program's plain
// windows first appear.
void PlaceOnMainScreen(QWidget& window);
