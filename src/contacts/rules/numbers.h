// The numbers of message records and to-do items, under the numbering mode that the wizard settings choose.
#pragma once

#include "core/document_numbers.h"
#include "schema/cr.h"

namespace revoz {

/// Where one kind of record keeps its number, its date and its counters.
struct RecordKind {
    TextField number;
    DateField date;
    TextField time;
    Mark mode;
    Mark start;
    TextField serialCounter; ///< mode "0": the one running serial
    TextField periodCounter; ///< modes "2" and "3": one row for each period
};

inline const RecordKind messageRecords{svevent.tradeno,    svevent.tradedate, svevent.tradetime, mark::messageNumbering,
                                       mark::messageStart, crseqno.sveventno, sveseqno.seqno};
inline const RecordKind todoItems{wkmsg.tradeno,   wkmsg.tradedate, wkmsg.tradetime, mark::todoNumbering,
                                  mark::todoStart, crseqno.wkmsgno, crwkseqno.seqno};

/// "0" running serial, "2" by day, "3" by month with the start character, "1" typed: a setting after "2" counts as
/// "3", and any other as "1".
char numberingMode(const Marks& marks, const RecordKind& kind);

/// The next number for a record of this date. Numbers on file are skipped. Throws PeriodFull when the period has no
/// number left. Under the typed mode there is none to give.
Text nextNumber(DataFolder& data, const Marks& marks, const RecordKind& kind, Date date, NumberMode mode);

} // namespace revoz
