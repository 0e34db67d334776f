#pragma once

// Puts the Qt tests on the offscreen platform with a desktop-sized screen, so
// that windows open at their own size as on any screen of 1024 x 768 or more;
// the offscreen default is smaller. Call before the application object exists.
void UseDesktopSizedOffscreenScreen();
