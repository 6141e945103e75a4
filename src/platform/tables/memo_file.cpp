/*
 * Reads memos by block number and collects new ones in memory until they are flushed to the end of
 * the file. reload() must come before add() and read(), as it brings the block size and the next
 * free block from which both count. pending_ is always filled up to whole blocks, so a memo's
 * number is fixed when it is added, before anything is written.
 */
#include "platform/tables/memo_file.h"

#include "platform/os/files.h"
#include "platform/tables/bytes.h"

#include <array>

namespace revoz {
namespace {

constexpr std::uint32_t headerLength = 512;
constexpr std::uint16_t ourBlockSize = 64;
constexpr std::uint32_t textEntry = 1;
constexpr char terminator = 0x1A;

} // namespace

std::string MemoFile::emptyFile() {
    // The first free block is 512 / 64 = 8, just behind the header. Two zero bytes then bring the
    // block size to offset 6, where readBlockSize() looks for it.
    std::string header = bigBytes(headerLength / ourBlockSize) + std::string(2, '\0') + bigBytes(ourBlockSize);
    header.resize(headerLength);
    return header;
}

void MemoFile::readBlockSize(std::span<char, 8> header) {
    readExactly(*file_, 0, header);
    blockSize_ = format_ == Format::Typed ? loadBig<std::uint16_t>(&header[6]) : 512;
    // add() divides by the block size, so zero must not get through.
    if (blockSize_ == 0)
        throw FileDamaged(file_->path());
}

void MemoFile::reload() {
    pending_.clear();
    std::array<char, 8> header;
    readBlockSize(header);
    // The next free block has to lie behind the header, and the block before it has to start
    // within the file. That block may end short.
    nextBlock_ = format_ == Format::Typed ? loadBig<std::uint32_t>(&header[0]) : loadLittle<std::uint32_t>(&header[0]);
    // Some writers do not fill the last block.
    if (offsetOf(nextBlock_) < headerLength || offsetOf(nextBlock_ - 1) > file_->size())
        throw FileDamaged(file_->path());
}

std::string MemoFile::read(std::uint32_t block) {
    const std::uint64_t offset = offsetOf(block), end = offsetOf(nextBlock_);
    // Memos not yet flushed are read from memory. With 64-byte blocks and nextBlock_ 8, block 10
    // is at offset 640, which is 128 bytes into pending_: its length is at 132 and its text starts
    // at 136.
    if (format_ == Format::Typed && offset >= end && offset - end + 8 <= pending_.size())
        return pending_.substr(offset - end + 8, loadBig<std::uint32_t>(&pending_[offset - end + 4]));
    if (offset < headerLength || offset >= end)
        throw FileDamaged(file_->path());
    if (format_ == Format::Terminated)
        return readTerminated(offset);

    // Most memos are short: one read brings the length and the text.
    std::string entry(std::min<std::uint64_t>(256, end - offset), '\0');
    entry.resize(file_->read(offset, entry));
    // An entry too short to hold its length gets one that is bound to fail the check below. The
    // 64-bit sum keeps a huge stored length from wrapping round.
    const std::uint64_t length = entry.size() < 8 ? end : 8 + std::uint64_t(loadBig<std::uint32_t>(&entry[4]));
    if (offset + length > end)
        throw FileDamaged(file_->path());
    const bool whole = length <= entry.size();
    entry.resize(length);
    if (!whole)
        readExactly(*file_, offset, entry);
    return entry.substr(8);
}

std::string MemoFile::readTerminated(std::uint64_t offset) {
    std::string text;
    std::array<char, 512> block;
    // Reads on until the terminator turns up; a file that ends before it counts as damaged.
    while (const std::size_t count = file_->read(offset + text.size(), block)) {
        const std::string_view part(block.data(), count);
        text += part.substr(0, part.find(terminator));
        if (part.find(terminator) != std::string_view::npos)
            return text;
    }
    throw FileDamaged(file_->path());
}

std::uint32_t MemoFile::add(std::string_view text) {
    if (text.empty())
        return 0;
    // The extra block allows for the filling up at the end.
    if (offsetOf(nextBlock_) + pending_.size() + text.size() + 8 + blockSize_ > largestFile)
        throw FileFull(file_->path());
    const auto block = std::uint32_t(nextBlock_ + pending_.size() / blockSize_);
    if (format_ == Format::Typed)
        pending_.append(bigBytes(textEntry)).append(bigBytes(std::uint32_t(text.size()))).append(text);
    else
        pending_.append(text).append(2, terminator);
    // With 64-byte blocks, a text of 100 bytes takes 108 with its type and length and is filled up
    // to 128, so the next memo's number is two higher.
    pending_.resize((pending_.size() + blockSize_ - 1) / blockSize_ * blockSize_);
    return block;
}

void MemoFile::reserveForPending() {
    if (!pending_.empty())
        file_->reserve(offsetOf(nextBlock_) + pending_.size());
}

void MemoFile::flush() {
    writeBlocks(nextBlock_, pending_);
    pending_.clear();
}

void MemoFile::writeBlocks(std::uint32_t firstBlock, std::string_view blocks) {
    if (blocks.empty())
        return;
    // Still zero when reload() has not run; only the block size is needed here, since the caller
    // names the first block.
    if (blockSize_ == 0) {
        std::array<char, 8> header;
        readBlockSize(header);
    }
    if (offsetOf(firstBlock) < headerLength || offsetOf(firstBlock) + blocks.size() > largestFile)
        throw FileDamaged(file_->path());
    // The blocks go before the header, so the header does not point past text still to be written.
    // Both depend only on the arguments, so a repeat writes the same again.
    file_->write(offsetOf(firstBlock), blocks);
    nextBlock_ = std::uint32_t(firstBlock + blocks.size() / blockSize_);
    file_->write(0, format_ == Format::Typed ? bigBytes(nextBlock_) : littleBytes(nextBlock_));
}

std::uint32_t memoBlock(std::string_view field) {
    if (field.size() == 4)
        return field == "    " ? 0 : loadLittle<std::uint32_t>(field.data());
    std::uint32_t block = 0;
    // Blanks and other characters are skipped, so a field of blanks gives 0, which means no memo.
    for (const char c : field) {
        if (c >= '0' && c <= '9')
            block = block * 10 + (c - '0');
    }
    return block;
}

std::string memoPointer(std::uint32_t block, int width) {
    if (width == 4)
        return littleBytes(block);
    // Block 12 in a field of ten becomes eight blanks and "12", and block 0 becomes all blanks.
    // The width must be at least the number of digits.
    const std::string digits = block ? std::to_string(block) : "";
    return std::string(width - digits.size(), ' ') + digits;
}

} // namespace revoz
