// The memo file beside a table. A memo is always appended, never overwritten, so a record that is not yet rewritten
// still points at whole text. New memos wait in memory until they are flushed.
#pragma once

#include "platform/os/file_system.h"

namespace revoz {

class MemoFile {
public:
    enum class Format {
        Typed,      ///< .FPT: each entry has a type and a length
        Terminated, ///< .DBT: blocks of 512 bytes, each entry ends in 0x1A
    };

    MemoFile(std::unique_ptr<File> file, Format format) : file_(std::move(file)), format_(format) {}
    /// The bytes of a new file of our own format.
    static std::string emptyFile();

    /// Reads the header again, and forgets what was not flushed.
    void reload();
    std::string read(std::uint32_t block);
    /// Returns the block of the new memo; 0 for no text.
    std::uint32_t add(std::string_view text);

    std::uint32_t firstPendingBlock() const { return nextBlock_; }
    const std::string& pending() const { return pending_; }
    void discardPending() { pending_.clear(); }
    void reserveForPending();
    void flush();
    /// Writes blocks that were pending once, and moves the header's end behind them. It can be repeated.
    void writeBlocks(std::uint32_t firstBlock, std::string_view blocks);
    File& file() { return *file_; }

private:
    std::uint64_t offsetOf(std::uint64_t block) const { return block * blockSize_; }
    void readBlockSize(std::span<char, 8> header);
    std::string readTerminated(std::uint64_t offset);

    std::unique_ptr<File> file_;
    Format format_;
    std::uint32_t blockSize_ = 0;
    std::uint32_t nextBlock_ = 0;
    std::string pending_;
};

/// A memo field holds its block as four bytes or as ten digits.
std::uint32_t memoBlock(std::string_view field);
std::string memoPointer(std::uint32_t block, int width);

/// Tables and memo files end here, so that every reader can address them.
constexpr std::uint64_t largestFile = 0x7FFFFFFF;

class FileFull : public FileError {
public:
    explicit FileFull(const Path& path) : FileError(path, "檔案已達2GB上限") {}
};

} // namespace revoz
