/*
 * Translates between the header bytes of a DBF table and a Shape with its columns, and derives
 * from the header where the memos lie and which bytes to lock. Reading accepts several dialects
 * and throws FileDamaged when the header contradicts itself, while writing produces a single one.
 * What is learned while reading, such as the memo format and whether there is an outside index,
 * later decides the memo file's extension and the locking scheme. The row count and the table's
 * identity can be rewritten in place, without touching the field entries.
 */
#include "platform/tables/dbf_header.h"

#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/tables/bytes.h"

#include <array>
#include <chrono>

namespace revoz {
namespace {

// The fixed head and each field entry behind it have the same length, so entry i, counted from 0,
// starts at 32 * (i + 1).
constexpr std::size_t entryLength = 32;
constexpr std::size_t backlinkLength = 263;
constexpr char fieldsEnd = 0x0D;
constexpr char ourVersion = 0x30;
constexpr char big5Mark = 0x78;
// The first two belong to byte 28 of the head, the third to byte 18 of a field entry, so the two
// equal values never meet.
constexpr unsigned indexFlag = 1, memoFlag = 2, nullableFlag = 2;

// Three bytes: year within the century, month, day. 2031-05-09 gives 31, 5, 9.
std::string todayBytes() {
    namespace chrono = std::chrono;
    const chrono::year_month_day today = chrono::floor<chrono::days>(chrono::system_clock::now());
    return {char(int(today.year()) % 100), char(unsigned(today.month())), char(unsigned(today.day()))};
}

/// Nothing when the width is impossible for the type.
std::optional<AnyField> readField(std::string_view entry) {
    // The name ends at the first NUL, or fills all 11 bytes: find then gives npos, and min cuts it
    // to 11.
    std::string name(entry.substr(0, std::min<std::size_t>(entry.find('\0'), 11)));
    name = big5::decode(name).trimmed().toStdString();
    const int width = static_cast<unsigned char>(entry[16]), decimals = static_cast<unsigned char>(entry[17]);
    const auto field = [&](FieldType type, bool possible, int places = 0) {
        return possible && width > 0 ? std::optional(AnyField(name, type, width, places)) : std::nullopt;
    };
    switch (entry[11]) {
    case 'C': return field(FieldType::Text, true);
    case 'N':
    // Decimals must be fewer than the width: 8 with 2 passes, 2 with 2 is refused.
    case 'F': return field(FieldType::Number, decimals < width && decimals <= 20, decimals);
    case 'D': return field(FieldType::Date, width == 8);
    case 'L': return field(FieldType::Flag, width == 1);
    case 'M': return field(FieldType::Memo, width == 4 || width == 10);
    case 'I': return field(FieldType::Integer, width == 4);
    // The four places are fixed by the type; the entry's own decimals byte is ignored.
    case 'Y': return field(FieldType::Currency, width == 8, 4);
    case 'T': return field(FieldType::DateTime, width == 8);
    // The letter has two meanings, told apart by width: 8 bytes are a double, any other width is
    // kept as opaque bytes.
    case 'B': return width == 8 ? field(FieldType::Double, true, Decimal::places) : field(FieldType::Opaque, true);
    // Known types that are not interpreted still take up their width, so the columns behind them
    // keep their offsets. An unknown letter gives nothing, and the table is refused.
    default: return field(FieldType::Opaque, std::string_view("0GPWQ").find(entry[11]) != std::string_view::npos);
    }
}

} // namespace

TableVersion TableVersion::read(File& file) {
    std::array<char, entryLength> head;
    readExactly(file, 0, head);
    // Identity and commit count come from bytes 16 to 27, the row count from byte 4, matching what
    // bytes() writes.
    return {loadLittle<std::uint64_t>(&head[16]), loadLittle<std::uint32_t>(&head[24]),
            loadLittle<std::uint32_t>(&head[4])};
}

DbfHeader DbfHeader::read(File& file) {
    const auto require = [&](bool sound) {
        if (!sound)
            throw FileDamaged(file.path());
    };
    std::string bytes(entryLength, '\0');
    readExactly(file, 0, bytes);
    const unsigned char version = bytes[0];
    require(version == 0x03 || version == 0x30 || version == 0x31 || version == 0x83 || version == 0xF5);

    DbfHeader header;
    header.dataStart = loadLittle<std::uint16_t>(&bytes[8]);
    header.hasOutsideIndex = bytes[28] & indexFlag;
    header.memoFormat = version == 0x83 ? MemoFile::Format::Terminated : MemoFile::Format::Typed;
    // At least 65 bytes: head, one field entry and the end mark. This also makes the loop's first
    // look at bytes[32] valid.
    require(header.dataStart > 2 * entryLength);
    bytes.resize(header.dataStart);
    readExactly(file, 0, bytes);

    header.shape = Shape({}, file.path().string());
    int nullFlagsWidth = 0;
    for (std::size_t at = entryLength; bytes[at] != fieldsEnd; at += entryLength) {
        // Checks that this entry is complete and that the byte after it, which the loop tests
        // next, exists. A header without an end mark therefore ends in FileDamaged, not in a read
        // past the buffer.
        require(at + entryLength < bytes.size());
        const std::string_view entry(&bytes[at], entryLength);
        const auto field = readField(entry);
        require(field.has_value());
        if (entry[11] == '0') {
            // Taken before the column is added, when the record length so far is exactly this
            // column's offset.
            header.nullFlagsOffset = header.shape.recordLength();
            nullFlagsWidth = field->width;
        } else if ((version == 0x30 || version == 0x31) && (entry[18] & nullableFlag)) {
            // Pairs the column's index with the next free bit. If columns 1 and 2 of three are
            // nullable, they get bits 0 and 1.
            header.nullables.push_back({int(header.shape.columns().size()), int(header.nullables.size())});
        }
        header.shape.add(*field);
    }
    // A flags column of one byte covers bits 0 to 7. Without such a column the width is 0, and no
    // column stays nullable.
    std::erase_if(header.nullables, [&](Nullable nullable) { return nullable.bit >= 8 * nullFlagsWidth; });
    // The widths must add up to the stored record length, or the computed offsets would point into
    // the wrong fields.
    require(!header.shape.columns().empty() && header.shape.recordLength() == loadLittle<std::uint16_t>(&bytes[10]));
    return header;
}

std::string DbfHeader::bytes(const Shape& shape, TableVersion version) {
    // With 5 columns: 32 * 6 + 1 + 263 = 456. The head stores this in 16 bits.
    const auto dataStart = std::uint16_t(entryLength * (shape.columns().size() + 1) + 1 + backlinkLength);
    std::string bytes = ourVersion + todayBytes() + littleBytes(version.rows) + littleBytes(dataStart) +
                        littleBytes(std::uint16_t(shape.recordLength())) + std::string(4, '\0') +
                        littleBytes(version.id) + littleBytes(version.commits);
    bytes += {char(shape.memoCount() ? memoFlag : 0), big5Mark, 0, 0};
    for (const Column& column : shape.columns()) {
        std::string entry = upperCase(column.name().substr(0, storedNameLength));
        entry.resize(11);
        entry += char(column.type) + littleBytes(std::uint32_t(column.offset));
        entry += {char(column.width), char(column.decimals)};
        entry.resize(entryLength);
        bytes += entry;
    }
    bytes += fieldsEnd;
    // Fills the backlink area behind the end mark with zeros.
    bytes.resize(dataStart);
    return bytes;
}

void DbfHeader::writeRowCount(File& file, std::uint32_t rows) {
    // One write covers bytes 1 to 7, date and count together, and stops short of the data start at
    // byte 8.
    file.write(1, todayBytes() + littleBytes(rows));
}

void DbfHeader::writeIdentity(File& file, TableVersion version) {
    file.write(16, littleBytes(version.id) + littleBytes(version.commits));
}

void DbfHeader::requireRows(File& file, std::uint32_t rows) const {
    // The start of the record after the last one is the least size allowed; a longer file passes.
    // The sum is made in 64 bits, as the largest 32-bit count would wrap to 0.
    if (file.size() < offsetOf(std::uint64_t(rows) + 1))
        throw FileDamaged(file.path(), "檔案不完整");
}

std::unique_ptr<MemoFile> DbfHeader::openMemos(const Path& table, OpenMode mode) const {
    if (shape.memoCount() == 0)
        return nullptr;
    const Path name = table.filename().replace_extension(memoFormat == MemoFile::Format::Typed ? ".FPT" : ".DBT");
    const Path folder = table.has_parent_path() ? table.parent_path() : Path(".");
    return std::make_unique<MemoFile>(fileSystem().open(resolvePath(folder, name.string()), mode), memoFormat);
}

ByteRange DbfHeader::headerLock() const {
    return {hasOutsideIndex ? 0x7FFFFFFEu : 0x40000000u};
}

// With an outside index, locks count downwards from the header's byte: record 5 locks 0x7FFFFFF9.
// Otherwise the byte follows the record's place in the file.
ByteRange DbfHeader::recordLock(std::uint32_t record) const {
    return {hasOutsideIndex ? 0x7FFFFFFEu - record : 0x40000000u + offsetOf(record)};
}

// Spans the record locks but leaves out the header's byte. Both ranges end at 0x7FFFFFFD: with an
// outside index that is record 1, just below the header lock, and otherwise the range starts just
// above it. A change to one of these three methods has to keep the others in step.
ByteRange DbfHeader::fileLock() const {
    return hasOutsideIndex ? ByteRange{0x77FFFFFF, 0x07FFFFFF} : ByteRange{0x40000001, 0x3FFFFFFD};
}

} // namespace revoz
