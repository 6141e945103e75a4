/*
 * Builds new files in a subfolder of the data folder and swaps them in by a list that can be
 * carried out again after an interruption. The constructor empties the subfolder, and table(),
 * container() and copy() fill it. writeList() then turns its contents and the noted removals into
 * the list, and renaming that list into the data folder settles the replacement. carryOutList()
 * does what the list says and deletes it last, while abandon() just drops the subfolder.
 */
#include "platform/tables/staging.h"

#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/tables/container.h"
#include "platform/tables/data_lock.h"

#include <sstream>

namespace revoz {
namespace {

constexpr const char* stageName = "STAGE.TMP";
constexpr const char* listName = "SWAP.LST";
// An entry is one of these letters, the file name and a zero byte, so moving SALES.DBF is stored
// as "MSALES.DBF" and a zero.
constexpr char removal = 'D', move = 'M';

} // namespace

Staging::Staging(const Path& dataFolder) : dataFolder_(dataFolder), folder_(dataFolder / stageName) {
    removeTree(folder_);
    fileSystem().makeFolder(folder_);
}

bool Staging::isWorkFile(std::string_view name) {
    return equalNoCase(name, stageName) || equalNoCase(name, listName) || equalNoCase(name, DataLock::fileName);
}

TableWriter Staging::table(const Table& table) {
    remove(upperCase(table.name()) + ".CDX"); // another program's index would no longer fit the rows
    return {folder_ / table.fileName(), table.shape(), randomId()};
}

void Staging::container(const Database& database) {
    Container::create(folder_ / database.fileName());
}

void Staging::copy(const Path& source, const std::string& name) {
    const std::string staged = name.empty() ? source.filename().string() : name;
    if (!isWorkFile(staged))
        copyFile(source, folder_ / staged);
}

void Staging::writeList() {
    const std::vector<std::string> staged = fileSystem().list(folder_);
    std::vector<std::string> unwanted = removals_;
    for (const std::string& name : staged) {
        unwanted.push_back(name); // in another letter case
        unwanted.push_back(name + "-journal");
    }
    std::string list;
    for (const std::string& name : fileSystem().list(dataFolder_)) {
        const auto means = [&](const std::string& other) { return equalNoCase(name, other); };
        // The name is listed as the folder spells it. A staged file of exactly the same spelling
        // needs no removal, since its move takes that place.
        if (std::ranges::any_of(unwanted, means) && !std::ranges::count(staged, name) && !isWorkFile(name))
            list += removal + name + '\0';
    }
    for (const std::string& name : staged)
        list += move + name + '\0';

    // The list gets its final name only after its bytes, the staged names and the data folder are
    // synced. Renamed earlier, it could survive a power cut while files it names do not.
    const Path aside = folder_ / listName;
    const auto file = fileSystem().open(aside, OpenMode::Replace);
    file->write(0, list);
    file->sync();
    fileSystem().syncFolder(folder_);
    fileSystem().syncFolder(dataFolder_);
    fileSystem().rename(aside, dataFolder_ / listName);
}

void Staging::abandon() noexcept {
    try {
        removeTree(folder_);
    } catch (const FileError&) {
        // The next staging clears it away.
    }
}

bool Staging::hasList(const Path& dataFolder) {
    return isListed(dataFolder / listName);
}

void Staging::carryOutList(const Path& dataFolder) {
    const Path stage = dataFolder / stageName, listPath = dataFolder / listName;
    // writeList() ends with a rename that is not synced yet. The list must be on the disk before
    // the first old file is touched.
    fileSystem().syncFolder(dataFolder);
    std::istringstream list(readFile(listPath));
    for (std::string line; std::getline(list, line, '\0');) {
        const std::string name = line.empty() ? "" : line.substr(1);
        // Only a plain name inside the folder is accepted. The name ".." needs its own test
        // because it equals its own filename().
        if (name.empty() || name == ".." || Path(name).filename() != name || (line[0] != removal && line[0] != move))
            throw FileDamaged(listPath);
        // A staged name that is no longer there was moved by an earlier run that got cut short, so
        // it is passed over.
        if (line[0] == removal)
            fileSystem().remove(dataFolder / name);
        else if (isListed(stage / name))
            fileSystem().rename(stage / name, dataFolder / name);
    }
    if (isFolder(stage))
        fileSystem().syncFolder(stage);
    // The moves must be on the disk before the list goes, or a crash could leave old and new files
    // mixed with nothing to finish from.
    fileSystem().syncFolder(dataFolder);
    fileSystem().remove(listPath);
    fileSystem().syncFolder(dataFolder);
    removeTree(stage);
}

} // namespace revoz
