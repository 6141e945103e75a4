// What one transaction does to one table. It is the transaction's buffer, and, stored in the container, what a later
// workstation replays. It holds whole fields, so replaying it twice, or over a half-written record, does no harm.
#pragma once

#include "platform/tables/dbf_header.h"

#include <map>

namespace revoz {

/// The fields in which one record differs from another.
class Patch {
public:
    Patch() = default;
    Patch(const Shape& shape, std::string_view base, std::string_view record);

    void applyTo(char* record) const;

private:
    friend struct Redo;

    /// Calls back with the offset and the bytes of each run.
    template <class Visit>
    void forEachRun(Visit visit) const;

    std::string runs_;
};

struct Redo {
    std::uint32_t rowsBefore = 0;
    std::map<std::uint32_t, Patch> changed; ///< against the stored record
    std::vector<Patch> added;               ///< against the blank record
    std::uint32_t firstMemoBlock = 0;
    std::string memoBlocks;

    bool empty() const { return changed.empty() && added.empty(); }
    std::uint32_t rowsAfter() const { return rowsBefore + std::uint32_t(added.size()); }

    std::string serialize() const;
    /// Nothing when the bytes are no redo for records of this length.
    static std::optional<Redo> parse(std::string_view bytes, int recordLength);
    /// Writes and syncs memos, rows and the row count.
    void apply(File& file, const DbfHeader& header, const Shape& shape, MemoFile* memos) const;
};

} // namespace revoz
