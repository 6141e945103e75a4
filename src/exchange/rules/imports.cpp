/*
 * Imports in two stages: fittedRows reads and checks the whole source and converts its rows to the
 * target's shape, then importTable stores them in one transaction. A fault in the source therefore
 * shows before the target is touched. What differs between imports comes in through ImportKind,
 * whose takes and complete functions run once a row is converted.
 */
#include "exchange/rules/imports.h"

#include "platform/os/paths.h"
#include "platform/tables/free_table.h"
#include "platform/tables/row_converter.h"

#include <unordered_map>

namespace revoz {
namespace {

void requireFields(const Shape& source, const ImportKind& kind) {
    std::vector<AnyField> needed = kind.needs;
    needed.push_back(kind.code);
    for (const AnyField& field : needed) {
        const Column* column = source.find(field.name());
        // The blank values are compared to test the type alone; widths may differ.
        if (!column || !column->blank().sameTypeAs(field.blank()))
            throw UnfitSource();
    }
}

/// The target's fields that come from the source.
Shape fromSource(const ImportKind& kind) {
    // Fields that complete() fills are left out, so a source field of the same name is neither
    // converted nor able to clash with them.
    const Shape& all = kind.target->shape();
    if (kind.filledHere.empty())
        return all;
    std::vector<AnyField> kept;
    for (const Column& column : all.columns()) {
        if (std::ranges::none_of(kind.filledHere, [&](const AnyField& own) { return own.name() == column.name(); }))
            kept.push_back(column);
    }
    return Shape(kept);
}

/// The rows that the import takes, as they will be stored. Every value that the import reads is checked, in every
/// row, so that a value that is none refuses the import, and a code that our field would cut refuses it too.
std::vector<Row> fittedRows(const Path& file, const ImportKind& kind, const Progress& progress) try {
    FreeTable source(file, FreeTable::Access::ReadAlone);
    requireFields(source.shape(), kind);
    const Shape& target = kind.target->shape();
    const Shape copied = fromSource(kind);
    const RowConverter convert(source.shape(), copied, RowConverter::OnClash::Refuse, RowConverter::Source::Outside);
    // Needed only when fields were left out: it brings the row back to the target's full shape, so
    // that complete() has fields to set.
    const std::optional<RowConverter> widen =
        copied == target ? std::nullopt : std::optional<RowConverter>(std::in_place, copied, target);
    // Needed fields may have no counterpart in the target, so the conversion alone would not cover
    // them.
    std::vector<const Column*> read;
    for (const AnyField& field : kind.needs)
        read.push_back(&source.shape().column(field));
    std::vector<TextField> codes = kind.codes;
    codes.push_back(kind.code);

    std::vector<Row> rows;
    for (const Row& row : source.rows()) {
        for (const Column* column : read)
            row.checkedValueAt(*column);
        Row fitted = widen ? (*widen)(convert(row)) : convert(row);
        if (kind.complete) {
            try {
                kind.complete(row, fitted);
            } catch (const ValueTooWide& error) {
                // The record number is added here because complete() works on a row without
                // reporting which one failed.
                throw UnfitSource("第" + std::to_string(row.id().record) + "筆的" + error.what());
            }
        }
        // This runs after complete(), so takes() sees the finished row. Codes are tested only in
        // rows that are taken: a code too wide in a row left out does not stop the import.
        if (!kind.takes || kind.takes(row, fitted)) {
            // The source row is tested, since the fitted one has already been brought to the
            // target's width.
            for (const TextField& code : codes)
                requireWhole(row, code, target.column(code).width);
            rows.push_back(std::move(fitted));
        }
        progress.show(row.id().record, source.recordCount());
    }
    return rows;
} catch (const FileMissing&) {
    // Passed on as it is, ahead of the FileError handler below, which reports what it catches as
    // UnreadableSource.
    throw;
} catch (const FileInUse&) {
    throw;
} catch (const UnfitValue& error) {
    throw UnfitSource(error.cause());
} catch (const FileDamaged&) {
    throw UnfitSource();
} catch (const FileError& error) {
    throw UnreadableSource(error.path());
}

} // namespace

int importTable(DataFolder& data, const Path& source, const ImportKind& kind, Duplicates duplicates,
                const Progress& progress) {
    // Tested before the source is opened, because the target cannot be its own source.
    if (samePlace(source, resolvePath(data.path(), kind.target->fileName())))
        throw FileInUse(kind.target->fileName());
    const std::vector<Row> rows = fittedRows(source, kind, progress);

    return data.write([&](Transaction& transaction) {
        // Each code once: a code that the source brings twice deletes its stored rows once, and both are added.
        std::unordered_map<Text, bool> onFile;
        for (const Row& row : rows) {
            // Taken from the fitted row, so it is compared in the form in which it will be stored.
            const Text code = row[kind.code];
            if (onFile.contains(code))
                continue;
            const std::vector<Row> stored = transaction.matching(kind.code, code).toVector();
            onFile[code] = !stored.empty();
            if (duplicates == Duplicates::Replace) {
                for (const Row& old : stored)
                    transaction.remove(*kind.target, old.id());
            }
        }
        // What was on file is settled before the first append, so rows added here do not count as
        // stored. With Keep, a code that the source brings twice adds two rows if it was not on
        // file and none if it was.
        int added = 0;
        for (const Row& row : rows) {
            if (duplicates == Duplicates::Keep && onFile.at(row[kind.code]))
                continue;
            transaction.append(*kind.target, row);
            progress.show(++added, std::int64_t(rows.size()));
        }
        return added;
    });
}

} // namespace revoz
