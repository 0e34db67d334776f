#include <gtest/gtest.h>

#include "app/app.h"
#include "app/startup.h"

// Runs the Qt tests inside the program's own application object, set up by
// the same early start-up as the real program, on the offscreen platform.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    App app(argc, argv);
    EarlyStartup(app);
    return RUN_ALL_TESTS();
}
