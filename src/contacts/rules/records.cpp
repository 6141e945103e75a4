/*
 * Selects message and to-do records, narrows lists already in memory, and writes an edited record
 * back. The queries go through the whole table with a row test and collect the hits in a new
 * result set, which is then sorted where order matters. The narrowing functions instead remove
 * rows from the set they are given. Blank criteria restrict nothing, except in the slip query.
 * Only writeEdited changes a table.
 */
#include "contacts/rules/records.h"

namespace revoz {
namespace {

// Both sides are trimmed, so padding in the field or blanks typed around a code make no
// difference.
bool same(const Text& a, const Text& b) {
    return a.trimmed() == b.trimmed();
}

/// A blank code or text keeps every row.
void keepSame(ResultSet& rows, const TextField& field, const Text& code) {
    if (!code.trimmed().empty())
        rows.removeIf([&](const Row& row) { return !same(row[field], code); });
}

void keepHolding(ResultSet& rows, const TextField& field, const Text& part) {
    if (!part.trimmed().empty())
        rows.removeIf([&](const Row& row) { return !holds(row, field, part.trimmed()); });
}

void dropAged(ResultSet& rows, const DateField& date, int days, Date today) {
    // Age must match exactly: with 3 days on 10 May only rows of 7 May stay, neither older nor
    // newer ones. Zero or less keeps every row.
    if (days > 0)
        rows.removeIf([&](const Row& row) { return today - row[date] != days; });
}

ResultSet everyRow(Reader& db, const Table& table, const std::function<bool(const Row&)>& wanted) {
    ResultSet found(table.shape());
    for (const Row& row : db.all(table)) {
        if (wanted(row))
            found.add(row);
    }
    return found;
}

} // namespace

bool holds(const Row& row, const TextField& field, const Text& part) {
    // Neither side is trimmed here, so callers trim the typed part first. An empty part is held by
    // every field.
    return row[field].str().contains(part.str(), Qt::CaseSensitive);
}

// The filters add up, each working on what the one before left. Removed rows do not come back, so
// a looser filter needs the day's full list again.
void narrowMessages(ResultSet& rows, const MessageFilter& filter, Date today) {
    keepSame(rows, svevent.salesno, filter.staff);
    keepHolding(rows, svevent.tel, filter.phone);
    keepHolding(rows, svevent.ctmname, filter.name);
    dropAged(rows, svevent.tradedate, filter.days, today);
    rows.first();
}

void narrowTodos(ResultSet& rows, const TodoFilter& filter, Date today) {
    keepSame(rows, wkmsg.salesno, filter.staff);
    keepHolding(rows, wkmsg.wksub, filter.subject);
    keepHolding(rows, wkmsg.kindno, filter.kind);
    dropAged(rows, wkmsg.tradedate, filter.days, today);
    rows.first();
}

bool writeEdited(DataFolder& data, const Table& table, const Row& asRead, const Row& edited) {
    return data.write([&](Transaction& db) {
        // The record is looked up first, in the same transaction as the write, so that one deleted
        // meanwhile gives false.
        if (!db.fetch(table, asRead.id()))
            return false;
        db.writeBack(table, asRead, edited, ConflictCheck::None);
        return true;
    });
}

// The first filled box decides and those after it are ignored: customer, then name, then phone.
// With customer "C01" and a phone typed, only the customer code is compared.
ResultSet findMessages(Reader& db, const MessageSearch& search) {
    ResultSet found = everyRow(db, svevent, [&](const Row& row) {
        if (!search.customer.trimmed().empty())
            return same(row[svevent.ctmno], search.customer);
        if (!search.name.trimmed().empty())
            return holds(row, svevent.ctmname, search.name.trimmed());
        if (!search.phone.trimmed().empty())
            return holds(row, svevent.tel, search.phone.trimmed());
        return true;
    });
    found.sortBy({svevent.tradeno});
    return found;
}

// As in findMessages, one box decides, in the order creator, subject, text.
ResultSet findTodos(Reader& db, const TodoSearch& search) {
    ResultSet found = everyRow(db, wkmsg, [&](const Row& row) {
        if (!search.creator.trimmed().empty())
            return same(row[wkmsg.tsalesno], search.creator);
        if (!search.subject.trimmed().empty())
            return holds(row, wkmsg.wksub, search.subject.trimmed());
        if (!search.text.trimmed().empty())
            return holds(row, wkmsg.wkmemo, search.text.trimmed());
        return true;
    });
    found.sortBy({wkmsg.tradeno});
    return found;
}

ResultSet messageHistory(Reader& db, const Text& name) {
    // Only the typed text is trimmed, so that a blank typed after the name does not become part of
    // the prefix.
    const QString start = name.trimmed().str();
    ResultSet found =
        everyRow(db, svevent, [&](const Row& row) { return row[svevent.ctmname].str().startsWith(start); });
    found.sortBy({svevent.ctmname});
    return found;
}

// A blank number does not mean every record here; it is compared like any other.
ResultSet messageSlip(Reader& db, const Text& number) {
    return everyRow(db, svevent, [&](const Row& row) { return row[svevent.tradeno] == number; });
}

ResultSet dayMessages(Reader& db, const DayMessages& choice) {
    ResultSet found = everyRow(db, svevent, [&](const Row& row) {
        const Decimal closed = row[svevent.clsmark];
        return choice.period.contains(row[svevent.tradedate]) &&
               (choice.name.trimmed().empty() || same(row[svevent.ctmname], choice.name)) &&
               (choice.staff.trimmed().empty() || same(row[svevent.salesno], choice.staff)) &&
               (choice.closed == ClosedChoice::All ||
                (choice.closed == ClosedChoice::Closed ? closed != 0 : closed != 1));
    });
    found.sortBy({svevent.tradedate, svevent.tradetime, svevent.tradeno});
    return found;
}

ResultSet periodTodos(Reader& db, const PeriodTodos& choice) {
    ResultSet found = everyRow(db, wkmsg, [&](const Row& row) {
        return choice.period.contains(row[wkmsg.tradedate]) &&
               (choice.staff.trimmed().empty() || same(row[wkmsg.salesno], choice.staff)) &&
               (choice.subject.trimmed().empty() || holds(row, wkmsg.wksub, choice.subject.trimmed()));
    });
    found.sortBy({wkmsg.tradedate, wkmsg.tradeno});
    return found;
}

} // namespace revoz
