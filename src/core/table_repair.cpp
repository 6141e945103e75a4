#include "core/table_repair.h"

#include "platform/os/files.h"

#include <cerrno>

namespace revoz {
namespace {

constexpr std::string_view knownTypes = "\x02\x03\x30\x31\x32\x43\x63\x83\x8B\xCB\xF5\xFB";
constexpr std::uint64_t shortestTable = 64;

bool isKnownType(char type) {
    return knownTypes.find(type) != std::string_view::npos;
}

std::uint32_t little(std::string_view bytes) {
    std::uint32_t number = 0;
    for (std::size_t i = bytes.size(); i-- > 0;)
        number = number << 8 | std::uint8_t(bytes[i]);
    return number;
}

std::string littleBytes(std::uint32_t number) {
    std::string bytes(4, '\0');
    for (char& byte : bytes) {
        byte = char(number & 0xFF);
        number >>= 8;
    }
    return bytes;
}

/// Whether the file is one of the open data folder's, whose tables only the engine may write. The file's identity is
/// compared, so that no other name reaches them: not through a link of either kind, nor `.` and `..`.
bool inDataFolder(const Context& context, const Path& file) {
    std::error_code failed;
    for (std::filesystem::recursive_directory_iterator entry(context.data.path(), failed), end; !failed && entry != end;
         entry.increment(failed)) {
        std::error_code unlike;
        if (std::filesystem::equivalent(entry->path(), file, unlike))
            return true;
    }
    // A folder that cannot be listed whole may hold the file.
    return bool(failed);
}

int systemCode(const FileError& error) {
    if (dynamic_cast<const FileMissing*>(&error))
        return ENOENT;
    if (dynamic_cast<const FileInUse*>(&error))
        return EBUSY;
    return EACCES;
}

/// Opens a file for mending, or gives the negated system code why not.
std::variant<std::unique_ptr<File>, int> openForRepair(const Context& context, const Path& path) {
    if (inDataFolder(context, path))
        return -EBUSY;
    try {
        return fileSystem().open(path, OpenMode::Write);
    } catch (const FileError& error) {
        return -systemCode(error);
    }
}

std::string readUpTo(File& file, std::uint64_t offset, std::size_t length) {
    std::string bytes(length, '\0');
    bytes.resize(file.read(offset, bytes));
    bytes.resize(length, '\0');
    return bytes;
}

/// How many records the file holds whole, by a header that `tableProblem` found sound.
std::uint32_t recordsHeld(std::string_view header, std::uint64_t size) {
    const std::uint32_t start = little(header.substr(8, 2));
    return size <= start ? 0 : std::uint32_t((size - start) / little(header.substr(10, 2)));
}

/// Why the file's header does not describe a table, the type byte aside; nothing when it does. Its header length
/// lies within the file and past the fields, which end with their mark, and its record length is theirs and the
/// deletion flag's.
std::optional<int> tableProblem(File& file, std::string_view header, std::uint64_t size) {
    if (size <= shortestTable)
        return repair::tooShort;
    const std::uint32_t start = little(header.substr(8, 2)), length = little(header.substr(10, 2));
    if (start > size || start <= shortestTable || length == 0)
        return repair::badHeader;
    const std::string fields = readUpTo(file, 32, start - 32);
    std::uint32_t filled = 1;
    for (std::size_t at = 0; at + 1 <= fields.size(); at += 32) {
        if (fields[at] == '\x0D')
            return at > 0 && filled == length ? std::nullopt : std::optional(repair::badHeader);
        if (at + 32 > fields.size())
            break;
        // A text field of more than 255 bytes keeps its high byte where other fields keep their decimals.
        const std::string_view field = std::string_view(fields).substr(at, 32);
        filled += std::uint8_t(field[16]) + (field[11] == 'C' ? std::uint8_t(field[17]) * 256u : 0u);
    }
    return repair::badHeader;
}

/// Why the file is no memo file; nothing when it is one. Its header is whole, with zeros in its reserved bytes and
/// not a table's header, and the entry in its first block, when there is one, is of a known type.
std::optional<int> memoProblem(File& file, std::uint64_t size) {
    constexpr std::uint64_t memoHeader = 512;
    if (size < memoHeader)
        return repair::tooShort;
    const std::string header = readUpTo(file, 0, 32);
    const bool aTable = !tableProblem(file, header, size);
    if (header[4] != 0 || header[5] != 0 || aTable)
        return repair::badHeader;
    const std::uint64_t block = std::max<std::uint64_t>(UnMSBLSB(header.substr(6, 2)), 1);
    const std::uint64_t first = (memoHeader + block - 1) / block * block;
    if (size <= first)
        return std::nullopt;
    // Its length may run past the end of a file that was cut short, which is what the repair is for.
    if (UnMSBLSB(readUpTo(file, first, 4)) > 2)
        return repair::badHeader;
    return std::nullopt;
}

} // namespace

std::string Dec2Word(unsigned number) {
    return {char(number & 0xFF), char(number >> 8 & 0xFF)};
}

unsigned Word2Dec(std::string_view bytes) {
    return little(bytes.substr(0, 2));
}

std::uint64_t UnMSBLSB(std::string_view bytes) {
    std::uint64_t number = 0;
    for (const char byte : bytes)
        number = number << 8 | std::uint8_t(byte);
    return number;
}

std::string ToMSBLSB(std::uint64_t number, int count) {
    std::string bytes(std::size_t(std::max(count, 1)), '\0');
    for (std::size_t i = bytes.size(); i-- > 0; number >>= 8)
        bytes[i] = char(number & 0xFF);
    return bytes;
}

int UFIXDBF(const Context& context, const QString& name) {
    auto opened = openForRepair(context, context.resolve(name));
    if (const int* code = std::get_if<int>(&opened))
        return *code;
    File& file = *std::get<std::unique_ptr<File>>(opened);
    const std::uint64_t size = file.size();
    if (size <= shortestTable)
        return repair::tooShort;
    const std::string header = readUpTo(file, 0, 32);
    if (!isKnownType(header[0]))
        return repair::unknownType;
    if (const auto problem = tableProblem(file, header, size))
        return *problem;
    const std::uint32_t held = recordsHeld(header, size);
    if (little(header.substr(4, 4)) == held)
        return 0;
    file.write(4, littleBytes(held));
    file.sync();
    return std::uint8_t(header[0]);
}

int UFIXFPT(const Context& context, const QString& name) {
    auto opened = openForRepair(context, context.resolve(name));
    if (const int* code = std::get_if<int>(&opened))
        return *code;
    File& file = *std::get<std::unique_ptr<File>>(opened);
    if (const auto problem = memoProblem(file, file.size()))
        return *problem;
    const std::string header = readUpTo(file, 0, 8);
    const std::uint64_t block = std::max<std::uint64_t>(UnMSBLSB(header.substr(6, 2)), 1);
    // A partly filled last block counts as taken, so that the next memo starts after it.
    const std::uint64_t next = (file.size() + block - 1) / block;
    file.write(0, ToMSBLSB(next, 4) + std::string(2, '\0') + header.substr(6, 2));
    file.sync();
    return 0;
}

int FixTable(Context& context, QString name, int backup, int display) {
    const bool telling = display == 1;
    if (name.trimmed().isEmpty()) {
        const FileQuestion question{
            FileQuestion::Kind::Open,       context.pick(words::chooseTable), context.folder, "*",
            context.pick(words::tableName), context.pick(words::selectTable)};
        if (const auto chosen = context.dialogs.chooseFile(question))
            name = QString::fromStdString(chosen->string());
    }
    if (name.trimmed().isEmpty())
        return -1;
    const Path path = context.resolve(name.trimmed());
    auto opened = openForRepair(context, path);
    if (std::holds_alternative<int>(opened)) {
        if (telling)
            context.say(msg::tableOpenError);
        return -2;
    }
    File& file = *std::get<std::unique_ptr<File>>(opened);
    const std::uint64_t size = file.size();
    std::string header = readUpTo(file, 0, 32);
    if (const auto problem = tableProblem(file, header, size)) {
        if (telling)
            context.say(msg::notATable, name.trimmed());
        return *problem;
    }
    if (backup == 1) {
        Path copy = path;
        copy.replace_filename(QString::fromStdString(path.filename().string()).chopped(4).toStdString() + ".FIX");
        try {
            copyToOwnName(path, copy);
        } catch (const FileError& error) {
            // The user asked for the copy before any change: without it, nothing changes.
            if (telling)
                context.say(msg::repairCopyFailed, QString::fromStdString(copy.string()),
                            QString::fromUtf8(error.what()));
            return repair::noCopy;
        }
    }
    if (telling)
        context.say(msg::repairStart);
    int repairs = 0;
    if (!isKnownType(header[0])) {
        file.write(0, "\x30");
        ++repairs;
    }
    if (const std::uint32_t held = recordsHeld(header, size); little(header.substr(4, 4)) != held) {
        if (telling)
            context.say(msg::recordCountRepaired);
        file.write(4, littleBytes(held));
        ++repairs;
    } else if (telling) {
        context.say(msg::recordCountRight);
    }
    file.sync();
    if (telling) {
        if (repairs == 0)
            context.say(msg::nothingRepaired);
        else
            context.say(msg::repaired, QString::number(repairs).rightJustified(5));
    }
    return repairs;
}

void errHandler(Context& context, int number, const QString& message, const QString& code, const QString& program,
                int line) {
    context.dialogs.showWait(QStringList{"Error number: " + QString::number(number), "Error message: " + message,
                                         "Line of code with error: " + code,
                                         "Line number of error: " + QString::number(line),
                                         "Program with error: " + program}
                                 .join("\r"),
                             true);
}

} // namespace revoz
