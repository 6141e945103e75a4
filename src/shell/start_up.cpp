#include "shell/start_up.h"

#include "bank/forms.h"
#include "cheques/forms.h"
#include "contacts/forms.h"
#include "core/change_log.h"
#include "core/environment.h"
#include "core/shipped_files.h"
#include "exchange/forms.h"
#include "framework/windows/help_window.h"
#include "maintenance/forms.h"
#include "maintenance/rules/sample_folder.h"
#include "masterdata/forms.h"
#include "platform/os/files.h"
#include "platform/os/machine.h"
#include "reports/adjust/adjust_windows.h"
#include "reports/forms.h"
#include "schema/databases.h"
#include "shell/console.h"
#include "shell/forms.h"
#include "shell/messages.h"
#include "shell/rules/branding.h"
#include "shell/rules/menu_table.h"

namespace revoz {
namespace {

bool systemAdmitted(Workspace& app) {
    const auto version = windowsVersion();
    if (!version || isFile(app.resolve("sysinit.pas")) || !refusesSystem(QString::fromStdString(*version)))
        return true;
    app.say(msg::systemRefused);
    return false;
}

void applyRunSettings(Workspace& app) {
    app.settings._xverno = Settings::programVersion;
    app._xtelidno = app.marks.isOn(mark::callerId) ? app.marks.text(mark::extension) : Text();
    if (app.settings._xsyspath.trimmed().size() <= 11)
        app.settings._xsyspath = Settings::standardSearchPath;
    if (isUnbranded(app)) // a private label always shows its own pictures
        app.marks.put(mark::customPictures, '1');
}

/// Only files that are missing are written, so an office's own layouts and scripts stay.
void layOutInstallation(Workspace& app) {
    layOutShippedFiles(app);
    layOutAdjustScripts(app);
    layOutSampleFolder(app);
}

/// False when the program is to end; the question then comes again at the next start.
bool bringUpToVersion(Workspace& app) {
    if (!app.marks.checksVersion() || app.settings._xoldverno.trimmed() == app.settings._xverno)
        return true;
    if (app.say(msg::confirmVersionUpdate) != Answer::Yes) {
        app.say(msg::confirmAgainLater);
        return false;
    }
    layOutInstallation(app);
    layOutHelp(app, true); // the guide tells of this version
    if (app.open("autondx") == Text("FAILED"))
        return false;
    app.changeSettings([](Settings& settings) { settings._xoldverno = settings._xverno; });
    app.say(msg::versionUpdated, app.settings._xverno);
    return true;
}

/// Trouble with the data is told once, and the start goes on: maintenance and restore must stay within reach.
void checkData(Workspace& app) {
    app.attempt([&] {
        const DataUse use = app.data.enter();
        for (const Database* database : app.data.databases()) {
            for (const Table* table : database->tables)
                app.data.read([&](Reader& db) { return &db.stored(*table); });
        }
    });
}

/// With logins on, the console first asks who is there: it can turn the logins off for everybody.
void openConsole(Workspace& app) {
    if (app.marks.rightsOn()) {
        if (!app.open("getpass"))
            return;
        const MenuPosition parameters = barOf(app.forms.screens(), "setmark").position;
        if (app.isgetright(parameters.pad, parameters.function))
            return void(app.say(msg::notAllowedNotice));
    }
    app.open("qztool");
}

} // namespace

void registerAllForms(FormRegistry& forms) {
    forms.add<Console>({"qztool", opened});
    registerReportForms(forms);
    registerMaintenanceForms(forms);
    registerMasterDataForms(forms);
    registerChequeForms(forms);
    registerBankForms(forms);
    registerExchangeForms(forms);
    registerContactForms(forms);
    registerShellForms(forms);
}

std::unique_ptr<MainWindow> startUp(Workspace& app) {
    const bool firstStart = !isFile(app.resolve(Settings::fileName));
    if (!Init(app, LoadType::Start, [&] { openConsole(app); }) || !systemAdmitted(app))
        return nullptr;
    applyRunSettings(app);
    // From here until the program ends, maintenance at other workstations knows this one is there.
    app.data.attend();
    if (firstStart || fileSystem().list(app.resolve("rpt")).empty())
        layOutInstallation(app);
    createMissingDatabases(app.data);
    if (!bringUpToVersion(app))
        return nullptr;
    checkData(app);
    if (app.marks.isOn(mark::changeLog))
        app.attempt([&] { archiveChangeLog(app); });

    auto window = std::make_unique<MainWindow>(app);
    window->showMaximized();
    if (app.marks.rightsOn() && !app.open("getpass"))
        return nullptr;
    window->beginWork();
    return window;
}

} // namespace revoz
