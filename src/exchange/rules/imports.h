// Rows from another program's table file into one of ours, matched by field name, all or nothing.
//
// The source is only read: opened so that nobody else may have it open meanwhile, and never written. Its rows are
// first fitted to our fields, so that a code too wide for ours is tested as it will be stored.
#pragma once

#include "core/dialogs.h"
#include "platform/tables/data_folder.h"

namespace revoz {

/// What to do with a source row whose code is already on file.
enum class Duplicates {
    Keep = 1,    ///< "忽略": the stored row stays, the source row is dropped
    Replace = 2, ///< "取代": every stored row of that code gives way to the source's rows of it
};

/// The file is no table, lacks a field that the import needs, or holds a value that our field cannot take. The
/// cause, on the line below, names the row and the field where it can.
class UnfitSource : public Error {
public:
    explicit UnfitSource(const std::string& cause = {})
        : Error("所選擇的匯入檔格式不正確，請確認" + (cause.empty() ? "" : "\n" + cause)) {}
};

/// The source or its memo file is there but cannot be read, such as a folder.
class UnreadableSource : public FileError {
public:
    explicit UnreadableSource(const Path& path) : FileError(path, "無法讀取檔案") {}
};

/// All that one import differs in from another.
struct ImportKind {
    const Table* target;
    /// The target's field by which rows are the same. A code that it cannot hold whole refuses the import.
    TextField code;
    /// Other fields that hold a row's code, which are never cut either.
    std::vector<TextField> codes;
    /// Fields the source must have, of these kinds, besides the code.
    std::vector<AnyField> needs;
    /// Target fields that complete() fills, whatever the source has of that name.
    std::vector<AnyField> filledHere;
    /// Whether the source row, and the target row it has become, are imported.
    std::function<bool(const Row& source, const Row& fitted)> takes;
    std::function<void(const Row& source, Row& fitted)> complete;
};

/// Returns how many rows were added. Throws FileMissing and UnreadableSource naming the file, FileInUse (also when
/// the source is the target's own file), UnfitSource, CodeTooLong, and the errors of a failed save; whatever it
/// throws, the target is as it was.
int importTable(DataFolder& data, const Path& source, const ImportKind& kind, Duplicates duplicates,
                const Progress& progress);

} // namespace revoz
