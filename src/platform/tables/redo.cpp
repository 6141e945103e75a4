/*
 * Turns the difference between two records into runs of bytes, packs a table's changes into one
 * string, and writes them into the table's files. Patch finds the runs. Redo serializes them,
 * parse() reads them back and refuses lengths or record numbers that do not fit, and apply()
 * writes without checking either again.
 */
#include "platform/tables/redo.h"

#include "platform/os/waiting.h"
#include "platform/tables/bytes.h"

#include <cstring>

namespace revoz {
namespace {

constexpr std::size_t runHeadLength = 4;

/// Takes numbers and byte strings from the front of a text, and remembers when it ran short.
struct Scanner {
    std::string_view rest;
    bool sound = true;

    // Once a length exceeds what is left, every later take is empty and every number 0, so a
    // caller can read on and test `sound` at the end.
    std::string_view take(std::size_t length) {
        sound = sound && length <= rest.size();
        const std::string_view taken = rest.substr(0, sound ? length : 0);
        rest.remove_prefix(taken.size());
        return taken;
    }
    template <class Whole = std::uint32_t>
    Whole number() {
        const std::string_view bytes = take(sizeof(Whole));
        return sound ? loadLittle<Whole>(bytes.data()) : 0;
    }
    std::string_view counted() { return take(number()); }
};

void appendCounted(std::string& out, std::string_view bytes) {
    out.append(littleBytes(std::uint32_t(bytes.size()))).append(bytes);
}

// A run may end exactly where the record ends: offset 90 with 10 bytes fits a record of 100, with
// 11 bytes it does not.
bool runsFit(std::string_view runs, int recordLength) {
    Scanner scanner{runs};
    while (scanner.sound && !scanner.rest.empty()) {
        const int offset = scanner.number<std::uint16_t>();
        if (offset + int(scanner.take(scanner.number<std::uint16_t>()).size()) > recordLength)
            return false;
    }
    return scanner.sound;
}

} // namespace

Patch::Patch(const Shape& shape, std::string_view base, std::string_view record) {
    // Byte 0 is the deletion mark. It belongs to no column, so it is compared by itself.
    std::size_t start = 0, end = base[0] != record[0] ? 1 : 0;
    const auto closeRun = [&] {
        // Offset and length share one number, the offset in the low half: offset 11 and length 8
        // give the bytes 0B 00 08 00, which forEachRun() reads as two 16-bit numbers.
        if (end > start)
            runs_.append(littleBytes(std::uint32_t(start | (end - start) << 16))).append(record, start, end - start);
    };
    for (const Column& column : shape.columns()) {
        if (std::memcmp(&base[column.offset], &record[column.offset], column.width) == 0)
            continue;
        // A changed column right behind the open run extends it and needs no head of its own. If
        // the mark and a first column at offset 1 of width 6 changed, one run covers bytes 0 to 6.
        if (end != std::size_t(column.offset)) {
            closeRun();
            start = column.offset;
        }
        end = column.offset + column.width;
    }
    closeRun();
}

template <class Visit>
void Patch::forEachRun(Visit visit) const {
    for (std::size_t at = 0; at < runs_.size();) {
        const std::size_t length = loadLittle<std::uint16_t>(&runs_[at + 2]);
        visit(loadLittle<std::uint16_t>(&runs_[at]), std::string_view(&runs_[at + runHeadLength], length));
        at += runHeadLength + length;
    }
}

void Patch::applyTo(char* record) const {
    forEachRun([&](std::size_t offset, std::string_view bytes) { bytes.copy(record + offset, bytes.size()); });
}

std::string Redo::serialize() const {
    std::string out = littleBytes(rowsBefore) + littleBytes(firstMemoBlock);
    appendCounted(out, memoBlocks);
    // Changed rows are counted. Added rows are not: they come last and go on to the end of the
    // bytes, so nothing can be stored behind them.
    out += littleBytes(std::uint32_t(changed.size()));
    for (const auto& [record, patch] : changed)
        appendCounted(out += littleBytes(record), patch.runs_);
    for (const Patch& patch : added)
        appendCounted(out, patch.runs_);
    return out;
}

std::optional<Redo> Redo::parse(std::string_view bytes, int recordLength) {
    Scanner scanner{bytes};
    const auto patch = [&] {
        Patch read;
        read.runs_ = scanner.counted();
        scanner.sound = scanner.sound && runsFit(read.runs_, recordLength);
        return read;
    };
    Redo redo;
    redo.rowsBefore = scanner.number();
    redo.firstMemoBlock = scanner.number();
    redo.memoBlocks = scanner.counted();
    // Stopping at the first failure keeps a wrong count from looping on over nothing.
    for (std::uint32_t left = scanner.number(); left > 0 && scanner.sound; --left) {
        const std::uint32_t record = scanner.number();
        scanner.sound = scanner.sound && record >= 1 && record <= redo.rowsBefore;
        redo.changed[record] = patch();
    }
    while (scanner.sound && !scanner.rest.empty())
        redo.added.push_back(patch());
    return scanner.sound ? std::optional(std::move(redo)) : std::nullopt;
}

void Redo::apply(File& file, const DbfHeader& header, const Shape& shape, MemoFile* memos) const {
    // Memos are synced before any row is written, so that no stored row points to a block that is
    // not there yet.
    if (memos && !memoBlocks.empty()) {
        memos->writeBlocks(firstMemoBlock, memoBlocks);
        memos->file().sync();
    }
    for (const auto& [record, patch] : changed) {
        const std::uint64_t start = header.offsetOf(record);
        patch.forEachRun([&](std::size_t offset, std::string_view bytes) { file.write(start + offset, bytes); });
    }
    std::string buffer;
    std::uint64_t at = header.offsetOf(std::uint64_t(rowsBefore) + 1);
    for (const Patch& patch : added) {
        buffer += shape.blankRecord();
        patch.applyTo(&buffer[buffer.size() - shape.recordLength()]);
        const bool last = &patch == &added.back();
        // The end mark belongs behind the last row only. Full pieces of about 1 MiB are written on
        // the way, and `at` moves on by what was written.
        if (last)
            buffer += endMark;
        if (last || buffer.size() >= 1 << 20) {
            file.write(at, buffer);
            at += buffer.size();
            buffer.clear();
            keepPainting();
        }
    }
    DbfHeader::writeRowCount(file, rowsAfter());
    file.sync();
}

} // namespace revoz
