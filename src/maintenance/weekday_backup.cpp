#include "maintenance/weekday_backup.h"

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

bool prepareFolders(Context& context, const Path& programFolder, const Path& target) {
    const bool isFirst = !isFolder(programFolder);
    const QString question =
        context.pick("Y備份目錄不存,產生備份目錄", "YBackup directory not exist, generate backup directory");
    if (isFirst && context.msgbox(question + shown(programFolder)) != Answer::Yes)
        return false;
    try {
        for (int day = 1; isFirst && day <= weekdays; ++day)
            makeFolders(programFolder / std::to_string(day));
        for (const char* name : installationFolders)
            makeFolders(resolvePath(target, name));
        return true;
    } catch (const FileError&) {
        context.msgbox(context.pick("W備份目錄無法產生,請確認權限或磁碟空間是否足夠",
                                    "WBackup directory can not generate,please check authority or disk space is "
                                    "sufficient"));
        return false;
    }
}

void copyAndTell(Context& context, const Path& programFolder, const Path& target) {
    try {
        const Progress progress(context.dialogs);
        backUpInstallation(context, target, [&](int step) {
            progress.show(context.pick("資料整理中", "Data compilation") + stepTrail(step));
        });
    } catch (const FileError&) {
        context.msgbox("S " + shown(programFolder) +
                       context.pick("資料被暫用或是檔案不存在，請確定其他人都退出系統或檢查目錄",
                                    "Data temporary file not exist, make sure that other people have to exit the "
                                    "system or check the directory"));
        return;
    }
    context.msgbox(
        context.pick("S備份完成,請離開系統,重新進入!", "SBackup is complete,please leave the system,re-enter!"));
}

} // namespace

bool weekdayBackup(Context& context) {
    context.msgbox("C" + context.pick("備份執行中請稍候......", "Please wait while the backup execution......"));
    QString& name = context.settings._xbkdir;
    name = name.trimmed();
    if (name.endsWith('\\'))
        name.chop(1);

    const Path drive = backupDrive(context);
    if (!isFolder(drive)) {
        context.msgbox(context.pick("S 設定備份磁碟不存在,請檢查設定",
                                    "S Setting the backup disk does not exist, check the settings"));
        return false;
    }
    const QString program = context.settings._xprogram.mid(2).trimmed();
    const Path programFolder = resolvePath(drive, QString("./%1/%2").arg(name, program).toStdString());
    const Path target = (name.isEmpty() ? drive : programFolder) / std::to_string(context.clock().date().dayOfWeek());
    if (!prepareFolders(context, programFolder, target))
        return false;
    copyAndTell(context, programFolder, target);
    return true;
}

} // namespace revoz
