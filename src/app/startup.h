#pragma once

class App;

// The program's start-up steps, run once before the event loop.

// High-resolution drawing; call before the application object exists.
void EnableHighResolutionDrawing();
// Keeps the program running past a file-size limit, registers the file types,
// titles the message boxes and sets the application's version data.
void EarlyStartup(App& app);
// Creates and shows the main window, the one window that opens by itself.
void MakeDefaultView();
