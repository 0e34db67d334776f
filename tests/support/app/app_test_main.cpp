#include <gtest/gtest.h>

#include "app/app.h"
#include "app/startup.h"
#include "support/platform/offscreen_screen.h"

// Runs the program's tests inside its own application object, set up by the
// same early start-up as the real program.
int main(int argc, char** argv) {
    UseDesktopSizedOffscreenScreen();
    testing::InitGoogleTest(&argc, argv);
    App app(argc, argv);
    EarlyStartup(app);
    return RUN_ALL_TESTS();
}
