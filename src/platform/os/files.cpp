#include "platform/os/files.h"

#include "platform/os/waiting.h"

#include <algorithm>
#include <optional>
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

namespace {

void copyInto(const Path& from, const Path& to, OpenMode mode) {
    const auto source = fileSystem().open(from, OpenMode::Read);
    const auto target = fileSystem().open(to, mode);
    std::string buffer(1 << 20, '\0');
    std::uint64_t offset = 0;
    while (const std::size_t count = source->read(offset, buffer)) {
        target->write(offset, {buffer.data(), count});
        offset += count;
        keepPainting();
    }
    target->sync();
}

/// Why a copy may not take the name's place; nothing when the name is free or a plain file of one name.
std::optional<std::string> whyNotReplaceable(const Path& path) {
    std::error_code failed;
    const auto status = std::filesystem::symlink_status(path, failed);
    if (status.type() == std::filesystem::file_type::not_found)
        return std::nullopt;
    if (failed)
        return "檔案無法存取:" + failed.message();
    if (std::filesystem::is_symlink(status))
        return std::string("已有同名的連結");
    if (std::filesystem::is_directory(status))
        return std::string("已有同名的目錄");
    if (!std::filesystem::is_regular_file(status))
        return std::string("已有同名的特殊檔案");
    if (std::filesystem::hard_link_count(path, failed) != 1 || failed)
        return std::string("已有同名且另有連結的檔案");
    return std::nullopt;
}

} // namespace

void copyFile(const Path& from, const Path& to) {
    copyInto(from, to, OpenMode::Replace);
}

void copyToNewFile(const Path& from, const Path& to) {
    copyInto(from, to, OpenMode::New);
}

void copyToOwnName(const Path& from, const Path& to) {
    if (const auto problem = whyNotReplaceable(to))
        throw FileError(to, *problem);
    // The copy would take the original's name, and the original, still open, would lose it.
    if (std::error_code unlike; std::filesystem::equivalent(from, to, unlike))
        throw FileError(to, "與原檔為同一個檔案");
    const Path folder = to.has_parent_path() ? to.parent_path() : Path(".");
    const Path aside = folder / ("~" + std::to_string(randomId()) + to.extension().string());
    try {
        copyToNewFile(from, aside);
        // Asked again just before the rename, which replaces the name itself and never follows it.
        if (const auto problem = whyNotReplaceable(to))
            throw FileError(to, *problem);
        fileSystem().rename(aside, to);
    } catch (const FileError& error) {
        std::error_code ignored;
        std::filesystem::remove(aside, ignored);
        if (error.path() == aside)
            throw FileError(to, error.cause());
        throw;
    }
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
