/*
 * Prepares a context for a run, renews the working date when a form opens, and clears the login at
 * shutdown. A start loads the settings first, because the later steps read and change their marks.
 */
#include "core/environment.h"

#include "core/change_log.h"
#include "core/temporary_files.h"
#include "platform/os/files.h"

namespace revoz {
namespace {

void restoreSettings(Context& context) {
    const Path file = context.resolve(Settings::fileName);
    // Defaults are written only when nothing is there; an entry of another kind goes to `load` and
    // is not overwritten.
    if (fileSystem().kindOf(file) != EntryKind::Missing) {
        context.settings = Settings::load(file);
    } else {
        context.settings = Settings::fresh();
        context.saveSettings(context.settings);
    }
}

bool start(Context& context, bool whole, const std::function<void()>& console) {
    restoreSettings(context);
    context._xsysrunid = temporaryName();
    context._xur.clear();
    context._xnowuser = {};
    context._xtoday = context.clockDate();

    if (const Path marker = context.resolve("sysinit.exe"); isFile(marker)) {
        if (console)
            console();
        // The marker goes only after the console returns, so if the console throws, the next start
        // asks for it again.
        fileSystem().remove(marker);
        return false;
    }
    // This mark is set in memory at each start and not saved here.
    if (isFile(context.resolve("VIPID.KEY")))
        context.marks.put(mark::customPictures, '1');
    for (const char* folder : {"upd", "bak", "jpg", "prg", "rpt"})
        makeFolders(context.resolve(folder));
    chooseTemporaryFolder(context);
    // Work can go on without the log.
    if (whole && context.marks.isOn(mark::changeLog))
        context.attempt([&] { ensureChangeLog(context); });
    return true;
}

} // namespace

bool Init(Context& context, LoadType type, const std::function<void()>& console) {
    switch (type) {
    case LoadType::Start:
    case LoadType::BareStart: return start(context, type == LoadType::Start, console);
    case LoadType::Form: context._xtoday = context.clockDate(); break;
    case LoadType::ShutDown: // the tables closed with the last form
        context._xur.clear();
        context._xnowuser = {};
        break;
    }
    return true;
}

bool refusesSystem(const QString& versionText) {
    // "Windows 6.02" itself passes, and "Windows 6.1" is refused because "1" sorts after "0".
    return versionText.trimmed().toUpper() > "WINDOWS 6.02";
}

} // namespace revoz
