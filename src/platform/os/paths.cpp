/*
 * Turns written paths into real ones by walking them name by name from a starting folder and
 * matching each name against the disk. `SearchPath` makes that walk twice for each of its folders,
 * first to the folder and then to the wanted name, and takes the first result that is a file.
 */
#include "platform/os/paths.h"

#include "platform/os/files.h"

#include <algorithm>
#include <cstdlib>

namespace revoz {
namespace {

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> parts;
    while (!text.empty()) {
        // Without a further separator the search gives npos, which min cuts to the rest of the
        // text. Empty parts are dropped: "a;;b" gives "a" and "b".
        const std::size_t end = std::min(text.find_first_of(separators), text.size());
        if (end > 0)
            parts.emplace_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return parts;
}

std::string_view trimmed(std::string_view text) {
    // In a text of blanks both searches give npos: the first empties the text, and npos + 1 wraps
    // to 0.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::string shiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& c : result) {
        if (c >= from && c < from + 26)
            c = char(c - from + to);
    }
    return result;
}

Path entryOf(const Path& folder, const std::string& name) {
    // An exact match wins; the folder is listed only when there is none.
    if (fileSystem().kindOf(folder / name) == EntryKind::Missing && isFolder(folder)) {
        for (const std::string& existing : fileSystem().list(folder)) {
            if (equalNoCase(existing, name))
                return folder / existing;
        }
    }
    return folder / name;
}

} // namespace

std::string upperCase(std::string_view ascii) {
    return shiftLetters(ascii, 'a', 'A');
}

std::string lowerCase(std::string_view ascii) {
    return shiftLetters(ascii, 'A', 'a');
}

bool equalNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && lowerCase(a) == lowerCase(b);
}

Path resolvePath(const Path& base, std::string_view written) {
    written = trimmed(written);
    Path path = base;
    if (written.size() >= 2 && written[1] == ':') {
        const std::string drive = upperCase(written.substr(0, 2));
        // /dev/null is no folder, so nothing is ever found below it.
        path = drive == "C:" ? homeFolder() : Path("/dev/null") / drive;
        written.remove_prefix(2);
    } else if (written.starts_with('/') || written.starts_with('\\')) {
        path = "/";
    }
    for (const std::string& name : split(written, "\\/")) {
        if (name == "..")
            path = path.parent_path();
        else if (name != ".")
            path = entryOf(path, name);
    }
    return path;
}

bool samePlace(const Path& a, const Path& b) {
    std::error_code missing;
    // Paths that do not exist are compared as spelled; the added slash makes "/a" and "/a/" equal.
    return std::filesystem::equivalent(a, b, missing) || (a / "").lexically_normal() == (b / "").lexically_normal();
}

Path homeFolder() {
    const char* home = std::getenv("HOME");
    return home && *home ? home : "/";
}

SearchPath::SearchPath(Path workingFolder, std::string_view folders)
    : workingFolder_(std::move(workingFolder)), folders_(split(folders, ";,")) {
    // `resolvePath` skips ".", so this entry is the working folder itself.
    folders_.insert(folders_.begin(), ".");
}

std::optional<Path> SearchPath::find(std::string_view written) const {
    for (const std::string& folder : folders_) {
        const Path candidate = resolvePath(resolvePath(workingFolder_, folder), written);
        if (isFile(candidate))
            return candidate;
    }
    return std::nullopt;
}

} // namespace revoz
