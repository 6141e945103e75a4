// Where the tiles read their rows: the host's tables in the data folder, or the same tables on the database server
// (the menu tables and promotions as "ts_…", the goods side as "st_…", the holidays as "sa_…"). Every value goes to
// the server as a parameter.
#pragma once

#include "platform/tables/reader.h"

#include <optional>
#include <utility>
#include <vector>

#include <functional>

namespace revoz {
class RemoteConnection;
class DataFolder;
} // namespace revoz

namespace revoz::pos {

/// A field and the value it must have.
using Equal = std::pair<AnyField, Value>;

/// A value as it is compared and sent to the server: a text without its blanks, since stored texts are padded.
Value trimmedValue(const Value& value);
/// Whether a stored value is the one wanted, texts compared without their blanks.
bool sameValue(const Value& stored, const Value& wanted);

class RowSource {
public:
    virtual ~RowSource() = default;
    /// The rows with these values, ascending by `order` (stored order among equals), at most `limit` of them (0:
    /// all). Throws when the server fails.
    virtual std::vector<Row> rows(const Table& table, const std::vector<Equal>& equal,
                                  const std::optional<AnyField>& order = {}, int limit = 0) = 0;
    std::optional<Row> first(const Table& table, const std::vector<Equal>& equal) {
        std::vector<Row> found = rows(table, equal, {}, 1);
        return found.empty() ? std::nullopt : std::optional<Row>(found.front());
    }
};

/// The data folder's tables, inside a read.
class FileSource : public RowSource {
public:
    explicit FileSource(Reader& reader) : reader_(reader) {}
    std::vector<Row> rows(const Table& table, const std::vector<Equal>& equal, const std::optional<AnyField>& order,
                          int limit) override;

private:
    Reader& reader_;
};

/// The name of a host table on the server.
using ServerNames = std::function<std::string(const Table&)>;

/// The server's tables, in the host tables' shapes.
class ServerSource : public RowSource {
public:
    explicit ServerSource(RemoteConnection& connection, ServerNames names = {})
        : connection_(connection), names_(std::move(names)) {}
    std::vector<Row> rows(const Table& table, const std::vector<Equal>& equal, const std::optional<AnyField>& order,
                          int limit) override;

private:
    RemoteConnection& connection_;
    ServerNames names_;
};

/// Runs `work` on the rows of one path: inside one read of the data folder, or on the server's connection, where a
/// failed statement throws RemoteError out of it.
using ReadRows = std::function<void(const std::function<void(RowSource&)>&)>;
ReadRows fileRows(DataFolder& data);
ReadRows serverRows(RemoteConnection& connection, ServerNames names = {});

template <class Work>
auto readWith(const ReadRows& read, Work&& work) {
    std::optional<decltype(work(std::declval<RowSource&>()))> result;
    read([&](RowSource& source) { result.emplace(work(source)); });
    return std::move(*result);
}

} // namespace revoz::pos
