// What the message form and the to-do form have in common: a record whose number the numbering mode gives, previewed
// from its date and taken at the save, times and dates that fill themselves when entered empty, staff codes with
// their names, and query and browse windows that hand back a number.
#pragma once

#include "contacts/record_boxes.h"
#include "contacts/rules/numbers.h"
#include "framework/windows/record_form.h"

namespace revoz {

struct NumberedParts {
    QString caption;
    const RecordKind& kind;
    QString query, browse, print;
    /// The box when the date is left empty, and the stop box when there is none to number by at the save.
    const Message& dateMissing;
    const Message& dateMissingAtSave;
};

class NumberedForm : public RecordForm {
protected:
    NumberedForm(const Opening& opening, const NumberedParts& parts);

    /// Typed only while adding under the typed mode.
    KeyEditor& numberBox(const QString& caption, const QString& lookup);
    /// New records start on today. Leaving it while adding under a dated mode shows the number it would get.
    Editor& dateBox(const QString& caption);
    void add() override;
    bool mayBeSaved() override;
    /// The number, and the form goes to it; to the first record when there is none.
    void query() override;
    void browse() override;

    char mode() const { return numberingMode(app.marks, kind_); }

private:
    bool previewNumber();
    bool take();

    const RecordKind& kind_;
    const Message& dateMissing_;
    const Message& dateMissingAtSave_;
    QString query_, browse_;
};

} // namespace revoz
