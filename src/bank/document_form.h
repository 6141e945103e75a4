// What the deposit and withdrawal form and the forecast form have in common: a numbered head with lines, a number
// that is previewed from the date and taken at the save, and query and browse windows that may find nothing.
#pragma once

#include "bank/messages.h"
#include "core/document_numbers.h"
#include "framework/rules/document_save.h"
#include "framework/windows/record_form.h"

namespace revoz {

/// How one kind of document is numbered.
struct Numbered {
    /// The numbering scheme: "1" typed by the user, "2" and "3" by day, anything else by month.
    Mark scheme;
    Text (*allocate)(DataFolder& data, const Numbering& numbering, NumberMode mode);
    /// The stop box when there is no date to number by.
    Message blankDate;
};

/// The parts of one document form.
struct DocumentParts {
    QString caption;
    TextField number;
    DateField date;
    const View& head;
    const View& lines;
    QString query, browse;
    /// Writes what the clerk changed, and gives the head's stored row.
    RowId (*save)(Transaction& db, const Context& context, DocumentEdit document);
};

class DocumentForm : public RecordForm {
protected:
    DocumentForm(const Opening& opening, const DocumentParts& parts, const Numbered& numbered);

    /// Typed only while adding under the typed scheme.
    KeyEditor& numberBox(const QString& caption, const QString& lookup);
    /// New documents start on today. Leaving the box while adding shows the number it would get.
    Editor& dateBox(const QString& caption);

    /// Lines' grid: while editing, a row that arrives in its first column without a number gets its place.
    Grid& numbersOnArrival(Grid& lines, const NumberField& lineNumber);

    /// Refuses a new document without a number, or without a date to number it by, and takes its number.
    bool mayBeSaved() override;
    /// Starts on the date, under every scheme.
    void add() override;
    /// Quitting the query window, or the browse window, leaves the form on its document.
    void query() override;
    void browse() override;

    ViewBuffer lines;

private:
    bool typesNumbers() const;
    Numbering numbering() const;
    bool previewNumber();

    DateField date_;
    Numbered numbered_;
    QString query_, browse_;
};

} // namespace revoz
