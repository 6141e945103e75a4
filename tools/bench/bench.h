// A case runs our code and a reference on the same seeded data, and compares their times as a ratio.
//
// To be fair, a SQLite reference has the same columns (text trimmed, numbers and dates as integers), the same indexes,
// the same sync setting and the same transactions, with prepared statements and nothing else tuned; and ours is the
// code that the forms call.
#pragma once

#include "support/office.h"

struct sqlite3;
struct sqlite3_stmt;

namespace revoz::bench {

/// One run. It returns a digest of its result, which must be the same on both sides.
using Run = std::function<std::string()>;

/// Runs both once to warm them, then five times in turn, and prints the line of the medians. `reset` runs, untimed,
/// before each pair of runs.
void compare(const char* name, double limit, const Run& ours, const Run& reference,
             const std::function<void()>& reset = {});

/// Prints the line of a figure that has a fixed limit and no reference.
void atMost(const char* name, double limit, double figure);

/// Adds cases to the benchmark: `const Cases mine({"aging"}, [] { compare("aging", ...); });`
struct Cases {
    Cases(std::vector<std::string> names, std::function<void()> run);
};
/// Whether the command line asks for this case.
bool wanted(const std::string& name);

/// A run's result as a digest of each row's text and number, in order.
class Digest {
public:
    void add(const std::string& text, std::int64_t number) {
        hash_ = hash_ * 31 + std::hash<std::string>()(text) + std::size_t(number);
    }
    std::string str() const { return std::to_string(hash_); }

private:
    std::size_t hash_ = 0;
};

/// The same rows in a plain SQLite file.
class PlainSqlite {
public:
    PlainSqlite();
    ~PlainSqlite();

    class Statement {
    public:
        Statement(sqlite3* db, const std::string& sql);
        Statement(const Statement&) = delete;
        ~Statement();

        /// Starts a new run with these parameters, as Reader::select would take them.
        Statement& with(const std::vector<Value>& values);
        /// The same with every column of a row.
        Statement& withRow(const Row& row);
        bool step();
        std::int64_t number(int column) const;
        std::string text(int column) const;
        /// Reads every column of the current row, as a program that uses them would.
        void readAll() const;

    private:
        void bind(int index, const TagKey& key);

        sqlite3_stmt* statement_ = nullptr;
    };

    void run(const std::string& sql);
    Statement prepare(const std::string& sql) { return {db_, sql}; }
    Statement insertInto(const Table& table);
    /// Creates the table with an index for each tag.
    void create(const Table& table);
    /// Creates it and copies our stored rows into it.
    void copy(DataFolder& data, const Table& table);

private:
    TempFolder folder_;
    sqlite3* db_ = nullptr;
};

/// The nth seeded cheque: due in 2021 to 2025, of one of so many partners and ten accounts, keys out of order.
Row seededCheque(const Table& table, int n, int partners = 5000);
Text chequeNumber(int n);
Text partnerCode(int n);
Text accountCode(int n);
/// Replaces a table's rows by `count` made ones, without holding them in memory.
void fillTable(DataFolder& data, const Table& table, int count, const std::function<Row(int)>& make);
/// The customers and accounts of the seeded cheques.
void fillMasterData(DataFolder& data);
/// For a reference's query: the cheques received, as `c`, joined to those.
inline const std::string withNames =
    " FROM checkin c LEFT JOIN ctm ON ctm.ctmno = c.ctmno LEFT JOIN account a ON a.accno = c.accno ";

} // namespace revoz::bench
