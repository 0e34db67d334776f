/*
 * Builds the application, runs start-up and the default view, then loops.
 */
#include "app/app.h"
#include "app/startup.h"

int main(int argc, char** argv) {
    EnableHighResolutionDrawing();
    App app(argc, argv);
    EarlyStartup(app);
    MakeDefaultView();
    return app.Run();
}
