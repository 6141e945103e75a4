/*
 * Copies the installation into a folder numbered after the weekday, 1 for Monday to 7 for Sunday,
 * so that a folder comes round again after a week. weekdayBackup works out the drive and the
 * target, prepareFolders makes the folders, and copyAndTell runs the copy and reports how it went.
 * A FileError from making folders or from copying ends as a message to the operator.
 */
#include "maintenance/weekday_backup.h"

#include "maintenance/messages.h"
#include "maintenance/rules/backup.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"

namespace revoz {
namespace {

constexpr int weekdays = 7;

/// The setting is a drive's letter, or a folder where there are no drives.
Path backupDrive(const Context& context) {
    const QString drive = context.settings._xbkdisk.trimmed();
    return context.resolve(drive.startsWith('/') ? drive : drive + ":");
}

/// ">1>>2>>3--4--5--6--7--OK" after two steps.
QString stepTrail(int done) {
    QString trail = ">";
    for (int step = 1; step <= 7; ++step)
        trail += QString::number(step) + (step <= done ? ">>" : "--");
    return trail + "OK";
}

QString shown(const Path& path) {
    return QString::fromStdString(path.string());
}

// Asks the operator only while the program's folder does not exist yet, and then makes all seven
// day folders at once. The installation's own subfolders are made in the target on each run.
bool prepareFolders(Context& context, const Path& programFolder, const Path& target) {
    const bool isFirst = !isFolder(programFolder);
    if (isFirst && context.say(msg::makeBackupFolder, shown(programFolder)) != Answer::Yes)
        return false;
    try {
        for (int day = 1; isFirst && day <= weekdays; ++day)
            makeFolders(programFolder / std::to_string(day));
        for (const char* name : installationFolders)
            makeFolders(resolvePath(target, name));
        return true;
    } catch (const FileError&) {
        context.say(msg::backupFolderFailed);
        return false;
    }
}

void copyAndTell(Context& context, const Path& programFolder, const Path& target) {
    try {
        // Declared inside the try block, so the progress display is gone before either message
        // appears.
        const Progress progress(context.dialogs);
        backUpInstallation(context, target,
                           [&](int step) { progress.show(context.pick(words::backupStep) + stepTrail(step)); });
    } catch (const FileError&) {
        context.say(msg::backupFailed, shown(programFolder));
        return;
    }
    context.say(msg::backedUp);
}

} // namespace

bool weekdayBackup(Context& context) {
    context.say(msg::backingUpWait);
    // A reference, so the trimmed name without its closing backslash also stays in the settings.
    QString& name = context.settings._xbkdir;
    name = name.trimmed();
    if (name.endsWith('\\'))
        name.chop(1);

    const Path drive = backupDrive(context);
    if (!isFolder(drive)) {
        context.say(msg::backupDriveMissing);
        return false;
    }
    // Drops the first two characters: "C:\APP" gives "\APP", which can then hang below the backup
    // drive.
    const QString program = context.settings._xprogram.mid(2).trimmed();
    const Path programFolder = resolvePath(drive, QString("./%1/%2").arg(name, program).toStdString());
    const Path target = (name.isEmpty() ? drive : programFolder) / std::to_string(context.clock().date().dayOfWeek());
    if (!prepareFolders(context, programFolder, target))
        return false;
    copyAndTell(context, programFolder, target);
    return true;
}

} // namespace revoz
