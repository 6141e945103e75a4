#include "platform/tables/data_lock.h"

#include "platform/os/lock_rule.h"
#include "platform/os/waiting.h"
#include "platform/tables/bytes.h"
#include "platform/tables/table.h"

#include <array>

namespace revoz {
namespace {

// All behind the note, since on Windows a locked byte cannot be read.
constexpr ByteRange gate{1024}, data{1025}, gateAndData{1024, 2}, presence{1030};

ByteRange byteOf(const Table& table) {
    std::uint32_t hash = 2166136261u;
    for (const unsigned char c : table.name())
        hash = (hash ^ c) * 16777619u;
    return {4096 + hash % (1 << 28)};
}

} // namespace

DataLock::DataLock(const Path& folder) : file_(fileSystem().open(folder / fileName, OpenMode::Create)) {}

void DataLock::acquire(LockKind kind) {
    lockrule::entering();
    // Everybody passes the gate. A writer who has to wait does so standing in it.
    try {
        if (kind == LockKind::Shared) {
            waitUntil([&] { return file_->tryLock(gateAndData, kind); });
        } else {
            waitUntil([&] { return file_->tryLock(gate, kind); });
            waitUntil([&] { return file_->tryLock(data, kind); });
        }
    } catch (...) {
        file_->unlock(gate);
        lockrule::left();
        throw;
    }
    file_->unlock(gate);
}

void DataLock::release() noexcept {
    file_->unlock(data);
    lockrule::left();
}

DataLock::Note DataLock::readNote() {
    std::array<char, 9> bytes = {};
    file_->read(0, bytes);
    return {loadLittle<std::uint64_t>(bytes.data()), bytes[8] != 0};
}

void DataLock::writeNote(Note note) {
    file_->write(0, littleBytes(note.generation) + char(note.unfinished));
}

bool DataLock::tryEnter(LockKind kind) {
    return file_->tryLock(presence, kind);
}

bool DataLock::othersInside() {
    return file_->lockedByOthers(presence, LockKind::Exclusive);
}

bool DataLock::tryOpen(const Table& table, LockKind kind) {
    return file_->tryLock(byteOf(table), kind);
}

bool DataLock::openedExclusivelyByOthers(const Table& table) {
    return file_->lockedByOthers(byteOf(table), LockKind::Shared);
}

} // namespace revoz
