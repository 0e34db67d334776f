#include <gtest/gtest.h>

#include "app/app.h"
#include "app/startup.h"

// Runs the Qt tests inside the program's own application object, set up by
// the same early start-up as the real program, on the offscreen platform.
// Its screen is desktop-sized, so that windows open at their own size as on
// any screen of 1024 x 768 or more; the offscreen default is smaller.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" VEKMAZE_OFFSCREEN_SCREENS);
    testing::InitGoogleTest(&argc, argv);
    App app(argc, argv);
    EarlyStartup(app);
    return RUN_ALL_TESTS();
}
