/*
 * Copies a data folder to a backup and back, and backs up the whole installation. Each copy
 * gathers a map from file name to source path, adjusts it for the settings file, and hands it to
 * `replaceAllFiles`, which removes what the target holds and stages the new files before the swap.
 * The source is held still meanwhile where it can be locked. The live data goes through the
 * workspace's own `DataFolder`, other folders through a short-lived `OtherFolder`. A restore first
 * reads the whole backup, so a bad one is refused before the data is touched.
 */
#include "maintenance/rules/backup.h"

#include "maintenance/rules/folders.h"
#include "maintenance/rules/packing.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/tables/container.h"
#include "platform/tables/free_table.h"
#include "schema/databases.h"

namespace revoz {
namespace {

bool isLiveData(const Context& context, const Path& folder) {
    return samePlace(folder, context.data.path());
}

void readStill(Context& context, const Path& folder, const std::function<void()>& read) {
    if (isLiveData(context, folder))
        context.data.holdStill(read);
    else
        readOtherFolder(folder, read);
}

// Compares without regard to case, as the file may be spelled differently in a backup.
void leaveOutSettings(Files& files) {
    std::erase_if(files, [](const auto& file) { return equalNoCase(file.first, Settings::fileName); });
}

// Puts the working folder's settings in the map under `name`, in place of a settings file from the
// copied folder. If the working folder has none, the map stays as it was.
void addSettings(const Context& context, Files& files, const std::string& name) {
    if (const Path settings = context.resolve(Settings::fileName); isFile(settings)) {
        leaveOutSettings(files);
        files[name] = settings;
    }
}

// Refuses a backup that lacks a maintained database or table, or has one that cannot be read.
// Missing or damaged files are turned into a plain `Error`, because the form reports a `FileError`
// as a copy that failed.
void requireRestorable(const Context& context, const Path& source) {
    if (!holdsTables(source))
        throw Error("資料存放目錄內沒有本系統的資料,無法還原");
    const auto refusal = [](const Path& file) {
        return Error("備份的檔案(" + file.filename().string() +
                     ")不存在、損毀或格式不符,無法還原\n請改用「系統資料索引」的「結構更新」轉入資料");
    };
    const auto requireReadable = [&](const Database* database) {
        // Reading the rows, not just finding the file, is what brings damage to light.
        for (const Table* table : database->tables)
            FreeTable(resolvePath(source, table->fileName())).rows();
    };
    try {
        for (const Database* database : databasesOf(context.data, maintainedTables())) {
            if (const Path file = resolvePath(source, database->fileName()); !Container::recognises(file))
                throw refusal(file);
            requireReadable(database);
        }
        // A backup made before the messages and to-do items were kept has no CR; the one in the data then stays.
        for (const Database* database : databasesOf(context.data, carriedTables())) {
            const Path file = resolvePath(source, database->fileName());
            if (!isFile(file))
                continue;
            if (!Container::recognises(file))
                throw refusal(file);
            requireReadable(database);
        }
        if (const Path settings = resolvePath(source, Settings::fileName); isFile(settings))
            Settings::load(settings);
    } catch (const FileMissing& error) {
        throw refusal(error.path());
    } catch (const FileDamaged& error) {
        throw refusal(error.path());
    }
}

/// The data's own files of a database that the source lacks, so that restoring an older backup keeps them.
void keepMissingDatabases(Context& context, const Path& source, Files& files) {
    // The target loses each file that is not in the map, so files to be kept must be listed with
    // their own paths.
    for (const Database* database : databasesOf(context.data, carriedTables())) {
        if (isFile(resolvePath(source, database->fileName())))
            continue;
        const auto ofDatabase = [&](const std::string& name) {
            // Cutting at the first dot lets one stem cover all files of a database or table:
            // "A.DBF" and "A.FPT" both give "A".
            const std::string stem = name.substr(0, name.find('.'));
            return equalNoCase(stem, database->name) || std::ranges::any_of(database->tables, [&](const Table* table) {
                       return equalNoCase(stem, table->name());
                   });
        };
        for (const auto& [name, path] : filesIn(context.data.path())) {
            if (ofDatabase(name))
                files[name] = path;
        }
    }
}

void restoreFiles(Context& context, const FolderPair& folders) {
    Files files = filesIn(folders.source);
    // `restore` puts the settings in the working folder, so they must not land among the data too.
    leaveOutSettings(files);
    if (isLiveData(context, folders.target))
        keepMissingDatabases(context, folders.source, files);
    if (isLiveData(context, folders.target))
        replaceAllFiles(context.data, files);
    else
        replaceAllFiles(OtherFolder(folders.target).data(), files);
}

struct FolderCopy {
    Path target;
    Files files;
};

/// Each folder's swap waits until those behind it are through, so none is swapped before all are copied.
void replaceTogether(std::span<const FolderCopy> copies, const std::function<void()>& step) {
    // Ends the recursion, and so lets the innermost folder swap first.
    if (copies.empty())
        return;
    step();
    // With folders A, B and C, the files are staged in that order; then C is swapped, then B, then
    // A. If staging C fails, no swap has begun. `step` runs once before and once after each
    // folder.
    replaceAllFiles(OtherFolder(copies[0].target).data(), copies[0].files,
                    [&] { replaceTogether(copies.subspan(1), step); });
    step();
}

} // namespace

bool othersInData(Context& context, const Path& folder) {
    return isLiveData(context, folder) ? context.data.anyoneInside() : OtherFolder(folder).data().anyoneInside();
}

void checkRestoreFolders(const Context& context, const FolderPair& folders) {
    if (samePlace(folders.source, folders.target))
        throw Error("來源與目的不可為同一目錄");
    // A copy removes the other files directly in its target, which here would be those of the
    // system itself.
    if (samePlace(folders.target, context.folder))
        throw Error("目的目錄不可為系統所在的目錄");
}

void checkBackupFolders(const Context& context, const FolderPair& folders) {
    checkRestoreFolders(context, folders);
    if (isLiveData(context, folders.target))
        throw Error("資料存放目錄不可為使用中的資料目錄");
}

// A table's name counts only with the extensions of its own files: for a table A, "A.DBF" is ours
// but "A.TXT" is listed.
std::vector<std::string> othersThatWouldGo(const Path& folder) {
    const auto isOurs = [](const std::string& name) {
        const std::string stem = upperCase(Path(name).stem().string()),
                          kind = upperCase(Path(name).extension().string());
        const auto isTable = [&](const Table* table) {
            return stem == upperCase(table->name()) && (kind == ".DBF" || kind == ".FPT" || kind == ".CDX");
        };
        return equalNoCase(name, Settings::fileName) || std::ranges::any_of(allDatabases(), [&](const Database* db) {
                   return equalNoCase(name, db->fileName()) || equalNoCase(name, db->fileName() + "-journal") ||
                          std::ranges::any_of(db->tables, isTable);
               });
    };
    std::vector<std::string> others;
    for (const auto& [name, path] : filesIn(folder)) {
        if (!isOurs(name))
            others.push_back(name);
    }
    return others;
}

void backUp(Context& context, const FolderPair& folders) {
    checkBackupFolders(context, folders);
    readStill(context, folders.source, [&] {
        // Keeps a mistaken source from wiping out a good backup. If neither folder holds tables,
        // the copy goes ahead.
        if (!holdsTables(folders.source) && holdsTables(folders.target))
            throw Error("資料庫來源目錄內沒有本系統的資料,原有的備份未變更");
        Files files = filesIn(folders.source);
        addSettings(context, files, Settings::fileName);
        replaceAllFiles(OtherFolder(folders.target).data(), files);
    });
}

void restore(Context& context, const FolderPair& folders) {
    checkRestoreFolders(context, folders);
    // Checking and copying share one hold, so what was checked is what gets copied.
    readStill(context, folders.source, [&] {
        requireRestorable(context, folders.source);
        const Path settings = resolvePath(folders.source, Settings::fileName);
        // A backup without settings restores the data alone and leaves the present settings in
        // place.
        if (!isFile(settings))
            return restoreFiles(context, folders);
        // The settings are copied before the data is swapped, and take their place after it. No workstation saves
        // its settings meanwhile.
        const SettingsLock lock(context.resolve(Settings::fileName));
        replaceFileBy(context.resolve(Settings::fileName), [&](const Path& aside) {
            copyFile(settings, aside);
            restoreFiles(context, folders);
        });
    });
}

void backUpInstallation(Context& context, const Path& target, const std::function<void(int)>& step) {
    context.data.holdStill([&] {
        std::vector<FolderCopy> copies;
        for (const char* name : installationFolders)
            copies.push_back({resolvePath(target, name), filesIn(context.resolve(name))});
        // The fourth copy is the target folder itself. Its map starts empty and gets only the
        // settings, so other files directly in the target go.
        addSettings(context, copies.emplace_back(FolderCopy{target}).files, upperCase(Settings::fileName));
        int steps = 0;
        // Four copies make eight calls: 0 to 3 as each folder's staging begins, 4 to 7 as each
        // swap is done.
        replaceTogether(copies, [&] { step(steps++); });
    });
}

} // namespace revoz
