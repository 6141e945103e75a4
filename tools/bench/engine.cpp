// The table engine against plain SQLite, on 500,000 cheques.
#include "bench.h"

namespace revoz::bench {
namespace {

constexpr int chequeCount = 500'000;

std::string digest(Decimal total) {
    return std::to_string(std::int64_t(total.scaled(4)));
}

// Adds up in Decimal and turns only the total into an integer, to match SQLite's sum of integers.
std::string sumOf(Rows rows) {
    Decimal total;
    for (const Row& cheque : rows)
        total += cheque[checkin.amount];
    return digest(total);
}

// The number is read before the second step, which takes the statement to its end. A SQLite
// statement left on a row would keep its read transaction open while later cases write.
std::string onlyNumber(PlainSqlite::Statement& query) {
    query.step();
    const std::int64_t number = query.number(0);
    query.step();
    return std::to_string(number);
}

void compareReading(DataFolder& data, PlainSqlite& plain) {
    // No condition, so both sides have to visit all the rows.
    auto sum = plain.prepare("SELECT sum(amount) FROM checkin");
    compare(
        "scan-sum", 1.0, [&] { return data.read([](Reader& db) { return sumOf(db.all(checkin)); }); },
        [&] { return onlyNumber(sum.with({})); });

    const Range<Date> month{{2023, 5, 1}, {2023, 5, 31}};
    auto range = plain.prepare("SELECT sum(amount) FROM checkin WHERE cashdate BETWEEN ? AND ?");
    compare(
        "range-by-tag", 3.0,
        [&] { return data.read([&](Reader& db) { return sumOf(db.between(checkin.cashdate, month)); }); },
        [&] {
            return onlyNumber(range.with({month.from, month.to}));
        });

    std::vector<Text> numbers;
    // The largest n is 4999 * 97 = 484903, below the 500,000 in the table, so every number exists
    // and the result of `find` can be used directly. The step of 97 spreads the lookups over the
    // register.
    for (int i = 0; i < 5000; ++i)
        numbers.push_back(chequeNumber(i * 97));
    auto seek = plain.prepare("SELECT amount FROM checkin WHERE checkno = ? LIMIT 1");
    // Both sides go through the same loop. The amounts are joined in order, so one wrong cheque
    // among the 5,000 changes the digest.
    const auto seekAll = [&](const std::function<std::string(const Text&)>& amountOf) {
        std::string amounts;
        for (const Text& number : numbers)
            amounts += amountOf(number);
        return amounts;
    };
    compare(
        "seek", 3.0,
        [&] {
            return seekAll(
                [&](const Text& number) { return digest((*data.find(checkin.checkno, number))[checkin.amount]); });
        },
        [&] { return seekAll([&](const Text& number) { return onlyNumber(seek.with({number})); }); });
}

void compareWriting(DataFolder& data, PlainSqlite& plain) {
    auto insert = plain.insertInto(checkin);
    auto lastRow = plain.prepare("SELECT max(rowid) FROM checkin");
    // New cheques go on counting after those already stored. Even with six passes of both commit
    // cases n stays below 560,300, so no cheque number comes twice.
    int made = chequeCount;
    // Times so many transactions of so many rows each. The digest is the number of the last row,
    // which agrees only while both sides have stored equally many.
    const auto commits = [&](const char* name, double limit, int transactions, int rowsEach) {
        std::vector<std::vector<Row>> batches;
        const auto ours = [&] {
            RowId last;
            for (const std::vector<Row>& batch : batches) {
                data.write([&](Transaction& db) {
                    for (const Row& row : batch)
                        last = db.append(checkin, row);
                });
            }
            return std::to_string(last.record);
        };
        const auto reference = [&] {
            for (const std::vector<Row>& batch : batches) {
                plain.run("BEGIN");
                for (const Row& row : batch)
                    insert.withRow(row).step();
                plain.run("COMMIT");
            }
            return onlyNumber(lastRow.with({}));
        };
        // The rows are made here, outside the timed part, and both sides then store the same ones.
        // Row i goes to batch i / rowsEach: with one row each, row 7 is batch 7; with 10,000 in
        // one transaction, all go to batch 0.
        compare(name, limit, ours, reference, [&] {
            batches.assign(transactions, {});
            for (int i = 0; i < transactions * rowsEach; ++i)
                batches[i / rowsEach].push_back(seededCheque(checkin, made++));
        });
    };
    // The first shows what a commit costs, the second what a row costs when many share one commit.
    commits("commit-one", 3.0, 50, 1);
    commits("commit-10000", 2.0, 1, 10'000);

    // After the rebuild each side looks up the earliest due date, ours as the day number that
    // SQLite stores. The rows added by the commit cases are the same on both sides, so this holds
    // whether or not those ran.
    auto least = plain.prepare("SELECT min(cashdate) FROM checkin");
    const auto ours = [&] {
        data.reindex(checkin);
        return std::to_string(data.read([](Reader& db) { return db.extent(checkin.cashdate); }).from.julian());
    };
    compare("reindex", 2.0, ours, [&] {
        plain.run("REINDEX checkin");
        return onlyNumber(least.with({}));
    });
}

const Cases engine({"scan-sum", "range-by-tag", "seek", "commit-one", "commit-10000", "reindex"}, [] {
    Office office;
    DataFolder& data = office.app.data;
    const DataUse use = data.enter();
    fillTable(data, checkin, chequeCount, [](int n) { return seededCheque(checkin, n); });
    PlainSqlite plain;
    plain.copy(data, checkin);
    compareReading(data, plain);
    compareWriting(data, plain);
});

/// The cost of a share: 50 durable one-row commits into a folder on it, against the same on the local disk. The share
/// is the first mount that REVOZ_SHARE names, as on the share test bed; the figure has no limit.
const Cases onShare({"share-commit-one"}, [] {
    const QString mounts = qEnvironmentVariable("REVOZ_SHARE");
    // Without a share the case is left out with a message. That is no failure, so a run of all
    // cases can still succeed.
    if (mounts.isEmpty()) {
        std::printf("share-commit-one needs REVOZ_SHARE=first-mount:second-mount, as tests/share/bed makes them\n");
        return;
    }
    // Declared before the offices, so that the folders are removed after the offices that use them
    // are gone.
    const TempFolder share(Path(mounts.section(':', 0, 0).toStdString()) / "bench-XXXXXX"),
        disk(std::filesystem::temp_directory_path() / "bench-XXXXXX");
    Office shared(share.path()), local(disk.path());
    int made = 0;
    std::vector<Row> rows;
    const auto commits = [&](DataFolder& data) {
        return [&] {
            RowId last;
            // The transaction is inside the loop, so each of the 50 rows is committed by itself.
            for (const Row& row : rows)
                last = data.write([&](Transaction& db) { return db.append(checkin, row); });
            // The digest is the count of stored rows: 50 after the warm-up, then 100, up to 300.
            // The rows are counted within the timed part on both sides.
            return std::to_string(data.read([](Reader& db) { return db.all(checkin).toVector().size(); }));
        };
    };
    const DataUse onShare = shared.app.data.enter(), onDisk = local.app.data.enter();
    // No ratio is greater than infinity, so the case can fail only if the counts differ.
    compare("share-commit-one", std::numeric_limits<double>::infinity(), commits(shared.app.data),
            commits(local.app.data), [&] {
                rows.clear();
                for (int i = 0; i < 50; ++i)
                    rows.push_back(seededCheque(checkin, made++));
            });
});

} // namespace
} // namespace revoz::bench
