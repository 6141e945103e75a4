/*
 * Turns one settings character into a numbering mode and draws the next number from that mode's
 * counter.
 */
#include "contacts/rules/numbers.h"

namespace revoz {

char numberingMode(const Marks& marks, const RecordKind& kind) {
    const char mode = marks.at(kind.mode);
    // The order of the characters decides: '7' gives '3', while '1' and a blank, which sorts
    // before the digits, give '1'.
    return mode == '0' || mode == '2' ? mode : mode > '2' ? '3' : '1';
}

Text nextNumber(DataFolder& data, const Marks& marks, const RecordKind& kind, Date date, NumberMode mode) {
    // The start character is taken as it stands, a blank one included.
    const char start = marks.at(kind.start);
    switch (numberingMode(marks, kind)) {
    case '0': return getbotno(data, kind.serialCounter, kind.number, start, mode);
    case '2':
    case '3':
        return getbotn(data, kind.periodCounter, kind.number,
                       recordNumbering(marks, numberingMode(marks, kind), date, start), mode);
    default: return {};
    }
}

} // namespace revoz
