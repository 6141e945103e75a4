/*
 * Loads the cheques that a step can move on into grid lines, keeps a line in accord with the
 * number typed into it, and writes the ticked lines back in one transaction. The id that a line
 * gets on loading or in `followNumber` decides which cheque `saveTicked` updates, and `standsFor`
 * tells which number that id belongs to. The `unchanged` fields keep their loaded values in the
 * line, so that the save can compare them with the stored cheque.
 */
#include "cheques/rules/batch_step.h"

namespace revoz {
namespace {

std::vector<AnyField> ownColumns(const BatchStep& step) {
    std::vector<AnyField> columns = step.columns;
    columns.insert(columns.end(), {batch::tick, batch::standsFor});
    return columns;
}

/// As a line that was just loaded would show it; blank when there is no such cheque.
Row lineOf(Reader& db, const BatchStep& step, const std::optional<Row>& cheque) {
    ResultSet one(step.lineShape());
    if (!cheque)
        return one.add();
    one.add(*cheque);
    fillNames(db, *step.side, one);
    return one.rows().front();
}

/// The columns that the user only looks at, so that they can be brought up to date at any time.
std::vector<AnyField> shownOnly(const BatchStep& step, const Shape& line) {
    std::vector<AnyField> fields{checkin.paybank, checkin.cashdate,  checkin.accno,
                                 checkin.amount,  checkout.chksname, step.side->partners.name};
    // Fields in `unchanged` must not be refreshed: the line would take over a change made
    // meanwhile, and `saveTicked` would no longer notice it.
    std::erase_if(fields, [&](const AnyField& field) {
        return !line.find(field) || std::ranges::count(step.unchanged, field.symbol, &AnyField::symbol) > 0;
    });
    return fields;
}

} // namespace

Shape BatchStep::lineShape() const {
    return foundShape(*side, ownColumns(*this));
}

ResultSet loadCandidates(DataFolder& data, const BatchStep& step, const Panel& panel) {
    ResultSet lines = data.read([&](Reader& db) {
        ResultSet found = findCheques(db, *step.side, step.candidates(panel), ownColumns(step));
        if (step.complete)
            step.complete(db, found);
        return found;
    });
    // `standsFor` starts equal to the number, so `followNumber` sees a new cheque only once
    // another number is typed.
    for (Row& line : lines.rows())
        line.set(batch::tick, step.startTicked).set(batch::standsFor, line[checkin.checkno]);
    if (step.byNumber)
        lines.sortBy({checkin.checkno});
    return lines;
}

bool followNumber(DataFolder& data, const BatchStep& step, Row& line) {
    const Text number = line[checkin.checkno];
    const bool another = number != line[batch::standsFor];
    // While the number is the same, the id is followed, since a search by number could find
    // another cheque that shares it.
    const Row stored = data.read([&](Reader& db) {
        if (!another)
            return lineOf(db, step, line.id() ? db.fetch(step.side->table(), line.id()) : std::nullopt);
        return lineOf(db, step, number.empty() ? std::nullopt : db.find(step.side->checkno, number));
    });
    // The line stands for no cheque, or its cheque is gone: what it shows is left alone.
    if (!another && !stored.id())
        return false;
    const auto take = [&](const AnyField& field) { line.setValue(field, stored.value(field)); };
    std::ranges::for_each(shownOnly(step, line.shape()), take);
    if (another) {
        std::ranges::for_each(step.unchanged, take);
        std::ranges::for_each(step.comeWithCheque, take);
        // Both move together. An unknown number leaves the line without an id, and `saveTicked`
        // then passes it over even when ticked.
        line.set(batch::standsFor, number).setId(stored.id());
    }
    return another;
}

void saveTicked(DataFolder& data, const BatchStep& step, const ResultSet& lines, const Panel& panel) {
    std::map<RowId, const Row*> ticked; // of two lines for one cheque, the later wins
    for (const Row& line : lines) {
        if (line[batch::tick] && line.id())
            ticked[line.id()] = &line;
    }
    const Table& table = step.side->table();
    data.write([&](Transaction& db) {
        for (const auto& [id, line] : ticked) {
            db.update(table, id, [&, &line = *line](Row& cheque) {
                for (const AnyField& field : step.unchanged) {
                    // Compared with the cheque as stored now, and before `apply`, which may itself
                    // change these fields.
                    if (cheque.value(field) != line.value(field))
                        throw Conflict(table);
                }
                step.apply(cheque, line, panel);
            });
        }
    });
}

} // namespace revoz
