// Document numbers from counter tables. A number is taken in a transaction of its own, before the document is saved;
// a save that then fails leaves a gap.
#pragma once

#include "core/marks.h"
#include "platform/tables/data_folder.h"

namespace revoz {

class PeriodFull : public Error {
public:
    PeriodFull() : Error("本期單號已用完") {}
};

enum class NumberMode {
    Preview, ///< changes nothing, so two workstations can see the same number
    Take,
};

/// The numbers of one period: prefix, period key, serial. A counter holds them without the prefix.
struct Numbering {
    /// Bytes, so that a blank start character stands as it is.
    std::string prefix;
    std::string periodKey;
    int serialDigits = 4;

    /// The serial of a counter value of this period; nothing for a value of another period or scheme.
    std::optional<int> serialOf(const Text& counter) const;
    /// Throws PeriodFull when the serial needs more digits.
    Text counterValue(int serial) const;
    Text number(int serial) const { return Text::fromBytes(prefix + counterValue(serial).bytes()); }
    /// Tries n, n+1, n+3, n+6 ... until a number is not in use.
    int firstFree(int serial, const std::function<bool(const Text& number)>& inUse) const;
};

/// Whether the user types the numbers under this scheme.
inline bool isTypedScheme(char scheme) {
    return scheme == '1';
}

/// For bank documents, forecasts and vouchers: "2" by day, "3" by day with a short year, else by month with a prefix.
Numbering documentNumbering(const Marks& marks, char scheme, Date date, const Text& monthPrefix);
/// For messages and to-do items under their dated schemes: "2" by day, "3" by month with the start character.
Numbering recordNumbering(const Marks& marks, char scheme, Date date, char startCharacter);

/// Among counter rows: the one with the period's greatest serial, if any, and that serial, or 0.
std::pair<std::optional<Row>, int> lastIssued(Rows counters, const TextField& counter, const Numbering& numbering);

/// The period's next number. Taking skips numbers that `documents` already holds.
Text getbotn(DataFolder& data, const TextField& counter, const TextField& documents, const Numbering& numbering,
             NumberMode mode);
/// For deposit and withdrawal documents.
Text getbotno1(DataFolder& data, const Numbering& numbering, NumberMode mode);
/// For forecast documents.
Text getbotno2(DataFolder& data, const Numbering& numbering, NumberMode mode);
/// One running serial for all dates, kept in a table of one row. A preview skips used numbers too. A blank start
/// character gives numbers that begin with a blank.
Text getbotno(DataFolder& data, const TextField& counter, const TextField& documents, char startCharacter,
              NumberMode mode);

} // namespace revoz
