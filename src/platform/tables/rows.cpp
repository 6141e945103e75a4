/*
 * Steps through the records of a table file one at a time, reading them in blocks. next() works
 * out the next record number, has fill() load a block when the number lies past the buffered ones,
 * and stops at the first row that is neither deleted nor refused by the filter. Record numbers
 * start at 1 and must rise, because the buffer only moves forward.
 */
#include "platform/tables/rows.h"

#include "platform/os/waiting.h"

namespace revoz {
namespace {

/// Small enough to stay in the processor's cache between the read and its use.
constexpr std::size_t bufferBytes = 128 * 1024;
/// Reading across a gap of this size costs about as much as a second read.
constexpr std::size_t joinedGapBytes = 4 * 1024;

} // namespace

Rows::Rows(RecordSource& source, Filter filter)
    : source_(&source), filter_(std::move(filter)), count_(source.recordCount()), row_(source.shape()) {}

Rows::Rows(RecordSource& source, std::vector<std::uint32_t> records, Filter filter) : Rows(source, std::move(filter)) {
    // Taken before the move empties `records`. An empty list sets count_ to 0, so no row comes
    // out.
    count_ = records.size();
    chosen_ = std::move(records);
}

bool Rows::next() {
    const std::size_t length = row_.record().size();
    while (done_ < count_) {
        const auto record = chosen_ ? (*chosen_)[done_] : std::uint32_t(done_ + 1);
        if (record >= bufferEnd_)
            fill(record);
        // Counted before the deletion mark and the filter are looked at, so a long run of skipped
        // rows still reaches keepPainting().
        if (++done_ % 4096 == 0)
            keepPainting();
        const std::string_view bytes(buffer_.data() + (record - bufferFirst_) * length, length);
        if (bytes[0] == deletedMark)
            continue;
        source_->load(row_, record, bytes);
        if (!filter_ || filter_(row_))
            return true;
    }
    return false;
}

// next() calls this before it advances done_, so done_ + 1 is the entry after `record`. With
// records of 100 bytes, room is 131072 / 100 = 1310 records.
void Rows::fill(std::uint32_t record) {
    const std::size_t length = row_.record().size(), room = std::max<std::size_t>(1, bufferBytes / length);
    std::size_t last = record;
    if (!chosen_) {
        last = std::min(count_, record + room - 1);
    } else {
        for (std::size_t ahead = done_ + 1; ahead < count_; ++ahead) {
            const std::uint32_t candidate = (*chosen_)[ahead];
            // With 100-byte records the limit is 4196 bytes: a candidate 41 records on is joined
            // (4100), one 42 on (4200) waits for the next fill.
            if (candidate - record >= room || (candidate - last) * length > joinedGapBytes + length)
                break;
            last = candidate;
        }
    }
    const std::size_t bytes = (last - record + 1) * length;
    if (buffer_.size() < bytes)
        buffer_.resize(bytes);
    source_->readRecords(record, {buffer_.data(), bytes});
    bufferFirst_ = record;
    bufferEnd_ = std::uint32_t(last + 1);
}

std::vector<Row> Rows::toVector() {
    std::vector<Row> all;
    while (next())
        all.push_back(row_);
    return all;
}

} // namespace revoz
