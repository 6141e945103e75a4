// start_after_crash FOLDER: the program's start at the real screen, in a new installation in FOLDER where a
// workstation died in the middle of a save. The first call on a table file while the repair goes on waits until
// FOLDER/go exists, after it has made FOLDER/stalled, so that a walk can take a picture while the repair runs. Once
// the desktop is up, FOLDER/started tells whether the repair was finished and whether its window was on the screen
// as the repair began; then the program ends.
#include "core/environment.h"
#include "framework/look.h"
#include "framework/window_dialogs.h"
#include "platform/os/paths.h"
#include "platform/tables/data_lock.h"
#include "schema/databases.h"
#include "shell/start_up.h"
#include "support/dead_workstation.h"
#include "support/faulty_disk.h"
#include "support/stand_ins.h"

#include <QApplication>
#include <QWindow>

#include <fstream>
#include <thread>

namespace revoz {
namespace {

void makeInstallation(const Path& folder) {
    ScriptedDialogs dialogs;
    RecordingDesktop desktop;
    Workspace app(folder, allDatabases(), dialogs, desktop);
    registerAllForms(app.forms);
    if (!app.attempt([&] { startUp(app); }))
        throw std::runtime_error("no installation: " + dialogs.said().join(' ').toStdString());
}

void tell(const Path& file, const std::string& text) {
    std::ofstream(file) << text;
}

} // namespace
} // namespace revoz

int main(int argc, char** argv) {
    using namespace revoz;
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    look::install();
    if (argc != 2) {
        std::fprintf(stderr, "Usage: start_after_crash FOLDER\n");
        return EXIT_FAILURE;
    }
    const Path folder = std::filesystem::absolute(argv[1]);
    std::filesystem::create_directories(folder);
    makeInstallation(folder);
    if (!dieInASave(folder))
        throw std::runtime_error("the workstation did not die as planned");

    FaultyDisk disk;
    WindowDialogs dialogs;
    Workspace app(folder, allDatabases(), dialogs, nativeDesktop());
    registerAllForms(app.forms);
    bool repairing = false, stalled = false, shownAtOnce = false;
    app.data.onRepair = [&, shown = app.data.onRepair](bool begun) {
        repairing = begun;
        shown(begun);
        // On the screen as soon as the repair is told to it, before any of the work.
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            if (begun && window->objectName() == "wait" && window->isVisible())
                shownAtOnce = window->windowHandle() && window->windowHandle()->isExposed();
        }
    };
    disk.before = [&](std::string_view, const Path& path) {
        if (!repairing || stalled || upperCase(path.extension().string()) != ".DBF")
            return;
        stalled = true;
        tell(folder / "stalled", path.filename().string());
        while (!std::filesystem::exists(folder / "go"))
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    };
    std::unique_ptr<MainWindow> window;
    if (!app.attempt([&] { window = startUp(app); }) || !window)
        return EXIT_FAILURE;
    QApplication::processEvents();
    tell(folder / "started", std::string(DataLock(folder / "data").readNote().unfinished ? "unfinished" : "finished") +
                                 (shownAtOnce ? ", shown at once" : ", shown late"));
    app.closeAll();
    return stalled ? EXIT_SUCCESS : EXIT_FAILURE;
}
