/*
 * Gives each new record its number in the way that mode() selects. Under '1' the user types it;
 * under the other modes nextNumber makes it from the date, first as a preview to show and then, in
 * mayBeSaved, as the number actually taken. The taken number overwrites the preview, so the two
 * may differ.
 */
#include "contacts/numbered_form.h"

#include "contacts/rules/messages.h"

namespace revoz {

NumberedForm::NumberedForm(const Opening& opening, const NumberedParts& parts)
    : RecordForm(opening, parts.caption, parts.kind.number, parts.kind.number), kind_(parts.kind),
      dateMissing_(parts.dateMissing), dateMissingAtSave_(parts.dateMissingAtSave), query_(parts.query),
      browse_(parts.browse) {
    setWindows(parts.query, parts.browse, parts.print);
}

KeyEditor& NumberedForm::numberBox(const QString& caption, const QString& lookup) {
    KeyEditor& box = key(keyField, caption).own().lookup(lookup, 5, 5);
    box.enabledWhen([this] { return state() == FormState::Add && mode() == '1'; });
    return box;
}

Editor& NumberedForm::dateBox(const QString& caption) {
    return dayBox(*this, kind_.date, caption).test([this] { return previewNumber(); });
}

// Runs as the date box's test. The old preview is cleared first, so a missing date or a full
// period leaves no stale number on screen.
bool NumberedForm::previewNumber() {
    if (state() != FormState::Add || (mode() != '2' && mode() != '3'))
        return true;
    set(keyField, Text());
    // Ok fails the test; another answer lets the empty date stand.
    if (get(kind_.date).empty())
        return app.say(dateMissing_) != Answer::Ok;
    try {
        set(keyField, nextNumber(app.data, app.marks, kind_, get(kind_.date), NumberMode::Preview));
    } catch (const PeriodFull&) {
        app.say(msg::periodNumbersUsedUp);
        return false;
    }
    return true;
}

void NumberedForm::add() {
    RecordForm::add();
    if (mode() == '1')
        return focus(keyField); // the date is filled when it is entered
    set(kind_.date, app._xtoday);
    // previewNumber passes over mode '0', so its preview is made here; '2' and '3' wait until the
    // date is left.
    if (mode() == '0') {
        try {
            set(keyField, nextNumber(app.data, app.marks, kind_, get(kind_.date), NumberMode::Preview));
        } catch (const PeriodFull&) {
            app.say(msg::periodNumbersUsedUp);
        }
    }
    focus(kind_.date);
}

bool NumberedForm::take() {
    try {
        set(keyField, nextNumber(app.data, app.marks, kind_, get(kind_.date), NumberMode::Take));
        return true;
    } catch (const PeriodFull&) {
        app.say(msg::periodNumbersUsedUp);
        focus(kind_.date);
        return false;
    }
}

bool NumberedForm::mayBeSaved() {
    if (state() != FormState::Add)
        return true;
    if (mode() == '1') {
        if (!get(keyField).trimmed().empty())
            return true;
        app.say(msg::numberNotEntered);
        focus(keyField);
        return false;
    }
    if (mode() != '0' && get(kind_.date).empty()) {
        app.say(dateMissingAtSave_);
        focus(kind_.date);
        return false;
    }
    // Comes last, so that a refusal above takes no number.
    return take();
}

void NumberedForm::query() {
    logic.browse();
    logic.show(app.open(query_).value_or(Text()).trimmed());
}

void NumberedForm::browse() {
    // The current number goes along as the record to show. Quitting stays distinct from a choice
    // here, whereas query() turns it into an empty text.
    const std::optional<Text> chosen = app.open(browse_, {.given = KeyToShow{record[keyField]}});
    showChosen(chosen ? std::optional(chosen->trimmed()) : std::nullopt);
}

} // namespace revoz
