/*
 * Builds paths for temporary work around a random base name: files of one job share the base and
 * differ in extension, so a folder listing finds them together. chooseTemporaryFolder sets
 * context.temporaryFolder, which tempfile reads, so it has to run first.
 */
#include "core/temporary_files.h"

#include "platform/os/files.h"

#include <QDir>

namespace revoz {
namespace {

// The dot after the base keeps out longer names that merely begin with it.
std::vector<Path> filesOf(const Path& base) {
    std::vector<Path> files;
    for (const std::string& name : fileSystem().list(base.parent_path())) {
        if (name.starts_with(base.filename().string() + '.'))
            files.push_back(base.parent_path() / name);
    }
    return files;
}

bool usable(const Path& folder) try {
    if (folder == folder.root_path())
        return false;
    makeFolders(folder);
    const Path probe = folder / temporaryName().toStdString();
    // Creating and removing a randomly named file shows that the folder can be written to; a
    // FileError in either step means no.
    fileSystem().open(probe, OpenMode::Private);
    fileSystem().remove(probe);
    return true;
} catch (const FileError&) {
    return false;
}

} // namespace

QString temporaryName() {
    // Short values are filled with zeros on the left: 5K becomes _00000005K.
    return '_' + QString::number(randomId() >> 1, 36).toUpper().rightJustified(9, '0').right(9);
}

Path tempfile(const Context& context) {
    for (;;) {
        Path base = context.temporaryFolder / temporaryName().toStdString();
        if (filesOf(base).empty())
            return base;
    }
}

void erasetemp(const Path& base) {
    for (const Path& file : filesOf(base))
        fileSystem().remove(file);
}

void chooseTemporaryFolder(Context& context) {
    const QString written = context.settings._xtemppath.trimmed();
    context.temporaryFolder = context.resolve(written);
    if (!written.isEmpty() && usable(context.temporaryFolder))
        return;
    context.temporaryFolder = QDir::tempPath().toStdString();
    context.say(msg::tempFolderUnusable, written);
}

} // namespace revoz
