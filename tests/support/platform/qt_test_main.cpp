#include <gtest/gtest.h>

#include <QApplication>

#include "support/platform/offscreen_screen.h"

// Runs the Qt tests of the layers below the program in a plain application
// object: nothing of the program's start-up runs first.
int main(int argc, char** argv) {
    UseDesktopSizedOffscreenScreen();
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
