#include "platform/tables/data_lock.h"

#include "platform/os/files.h"
#include "platform/os/lock_rule.h"
#include "platform/os/waiting.h"
#include "platform/tables/bytes.h"
#include "platform/tables/table.h"

#include <array>

namespace revoz {
namespace {

using namespace std::chrono_literals;

// All locks lie behind the note and the slots, since on Windows a locked byte cannot be read.
constexpr ByteRange gate{1024}, data{1025}, gateAndData{1024, 2}, presence{1030};
constexpr std::uint64_t tokenAt = 16;

// Slot i holds, at 64 + 16 i, the claim of the workstation that has it and the count of its beats.
constexpr int slotCount = 60;
constexpr std::size_t slotLength = 16;
constexpr ByteRange slots{64, slotCount* slotLength};
constexpr std::chrono::milliseconds beatEvery = 1s, watchFor = 3500ms;

ByteRange slotLock(int slot) {
    return {0x20000000 + std::uint64_t(slot)};
}

ByteRange byteOf(const Table& table) {
    std::uint32_t hash = 2166136261u;
    for (const unsigned char c : table.name())
        hash = (hash ^ c) * 16777619u;
    return {4096 + hash % (1 << 28)};
}

using SlotBytes = std::array<char, slotCount * slotLength>;

SlotBytes readSlots(File& file) {
    SlotBytes bytes = {};
    if (const Path folder = file.path().parent_path(); nativeFileSystem().onShare(folder))
        nativeFileSystem().list(folder); // see DataFolder::catchUp
    file.forget(slots);
    file.read(slots.start, bytes);
    return bytes;
}

std::uint64_t claimOf(const SlotBytes& bytes, int slot) {
    return loadLittle<std::uint64_t>(&bytes[slot * slotLength]);
}

std::uint32_t beatsOf(const SlotBytes& bytes, int slot) {
    return loadLittle<std::uint32_t>(&bytes[slot * slotLength + 8]);
}

} // namespace

// On a local disk the note needs no sync: a process that dies leaves its writes in the one page cache, and after a
// power cut every workstation starts afresh, while a table one commit behind its container is repaired all the same.
// Nor can a local lock be lost, so the token is left only on a share.
DataLock::DataLock(const Path& folder)
    : file_(fileSystem().open(folder / fileName, OpenMode::Create)), onShare_(fileSystem().onShare(folder)) {}

bool DataLock::acquire(LockKind kind, std::optional<std::chrono::milliseconds> patience) {
    lockrule::entering();
    // Everybody passes the gate. A writer who has to wait does so standing in it, and leaves it when out of patience.
    try {
        const auto start = std::chrono::steady_clock::now();
        const auto left = [&]() -> std::optional<std::chrono::milliseconds> {
            if (!patience)
                return std::nullopt;
            const auto spent =
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
            return std::max(*patience - spent, std::chrono::milliseconds(0));
        };
        const bool taken = kind == LockKind::Shared
                               ? waitUntil([&] { return file_->tryLock(gateAndData, kind); }, patience)
                               : waitUntil([&] { return file_->tryLock(gate, kind); }, patience) &&
                                     waitUntil([&] { return file_->tryLock(data, kind); }, left());
        if (!taken) {
            file_->unlock(gateAndData);
            lockrule::left();
            return false;
        }
        holding_ = true;
        file_->unlock(gate);
        if (kind == LockKind::Exclusive && onShare_) {
            token_ = randomId();
            file_->write(tokenAt, littleBytes(token_));
            file_->sync();
        }
    } catch (...) {
        file_->unlock(gateAndData);
        holding_ = false;
        lockrule::left();
        throw;
    }
    return true;
}

bool DataLock::looksFree(LockKind kind) {
    return !file_->lockedByOthers(gateAndData, kind);
}

bool DataLock::release() noexcept {
    token_ = 0;
    const bool released = file_->unlock(data);
    if (std::exchange(holding_, false))
        lockrule::left();
    return released;
}

void DataLock::confirmHeld() {
    if (!onShare_)
        return;
    file_->forget({0, tokenAt + 8});
    std::array<char, 8> token = {};
    file_->read(tokenAt, token);
    if (!witness_)
        witness_ = fileSystem().open(file_->path(), OpenMode::Write);
    if (loadLittle<std::uint64_t>(token.data()) != token_ || !witness_->lockedByOthers(data, LockKind::Shared))
        throw LockLost(file_->path().parent_path());
}

DataLock::Note DataLock::readNote() {
    std::array<char, 9> bytes = {};
    file_->forget({0, bytes.size()});
    file_->read(0, bytes);
    return {loadLittle<std::uint64_t>(bytes.data()), bytes[8] != 0};
}

void DataLock::writeNote(Note note) {
    file_->write(0, littleBytes(note.generation) + char(note.unfinished));
    if (onShare_)
        file_->sync();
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

// The slots are this workstation's own business, apart from the data: they go straight to the disk, past any other
// file system put in its place, and so a beat from the thread never mixes with the calls of the work.
Attendance::Attendance(const Path& folder, const std::function<void(bool watching)>& watching)
    : file_(nativeFileSystem().open(folder / DataLock::fileName, OpenMode::Create)), claim_(randomId()) {
    const SlotBytes before = readSlots(*file_);
    for (int slot = 0; slot < slotCount && slot_ < 0; ++slot) {
        if (file_->tryLock(slotLock(slot), LockKind::Exclusive))
            slot_ = slot;
    }
    if (slot_ < 0)
        throw FileInUse(file_->path());
    // A slot claimed while its lock is free was left by a workstation that died, or the locks stay on each client.
    std::vector<int> unheld;
    for (int slot = 0; slot < slotCount; ++slot) {
        if (claimOf(before, slot) && (slot == slot_ || !file_->lockedByOthers(slotLock(slot), LockKind::Exclusive)))
            unheld.push_back(slot);
    }
    if (!unheld.empty()) {
        const auto beats = [&] {
            const SlotBytes now = readSlots(*file_);
            return std::ranges::any_of(unheld, [&](int slot) { return beatsOf(now, slot) != beatsOf(before, slot); });
        };
        if (watching)
            watching(true);
        const bool beating = waitUntil(beats, watchFor);
        if (watching)
            watching(false);
        if (beating)
            throw LocksStayLocal(folder);
        for (const int slot : unheld) // nobody is there
            file_->write(slots.start + slot * slotLength, std::string(slotLength, '\0'));
    }
    beat();
    beating_ = std::thread([this] {
        std::unique_lock lock(mutex_);
        while (!stop_.wait_for(lock, beatEvery, [&] { return stopping_; }))
            beat();
    });
}

Attendance::~Attendance() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stop_.notify_all();
    beating_.join();
    try {
        file_->write(slots.start + slot_ * slotLength, std::string(slotLength, '\0'));
        file_->sync();
    } catch (const FileError&) {
        // The next workstation in this slot watches it for a while, and then takes it.
    }
}

void Attendance::beat() {
    // A beat that fails leaves the slot still, which only makes a later start watch it for a while.
    try {
        file_->write(slots.start + slot_ * slotLength,
                     littleBytes(claim_) + littleBytes(++beats_) + std::string(4, '\0'));
        file_->sync();
        // After a share's server restarted, the slot's lock may be gone: it is taken again.
        file_->tryLock(slotLock(slot_), LockKind::Exclusive);
    } catch (const FileError&) {
    }
}

bool Attendance::othersThere(const Path& folder, int ownSlot) {
    const auto file = fileSystem().open(folder / DataLock::fileName, OpenMode::Create);
    for (int slot = 0; slot < slotCount; ++slot) {
        if (slot != ownSlot && file->lockedByOthers(slotLock(slot), LockKind::Exclusive))
            return true;
    }
    return false;
}

} // namespace revoz
