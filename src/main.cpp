/*
 * Builds the workspace on the current folder, runs the event loop only if start-up gives a window,
 * and then shuts down.
 */
#include "core/environment.h"
#include "framework/look.h"
#include "framework/window_dialogs.h"
#include "schema/databases.h"
#include "shell/start_up.h"

#include <QApplication>

int main(int argc, char** argv) {
    using namespace revoz;

    QApplication application(argc, argv);
    // Without this, Qt would end the event loop when the last window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    look::install();

    WindowDialogs dialogs;
    Workspace app(std::filesystem::current_path(), allDatabases(), dialogs, nativeDesktop());
    registerAllForms(app.forms);

    std::unique_ptr<MainWindow> window;
    if (!app.attempt([&] { window = startUp(app); }))
        return EXIT_FAILURE;
    if (window)
        QApplication::exec();
    app.closeAll();
    Init(app, LoadType::ShutDown);
    return EXIT_SUCCESS;
}
