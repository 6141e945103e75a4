// What the message and to-do windows select, narrow and write. Plain functions over the data, without screens.
#pragma once

#include "core/context.h"
#include "platform/tables/result_set.h"
#include "schema/cr.h"

namespace revoz {

/// Whether `field` holds `part` anywhere, letter case as typed.
bool holds(const Row& row, const TextField& field, const Text& part);

// The day's working lists. Each narrows a snapshot of the day in memory; nothing reaches the table.
struct MessageFilter {
    Text staff; ///< the one the message is passed to
    Text phone;
    Text name;
    int days = 0; ///< above 0: only rows exactly so many days old, counted from today
};
void narrowMessages(ResultSet& rows, const MessageFilter& filter, Date today);

struct TodoFilter {
    Text staff; ///< the one who handles it
    Text subject;
    Text kind;
    int days = 0;
};
void narrowTodos(ResultSet& rows, const TodoFilter& filter, Date today);

/// Writes over the stored record the fields in which `edited` differs from `asRead`, and only those, so that what
/// another workstation changed meanwhile in other fields stays. False, with nothing written, when the record is gone.
bool writeEdited(DataFolder& data, const Table& table, const Row& asRead, const Row& edited);

// The query windows: one criterion at a time, hits in number order. With none, every record.
struct MessageSearch {
    Text customer; ///< the code, whole
    Text name;
    Text phone;
};
ResultSet findMessages(Reader& db, const MessageSearch& search);

struct TodoSearch {
    Text creator; ///< the code, whole
    Text subject;
    Text text;
};
ResultSet findTodos(Reader& db, const TodoSearch& search);

/// The messages whose name begins with the text (all of them for none), in name order.
ResultSet messageHistory(Reader& db, const Text& name);

// The reports.
ResultSet messageSlip(Reader& db, const Text& number);

enum class ClosedChoice { Closed = 1, Open, All };
struct DayMessages {
    Range<Date> period;
    Text name;  ///< the whole trimmed name, when given
    Text staff; ///< the one the message is passed to, when given
    ClosedChoice closed = ClosedChoice::Closed;
};
/// In date order, then time and number.
ResultSet dayMessages(Reader& db, const DayMessages& choice);

struct PeriodTodos {
    Range<Date> period;
    Text staff; ///< the one who handles it, when given
    Text subject;
};
/// In date order, then number.
ResultSet periodTodos(Reader& db, const PeriodTodos& choice);

} // namespace revoz
