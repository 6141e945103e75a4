// A document's save: its head and its lines are written change by change, so that what another workstation stored
// meanwhile, and this clerk did not touch, stays. Where both changed one field, the later save stands.
#pragma once

#include "core/context.h"

namespace revoz {

/// A document as its form read it, and as its clerk left it.
struct DocumentEdit {
    /// With the id of its stored row; a new document has none.
    Row head;
    /// In the order of the grid. A line that was read keeps the id of its stored row; a new one has none.
    std::vector<Row> lines;
    /// The head and the lines as they were read; nothing for a new document.
    Row headAsRead;
    std::vector<Row> linesAsRead;

    /// A stored document, to be changed and saved.
    static DocumentEdit asRead(const Row& head, const std::vector<Row>& lines) { return {head, lines, head, lines}; }
};

/// How a kind of document keeps its lines.
struct DocumentLines {
    /// The head's fields that every line carries, each beside its field of the line. The first is the document's
    /// number, by which the lines are found.
    std::vector<std::pair<AnyField, AnyField>> carried;
    /// Numbers the lines of a document, each once.
    NumberField lineNumber;
};

/// Writes what the clerk changed since reading: the head's changed fields, and the lines added, changed (their
/// changed fields) and removed. Then every stored line of the document carries the head's fields as stored, and the
/// lines that this save added or renumbered are numbered beside the others (numbersBeside), in the grid's order.
/// Returns the head's row. Throws DuplicateKey when a new document's number is in use, and Conflict when the
/// document is gone or a line that the clerk changed was removed meanwhile: then nothing is written.
RowId saveDocument(Transaction& db, const Context& context, const DocumentLines& kind, const DocumentEdit& document);

} // namespace revoz
