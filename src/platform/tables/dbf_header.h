// The header of a DBF file: ours (version 0x30) and the variants other programs write.
#pragma once

#include "platform/tables/memo_file.h"
#include "platform/tables/shape.h"

namespace revoz {

/// What tells one state of one of our tables from every other.
struct TableVersion {
    std::uint64_t id = 0;
    std::uint32_t commits = 0;
    std::uint32_t rows = 0;

    static TableVersion read(File& file);
    bool operator==(const TableVersion&) const = default;
};

struct DbfHeader {
    /// A column that can be null, and its bit in the record's null flags.
    struct Nullable {
        int column;
        int bit;
    };

    /// Throws FileDamaged for what is no table we can read.
    static DbfHeader read(File& file);
    /// The header of a new table of ours.
    static std::string bytes(const Shape& shape, TableVersion version);

    static void writeRowCount(File& file, std::uint32_t rows);
    static void writeIdentity(File& file, TableVersion version);

    std::uint64_t offsetOf(std::uint64_t record) const { return dataStart + (record - 1) * shape.recordLength(); }
    /// Throws FileDamaged when the file ends before this many rows do.
    void requireRows(File& file, std::uint32_t rows) const;
    /// The memo file that belongs to the table; none when it has no memo field.
    std::unique_ptr<MemoFile> openMemos(const Path& table, OpenMode mode) const;

    // The bytes that other programs lock.
    ByteRange headerLock() const;
    ByteRange recordLock(std::uint32_t record) const;
    ByteRange fileLock() const;

    Shape shape;
    std::uint32_t dataStart = 0;
    bool hasOutsideIndex = false;
    MemoFile::Format memoFormat = MemoFile::Format::Typed;
    std::vector<Nullable> nullables;
    int nullFlagsOffset = 0;
};

constexpr char endMark = 0x1A;

} // namespace revoz
