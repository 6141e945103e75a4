#include "platform/os/files.h"

#include "platform/os/waiting.h"

#include <algorithm>
#include <random>

namespace revoz {

bool isFile(const Path& path) {
    return fileSystem().kindOf(path) == EntryKind::File;
}

bool isFolder(const Path& path) {
    return fileSystem().kindOf(path) == EntryKind::Folder;
}

bool isListed(const Path& path) {
    const Path folder = path.has_parent_path() ? path.parent_path() : Path(".");
    if (!fileSystem().onShare(folder))
        return isFile(path);
    try {
        const std::vector<std::string> names = fileSystem().list(folder);
        return std::ranges::binary_search(names, path.filename().string());
    } catch (const FileMissing&) {
        return false; // as on a local disk, a name in a folder that is gone is not there
    }
}

std::string readFile(const Path& path) {
    const auto file = fileSystem().open(path, OpenMode::Read);
    std::string bytes(file->size(), '\0');
    bytes.resize(file->read(0, bytes));
    return bytes;
}

void replaceFile(const Path& path, std::string_view bytes) {
    replaceFileBy(path, [&](const Path& aside) { fileSystem().open(aside, OpenMode::Replace)->write(0, bytes); });
}

void replaceFileBy(const Path& path, const std::function<void(const Path&)>& write) {
    const Path folder = path.has_parent_path() ? path.parent_path() : Path(".");
    const Path aside = folder / ("~" + std::to_string(randomId()) + path.extension().string());
    try {
        write(aside);
        fileSystem().open(aside, OpenMode::Write)->sync();
        fileSystem().rename(aside, path);
    } catch (const std::exception& error) {
        std::error_code ignored;
        std::filesystem::remove(aside, ignored);
        // The user knows the file by its own name, not by that of the copy.
        const auto* onFile = dynamic_cast<const FileError*>(&error);
        if (onFile && onFile->path() == aside)
            throw FileError(path, onFile->cause());
        throw;
    }
    try {
        fileSystem().syncFolder(folder);
    } catch (const FileError&) {
        // The new file is in place and in use; calling that a failure would be untrue.
    }
}

void copyFile(const Path& from, const Path& to) {
    const auto source = fileSystem().open(from, OpenMode::Read);
    const auto target = fileSystem().open(to, OpenMode::Replace);
    std::string buffer(1 << 20, '\0');
    std::uint64_t offset = 0;
    while (const std::size_t count = source->read(offset, buffer)) {
        target->write(offset, {buffer.data(), count});
        offset += count;
        keepPainting();
    }
    target->sync();
}

void readExactly(File& file, std::uint64_t offset, std::span<char> into) {
    if (file.read(offset, into) != into.size())
        throw FileDamaged(file.path(), "檔案不完整");
}

void makeFolders(const Path& path) {
    if (path.empty() || isFolder(path))
        return;
    makeFolders(path.parent_path());
    fileSystem().makeFolder(path);
}

void removeTree(const Path& path) {
    if (isFolder(path) && !std::filesystem::is_symlink(path)) {
        std::vector<std::string> names;
        try {
            names = fileSystem().list(path);
        } catch (const FileMissing&) {
            // A share's client can still know a folder that another workstation has since removed; asking the server
            // for it puts that right.
        }
        for (const std::string& name : names)
            removeTree(path / name);
    }
    fileSystem().remove(path);
}

std::uint64_t randomId() {
    std::random_device source;
    return std::uint64_t(source()) << 32 | source() | 1;
}

} // namespace revoz
