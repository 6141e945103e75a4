/*
 * Keeps a numbered head record and its lines together from adding to saving. The constructor ties
 * the lines buffer to the head's key and gives `logic` the save function of the document kind.
 * While adding, leaving the date box shows a previewed number, and mayBeSaved then takes the real
 * one; both work from the same numbering().
 */
#include "bank/document_form.h"

namespace revoz {

DocumentForm::DocumentForm(const Opening& opening, const DocumentParts& parts, const Numbered& numbered)
    : RecordForm(opening, parts.caption, parts.number, parts.head),
      lines(app.data, parts.lines, [this] { return record[keyField]; }), date_(parts.date), numbered_(numbered),
      query_(parts.query), browse_(parts.browse) {
    logic.addLines(lines);
    // The closure copies `save`, because `parts` is gone once the form is built. It passes the
    // rows as edited and as first read, so the save can tell what the clerk changed.
    logic.writes = [this, save = parts.save](Transaction& db) {
        return save(db, app, {record.row(), lines.rows(), record.asRead(), lines.asRead()});
    };
    setWindows(parts.query, parts.browse);
}

bool DocumentForm::typesNumbers() const {
    return isTypedScheme(app.marks.at(numbered_.scheme));
}

Numbering DocumentForm::numbering() const {
    return documentNumbering(app.marks, app.marks.at(numbered_.scheme), get(date_), "B");
}

KeyEditor& DocumentForm::numberBox(const QString& caption, const QString& lookup) {
    KeyEditor& box = key(keyField, caption).own().lookup(lookup, 5, 5);
    // The box is shut while adding under a scheme that allocates numbers, and open in all other
    // states.
    box.enabledWhen([this] { return state() != FormState::Add || typesNumbers(); });
    return box;
}

Editor& DocumentForm::dateBox(const QString& caption) {
    return date(date_, caption).calendar().test([this] { return previewNumber(); });
}

Grid& DocumentForm::numbersOnArrival(Grid& grid, const NumberField& lineNumber) {
    return grid.onArrive([this, lineNumber](int column) {
        // Position 0 gets number 1. A row that already has a number keeps it.
        if (column == 0 && editing() && lines[lineNumber] == 0)
            lines.set(lineNumber, lines.position() + 1);
    });
}

// The key is cleared first, so that a blank date or a full period leaves no stale preview. With a
// blank date, Ok fails the test and any other answer lets the clerk leave the box.
bool DocumentForm::previewNumber() {
    if (state() != FormState::Add || typesNumbers())
        return true;
    set(keyField, Text());
    if (get(date_).empty())
        return app.say(numbered_.blankDate) != Answer::Ok;
    try {
        set(keyField, numbered_.allocate(app.data, numbering(), NumberMode::Preview));
    } catch (const PeriodFull&) {
        app.say(msg::periodFull);
        return false;
    }
    return true;
}

bool DocumentForm::mayBeSaved() {
    if (state() != FormState::Add)
        return true;
    if (typesNumbers()) {
        if (!get(keyField).trimmed().empty())
            return true;
        app.say(msg::numberBlank);
        focus(keyField);
        return false;
    }
    if (get(date_).empty()) {
        app.say(numbered_.blankDate);
        focus(date_);
        return false;
    }
    // This overwrites the preview, and the number taken may differ from the one shown.
    try {
        set(keyField, numbered_.allocate(app.data, numbering(), NumberMode::Take));
    } catch (const PeriodFull&) {
        app.say(msg::periodFull);
        focus(date_);
        return false;
    }
    return true;
}

void DocumentForm::add() {
    RecordForm::add();
    set(date_, app._xtoday);
    refresh();
    focus(date_);
}

void DocumentForm::query() {
    logic.browse();
    if (const std::optional<Text> number = app.open(query_))
        logic.show(*number);
}

void DocumentForm::browse() {
    showChosen(app.open(browse_));
}

} // namespace revoz
