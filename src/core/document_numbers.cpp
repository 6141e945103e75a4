/*
 * Builds document numbers from a prefix, a period key and a zero-padded serial, and keeps the last
 * serial in counter tables. A scheme first yields a Numbering; `getbotn` then finds the period's
 * greatest counter, moves past numbers already in use and stores the result in one transaction.
 * `getbotno` does the same for a single serial without periods.
 */
#include "core/document_numbers.h"

namespace revoz {
namespace {

/// YYYYMMDD, with the year that the date style numbers by.
std::string dayKey(const Marks& marks, Date date) {
    // A year of 113 is padded to "0113", so the key keeps eight characters and the cuts made in
    // `documentNumbering` stay in place. A year below zero counts as 0.
    const int year = date.year() - (marks.numbersByTaiwanYear() ? Date::taiwanOffset : 0);
    return QString::asprintf("%04d%02d%02d", std::max(year, 0), date.month(), date.day()).toStdString();
}

TextField fieldOf(const DataFolder& data, const char* table, const char* name) {
    TextField field(name, 10);
    field.table = data.findTable(table);
    return field;
}

int firstFreeIn(Reader& db, const TextField& documents, const Numbering& numbering, int serial) {
    return numbering.firstFree(serial, [&](const Text& number) { return db.find(documents, number).has_value(); });
}

void storeCounter(Transaction& db, const TextField& counter, const std::optional<Row>& row, const Text& value) {
    if (row)
        db.update(*counter.table, row->id(), [&](Row& stored) { stored.set(counter, value); });
    else
        db.append(*counter.table, counter.table->blankRow().set(counter, value));
}

} // namespace

// With period key "2403" and four digits, "24030017" gives 17 and "24040017" gives nothing. Length
// and digits are checked first, so `stoi` sees digits only.
std::optional<int> Numbering::serialOf(const Text& counter) const {
    const std::string& bytes = counter.bytes();
    if (bytes.size() != periodKey.size() + serialDigits || !bytes.starts_with(periodKey) ||
        bytes.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoi(bytes.substr(periodKey.size()));
}

// With four digits, 17 becomes "0017" and 10000 throws. A longer value would no longer be
// recognised by `serialOf`.
Text Numbering::counterValue(int serial) const {
    const std::string digits = std::to_string(serial);
    if (int(digits.size()) > serialDigits)
        throw PeriodFull();
    return Text::fromBytes(periodKey + std::string(serialDigits - digits.size(), '0') + digits);
}

// If 5, 6 and 8 are in use, it tries 5, 6, 8 and then takes 11, leaving 7 untried. Past the
// period's last serial `number` throws PeriodFull, which also ends the search.
int Numbering::firstFree(int serial, const std::function<bool(const Text&)>& inUse) const {
    for (int step = 1; inUse(number(serial)); ++step)
        serial += step;
    return serial;
}

// For the day key "20240305", scheme "2" gives period "20240305" with two digits, "3" gives
// "240305" with four, and the rest "2403" with four.
Numbering documentNumbering(const Marks& marks, char scheme, Date date, const Text& monthPrefix) {
    const std::string day = dayKey(marks, date);
    switch (scheme) {
    case '2': return {{}, day, 2};
    case '3': return {{}, day.substr(2), 4};
    default: return {monthPrefix.bytes(), day.substr(2, 4), 4};
    }
}

// Schemes other than "2" are passed on as "0" to reach the monthly branch; "3" itself would number
// by day there.
Numbering recordNumbering(const Marks& marks, char scheme, Date date, char startCharacter) {
    Numbering numbering = documentNumbering(marks, scheme == '2' ? '2' : '0', date, {});
    if (scheme != '2')
        numbering.prefix = std::string(1, startCharacter);
    return numbering;
}

std::pair<std::optional<Row>, int> lastIssued(Rows counters, const TextField& counter, const Numbering& numbering) {
    std::pair<std::optional<Row>, int> last;
    for (const Row& row : counters) {
        // Testing `last.first` lets a stored serial 0 count as found. Among equal serials the
        // first row stays.
        if (const auto serial = numbering.serialOf(row[counter]); serial && (!last.first || *serial > last.second))
            last = {row, *serial};
    }
    return last;
}

Text getbotn(DataFolder& data, const TextField& counter, const TextField& documents, const Numbering& numbering,
             NumberMode mode) {
    const auto last = [&](Reader& db) { return lastIssued(db.all(*counter.table), counter, numbering); };
    // A preview adds one to the counter without looking at `documents`, so the number taken later
    // can be higher.
    if (mode == NumberMode::Preview)
        return numbering.number(data.read(last).second + 1);
    return data.write([&](Transaction& db) {
        // The counter is read again inside the transaction that stores it, not carried over from a
        // preview.
        const auto [row, issued] = last(db);
        const int serial = firstFreeIn(db, documents, numbering, issued + 1);
        storeCounter(db, counter, row, numbering.counterValue(serial));
        return numbering.number(serial);
    });
}

Text getbotno1(DataFolder& data, const Numbering& numbering, NumberMode mode) {
    return getbotn(data, fieldOf(data, "seqno", "bkseqno"), fieldOf(data, "bankio", "tradeno"), numbering, mode);
}

Text getbotno2(DataFolder& data, const Numbering& numbering, NumberMode mode) {
    return getbotn(data, fieldOf(data, "seqno", "pcashioseqno"), fieldOf(data, "pcashio", "tradeno"), numbering, mode);
}

Text getbotno(DataFolder& data, const TextField& counter, const TextField& documents, char startCharacter,
              NumberMode mode) {
    // The period key is empty, and unlike in `getbotn` the counter holds the whole number, start
    // character included. From "A00041" the five characters after the first give 41, so the search
    // begins at 42.
    const Numbering numbering{std::string(1, startCharacter), "", 5};
    return data.write([&](Transaction& db) {
        Rows rows = db.all(*counter.table);
        const std::optional<Row> row = rows.next() ? std::optional(rows.row()) : std::nullopt;
        // The stored start character plays no part, so changing it continues the same serial.
        const int issued = row ? QByteArray::fromStdString((*row)[counter].bytes()).mid(1, 5).toInt() : 0;
        const int serial = firstFreeIn(db, documents, numbering, std::max(issued, 0) + 1);
        if (mode == NumberMode::Take)
            storeCounter(db, counter, row, numbering.number(serial));
        else if (!row)
            storeCounter(db, counter, row, {});
        return numbering.number(serial);
    });
}

} // namespace revoz
