#include "cheques/rules/batch_step.h"

namespace revoz {

ResultSet loadCandidates(DataFolder& data, const BatchStep& step, const Panel& panel) {
    return data.read([&](Reader& db) {
        ResultSet lines(step.lineShape());
        for (const Row& cheque : step.among ? step.among(db, panel) : db.all(step.side->table())) {
            if (step.isCandidate(cheque, panel))
                lines.add(cheque).set(batch::tick, step.startTicked);
        }
        fillNames(db, *step.side, lines);
        return lines;
    });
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
                    if (cheque.value(field) != line.value(field))
                        throw Conflict(table);
                }
                step.apply(cheque, line, panel);
            });
        }
    });
}

} // namespace revoz
