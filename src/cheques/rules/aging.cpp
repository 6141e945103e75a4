/*
 * Selects the cheques of one side, gives each its age in days and a bucket label, and returns them
 * sorted by age. `chequesToAge` picks and names the rows within one read, then `setAges` works on
 * them in memory, and the sort comes last because it needs the ages and buckets. The date kind
 * steers both steps: it sets the earliest due date to read and the day from which the age counts.
 */
#include "cheques/rules/aging.h"

namespace revoz {
namespace {

bool countsFromBaseDate(const Panel& filters) {
    return filters.option(filter::dateKind) == 1;
}

ResultSet chequesToAge(Reader& db, const Register& side, const Panel& filters) {
    const Range<Text> partners = filters[filter::partners];
    const Range<Date> due{countsFromBaseDate(filters) ? filters[filter::baseDate] : Date(), {9999, 12, 31}};
    std::vector<std::optional<Text>> words; // by status from 1; nothing for one that is left out
    // The size before each push is the position of the word, so it picks the box of the same
    // status.
    for (const QString& word : statusWords(side))
        words.push_back(filters[filter::keeps[words.size()]] ? std::optional<Text>(word) : std::nullopt);

    ResultSet found(side.withNames({aged::days, aged::status, aged::bucket}));
    for (const Row& cheque : db.between(side.cashdate, due)) {
        const std::int64_t status = cheque[checkin.outchk].toInt();
        // A status without a word yields an empty text, not nothing, so the cheque passes the test
        // below with a blank status.
        const std::optional<Text> word = status >= 1 && status <= std::ssize(words) ? words[status - 1] : Text();
        if (word && partners.contains(cheque[side.partners.code]))
            found.add(cheque).set(aged::status, *word);
    }
    fillNames(db, side, found);
    return found;
}

void setAges(ResultSet& cheques, const Register& side, const Panel& filters) {
    const int groups = int(filters[filter::groups].toInt()), interval = int(filters[filter::interval].toInt());
    const std::optional base = countsFromBaseDate(filters) ? std::optional(filters[filter::baseDate]) : std::nullopt;
    // Many cheques share an age, so each label is built once.
    std::unordered_map<int, Text> buckets;
    for (Row& cheque : cheques.rows()) {
        const Date start = base ? *base : cheque[side.datadate], due = cheque[side.cashdate];
        if (start.empty() || due.empty())
            continue;
        // From 1 June to 30 June is 30 days. A due date two days before the start gives -1, which
        // gets a blank bucket.
        const int age = due - start + 1;
        const auto [bucket, isNew] = buckets.try_emplace(age);
        if (isNew)
            bucket->second = bucketOf(age, groups, interval);
        cheque.set(aged::days, age).set(aged::bucket, bucket->second);
    }
}

} // namespace

const QStringList& statusWords(const Register& side) {
    static const QStringList received{"未兌", "已兌", "退票", "票貼", "轉付", "撤票"}, issued{"未兌", "已兌", "作廢"};
    return &side.table() == &checkin ? received : issued;
}

Text bucketOf(int age, int groups, int interval) {
    const int lastFrom = (groups - 1) * interval;
    if (groups < 1 || age < 0)
        return {};
    // With 3 groups of 30 days, age 60 already belongs here. An interval of 0 also ends here,
    // before the division below.
    if (age >= lastFrom)
        return QString("%1天以上").arg(lastFrom);
    // With an interval of 30, age 30 gives 29 / 30 * 30 = 0 and so "0~30", while age 31 gives 30
    // and so "31~60".
    const int before = std::max(age - 1, 0) / interval * interval;
    return QString("%1~%2").arg(before == 0 ? 0 : before + 1).arg(before + interval);
}

ResultSet aging(DataFolder& data, const Register& side, const Panel& filters) {
    ResultSet cheques = data.read([&](Reader& db) { return chequesToAge(db, side, filters); });
    setAges(cheques, side, filters);
    // Undated cheques go before those that are really 0 days old, so that they do not break up the first bucket.
    cheques.sortBy({aged::days, aged::bucket, side.cashdate});
    return cheques;
}

} // namespace revoz
