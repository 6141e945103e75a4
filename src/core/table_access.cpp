/*
 * Opens a table by name, be it one of the database's or a free file, and hides the difference
 * behind one object. The constructor settles the kind: table_ is set for a database table and
 * free_ is filled otherwise, and rows, tryLock and appenddb branch on it. Locks gather in the
 * object until unlockdb lets them go together.
 */
#include "core/table_access.h"

#include "platform/os/waiting.h"

#include <QRegularExpression>

namespace revoz {
namespace {

AnyField parseDefinition(const QString& definition) {
    static const QRegularExpression pattern(R"(^\s*(\w+)\s+([CNDLM])\s*(?:\(\s*(\d+)\s*(?:,\s*(\d+)\s*)?\))?\s*$)",
                                            QRegularExpression::CaseInsensitiveOption);
    const auto match = pattern.match(definition);
    // A definition that does not match gets the type '?' and, from its empty capture, width 0,
    // which the range check below rejects. "tel C(30)" gives width 30 and no decimals.
    const auto type = FieldType(match.hasMatch() ? match.captured(2)[0].toUpper().toLatin1() : '?');
    const int width = type == FieldType::Date   ? 8
                      : type == FieldType::Flag ? 1
                      : type == FieldType::Memo ? 4
                                                : match.captured(3).toInt();
    const int decimals = type == FieldType::Number ? match.captured(4).toInt() : 0;
    if (width < 1 || width > 254 || decimals >= width)
        throw Error("欄位定義不正確(" + definition.toStdString() + ")");
    return {match.captured(1).toStdString(), type, width, decimals};
}

} // namespace

OpenTable::OpenTable(Context& context, const QString& ctablename, LockKind kind)
    : context_(context), table_(context.data.findTable(ctablename.trimmed().toStdString())) {
    if (table_) {
        use_ = context.data.open(*table_, kind);
        return;
    }
    const QString name = ctablename.trimmed();
    const QString file = context.resolve(name).has_extension() ? name : name + ".dbf";
    free_.emplace(context.find(file).value_or(context.resolve(file)),
                  kind == LockKind::Shared ? FreeTable::Access::Write : FreeTable::Access::Exclusive);
}

std::vector<Row> OpenTable::rows() {
    return free_ ? free_->rows().toVector()
                 : context_.data.read([&](Reader& db) { return db.all(*table_).toVector(); });
}

// Record 0 means the whole table. This gives up after FreeTable::patience, so the callers loop and
// show their message after each failed wait.
bool OpenTable::tryLock(std::uint32_t record) {
    return waitUntil(
        [&] {
            if (free_)
                return record ? free_->tryLockRecord(record) : free_->tryLockFile();
            DataUse lock = context_.data.tryLock(*table_, record);
            return lock && locks_.emplace_back(std::move(lock));
        },
        FreeTable::patience);
}

void OpenTable::lockfdb() {
    unlockdb(); // the file lock takes the place of any record locks
    while (!tryLock(0))
        context_.say(msg::fileLocked);
    fileLocked_ = true;
}

void OpenTable::lockrdb(std::uint32_t record) {
    // A file lock held by this object covers the record, so none is sought.
    while (!fileLocked_ && !tryLock(record))
        context_.say(msg::recordLocked);
}

std::uint32_t OpenTable::appenddb() {
    const std::uint32_t record =
        free_ ? free_->append({Row(free_->shape())})
              : context_.data.write([&](Transaction& db) { return db.append(*table_, table_->blankRow()).record; });
    // The row is already in the table here, so another user may lock it first; then this waits.
    lockrdb(record);
    return record;
}

void OpenTable::unlockdb() {
    fileLocked_ = false;
    locks_.clear();
    if (free_)
        free_->unlock();
}

OpenTable openfile(Context& context, const QString& ctablename) {
    return {context, ctablename, LockKind::Shared};
}

// Only FileInUse becomes an empty result; other errors go on to the caller.
std::optional<OpenTable> openonly(Context& context, const QString& ctablename) try {
    return OpenTable(context, ctablename, LockKind::Exclusive);
} catch (const FileInUse&) {
    context.say(msg::fileInUse, ctablename.trimmed());
    return std::nullopt;
}

FreeTable createdbf(const Path& path, const QStringList& definitions) {
    Shape shape;
    // All definitions are parsed before the file is created, so a wrong one leaves no file behind.
    for (const QString& definition : definitions)
        shape.add(parseDefinition(definition));
    const Path file = path.has_extension() ? path : Path(path) += ".dbf";
    FreeTable::create(file, shape);
    return FreeTable(file, FreeTable::Access::Exclusive);
}

} // namespace revoz
