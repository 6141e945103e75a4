/*
 * Writes a document in the caller's transaction: first the head, then the lines matched by row id,
 * then a pass over all stored lines. The head as stored, not as typed, supplies the fields that
 * lines carry. The last pass reads the lines back, so it also reaches those that another
 * workstation added.
 */
#include "framework/rules/document_save.h"

#include "framework/rules/record_logic.h"
#include "platform/tables/line_numbers.h"

namespace revoz {
namespace {

/// The head as it is stored once this save has written it.
Row storeHead(Transaction& db, const Context& context, const Table& heads, const AnyField& number,
              const DocumentEdit& document) {
    if (!document.head.id()) {
        // Looked up before appending, so a number in use stops the save before anything is
        // written.
        if (db.find(number, document.head.value(number)))
            throw DuplicateKey(context);
        return *db.fetch(heads, db.append(heads, document.head));
    }
    if (!db.fetch(heads, document.head.id()))
        throw Conflict(heads);
    return db.writeBack(heads, document.headAsRead, document.head, ConflictCheck::None);
}

} // namespace

RowId saveDocument(Transaction& db, const Context& context, const DocumentLines& kind, const DocumentEdit& document) {
    const auto& [number, lineDocument] = kind.carried.front();
    const Table& heads = *number.table;
    const Table& lines = *lineDocument.table;
    const Row head = storeHead(db, context, heads, number, document);

    // The lines that this save gives a number, in the order of the grid.
    std::vector<RowId> numbered;
    // Starts with every line that was read. Each line still in the grid is taken out below, so
    // what remains is what the clerk removed. The pointers stay valid because they point into the
    // document.
    std::map<RowId, const Row*> gone;
    for (const Row& line : document.linesAsRead)
        gone[line.id()] = &line;
    for (const Row& line : document.lines) {
        const auto original = gone.extract(line.id());
        if (!original) {
            Row added = line;
            // The line needs the document's number before it is stored, as the query below finds
            // lines by it.
            for (const auto& [from, to] : kind.carried)
                added.setValue(to, head.value(from));
            numbered.push_back(db.append(lines, added));
        } else if (!line.sameAs(*original.mapped())) {
            // Throws Conflict when another workstation removed the line: it is not brought back.
            db.writeBack(lines, *original.mapped(), line, ConflictCheck::None);
            // A line whose number the clerk changed is placed anew, like an added one; other
            // changes leave its number alone.
            if (line[kind.lineNumber] != (*original.mapped())[kind.lineNumber])
                numbered.push_back(line.id());
        }
    }
    for (const auto& [id, line] : gone) {
        if (db.fetch(lines, id)) // a line that both removed is as it should be
            db.remove(lines, id);
    }

    const std::vector<Row> stored = db.within(lineDocument, {head.value(number), head.value(number)}).toVector();
    // Numbers of lines that this save did not number: they stay as stored, and ours give way.
    std::set<Decimal> others;
    for (const Row& line : stored) {
        if (std::ranges::find(numbered, line.id()) == numbered.end())
            others.insert(line[kind.lineNumber]);
    }
    // Numbers are taken from the stored rows, in grid order, so that ours[at] belongs to
    // numbered[at].
    std::vector<Decimal> ours;
    for (const RowId id : numbered)
        ours.push_back((*std::ranges::find(stored, id, &Row::id))[kind.lineNumber]);
    const std::vector<Decimal> numbers = numbersBeside(ours, others);
    // Holds only the lines whose number has to change.
    std::map<RowId, Decimal> renumbered;
    for (std::size_t at = 0; at < numbered.size(); ++at) {
        if (numbers[at] != ours[at])
            renumbered[numbered[at]] = numbers[at];
    }
    for (const Row& line : stored) {
        const auto given = renumbered.find(line.id());
        const bool carries = std::ranges::all_of(
            kind.carried, [&](const auto& pair) { return line.value(pair.second) == head.value(pair.first); });
        // A line that already matches is not written, which leaves it untouched for other
        // workstations.
        if (carries && given == renumbered.end())
            continue;
        db.update(lines, line.id(), [&](Row& row) {
            for (const auto& [from, to] : kind.carried)
                row.setValue(to, head.value(from));
            if (given != renumbered.end())
                row.set(kind.lineNumber, given->second);
        });
    }
    return head.id();
}

} // namespace revoz
