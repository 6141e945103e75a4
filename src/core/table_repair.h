// Mending the headers of table and memo files that no longer match their content: closed copies and other programs'
// files. The tables of the open data folder mend themselves under their lock, so these refuse them.
#pragma once

#include "core/context.h"

namespace revoz {

// Numbers in bytes, as table headers hold them. A text's characters stand for bytes 0 to 255.
/// Two bytes, low byte first.
std::string Dec2Word(unsigned number);
/// Two bytes, low byte first; a single byte has a zero high byte.
unsigned Word2Dec(std::string_view bytes);
/// Any number of bytes, high byte first.
std::uint64_t UnMSBLSB(std::string_view bytes);
/// `count` bytes, high byte first.
std::string ToMSBLSB(std::uint64_t number, int count = 1);

/// Why a repair changed nothing, besides the file's own errors. A file that is refused is left as it was.
namespace repair {
/// Too short for the header.
constexpr int tooShort = -11;
/// A table's type byte that no program writes.
constexpr int unknownType = -12;
/// A header that does not describe the file: not a table (or, to UFIXFPT, not a memo file) that can be mended.
constexpr int badHeader = -13;
/// The copy that FixTable was asked to make first could not be made.
constexpr int noCopy = -3;
} // namespace repair

/// Puts right the record count of a table file. 0 when it was right, the file's type byte when it was rewritten, a
/// repair code, or a negated system error code when the file cannot be opened for writing.
int UFIXDBF(const Context& context, const QString& file);
/// Points a memo file's next free block past its last, partly filled block. 0, a repair code for a file that is not
/// a memo file, or a negated system error code.
int UFIXFPT(const Context& context, const QString& file);
/// As UFIXDBF, asking for the file when none is named, first copying it to a ".FIX" file when asked, mending an
/// unknown type byte too, and telling each step when asked. The number of repairs, -1 for no file, -2 when it cannot
/// be opened, or a repair code when it is no table or the copy failed.
int FixTable(Context& context, QString file = {}, int backup = 0, int display = 0);

/// The five lines of an error, in a wait window.
void errHandler(Context& context, int number, const QString& message, const QString& code, const QString& program,
                int line);

} // namespace revoz
