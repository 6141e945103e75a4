// bench [case ...]: prints "name ours_ms reference_ms ratio limit" for each case, and fails past a limit.
#include "bench.h"

#include "platform/tables/staging.h"
#include "support/no_display.h"

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <random>

namespace revoz::bench {
namespace {

// Odd, so that the median is one measured time. `compare` makes one pass more than this, for the
// warm-up.
constexpr int rounds = 5;

std::vector<std::string> asked;
int failures = 0;

// Cases objects in other files register while static data is being set up, in no fixed order
// between files. A local static is built on the first call, so the list exists whichever file
// comes first.
auto& allCases() {
    static std::vector<std::pair<std::vector<std::string>, std::function<void()>>> all;
    return all;
}

std::string timed(const Run& run, std::vector<double>& times) {
    const auto start = std::chrono::steady_clock::now();
    std::string digest = run();
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    return digest;
}

// Needs rounds + 1 times with the warm-up first, and sorts only what follows it: 90, 12, 10, 14,
// 11, 13 becomes 90, 10, 11, 12, 13, 14, and index 1 + 5 / 2 = 3 gives 12.
double medianAfterWarmUp(std::vector<double> times) {
    std::sort(times.begin() + 1, times.end());
    return times[1 + rounds / 2];
}

Text code(const char* format, int number) {
    return QString::asprintf(format, number);
}

} // namespace

Cases::Cases(std::vector<std::string> names, std::function<void()> run) {
    allCases().emplace_back(std::move(names), std::move(run));
}

bool wanted(const std::string& name) {
    return asked.empty() || std::ranges::count(asked, name);
}

void compare(const char* name, double limit, const Run& ours, const Run& reference,
             const std::function<void()>& reset) {
    // main runs a whole group when one of its names is asked for, so the comparison checks its own
    // name again.
    if (!wanted(name))
        return;
    std::vector<double> ourTimes, referenceTimes;
    for (int round = 0; round <= rounds; ++round) {
        if (reset)
            reset();
        const std::string our = timed(ours, ourTimes), their = timed(reference, referenceTimes);
        // The warm-up's digests are compared too. A difference counts as one failure for the
        // round, and the line of times is still printed.
        if (our != their) {
            std::fprintf(stderr, "%s: the results differ: %s against %s\n", name, our.c_str(), their.c_str());
            ++failures;
        }
    }
    const double our = medianAfterWarmUp(ourTimes), their = medianAfterWarmUp(referenceTimes);
    std::printf("%s %.1f %.1f %.2f %.1f\n", name, our, their, our / their, limit);
    std::fflush(stdout);
    failures += our / their > limit;
}

void atMost(const char* name, double limit, double figure) {
    std::printf("%s %.1f - - %.1f\n", name, figure, limit);
    failures += figure > limit;
}

// The LL factor keeps the product from overflowing an int. 1 gives AB7654321; 2 gives 15308642 -
// 9999991, so AB5308651.
Text chequeNumber(int n) {
    return code("AB%07d", int(n * 7'654'321LL % 9'999'991)); // a permutation, since the modulus is prime
}

Text partnerCode(int n) {
    return code("P%05d", n);
}

Text accountCode(int n) {
    return code("A%02d", n);
}

// The generator is seeded from n alone, so the same n gives the same row in every run. Adding,
// dropping or moving a draw changes the fields drawn after it.
Row seededCheque(const Table& table, int n, int partners) {
    std::minstd_rand random(n * 2'654'435'761u + 1);
    random.discard(2);
    static const Text bank = "青山銀行城中分行";
    // 2021 to 2025 have 1826 days with the one leap day, so the last due date is 31 December 2025.
    const Date due = Date(2021, 1, 1) + random() % 1826;
    Row row = table.blankRow();
    row.set(checkin.cashino, "0000").set(checkin.checkno, chequeNumber(n)).set(checkin.paybank, bank);
    row.set(checkin.amount, Decimal::fromScaled(random() % 50'000'000, 2)).set(checkin.outchk, 1 + random() % 3);
    row.set(checkin.cashdate, due)
        .set(checkin.datadate, due - random() % 90)
        .set(checkin.cashday, 2)
        .set(checkin.pcashdate, due + 2);
    row.set(&table == &checkin ? checkin.ctmno : checkout.supno, partnerCode(int(random() % partners)));
    row.set(checkin.accno, accountCode(int(random() % 10))).set(checkin.titleno, "01");
    return row;
}

void fillTable(DataFolder& data, const Table& table, int count, const std::function<Row(int)>& make) {
    data.replaceFiles([&](Staging& staging) {
        TableWriter writer = staging.table(table);
        for (int n = 0; n < count; ++n)
            writer.append(make(n));
        writer.finish();
    });
    data.reindex(table);
}

void fillMasterData(DataFolder& data) {
    constexpr int partnerCount = 5'000, accountCount = 10;
    // 37 and 5,000 share no factor, so the names are distinct and do not follow the codes: P00001
    // gets number 37, P00136 gets 32.
    fillTable(data, ctm, partnerCount, [](int n) {
        return ctm.blankRow()
            .set(ctm.ctmno, partnerCode(n))
            .set(ctm.ctmname, QString("第%1商行").arg(n * 37 % partnerCount));
    });
    fillTable(data, account, accountCount, [](int n) {
        return account.blankRow().set(account.accno, accountCode(n)).set(account.accname, QString("青山銀行%1").arg(n));
    });
}

} // namespace revoz::bench

int main(int argc, char** argv) {
    using namespace revoz::bench;
    revoz::useNoDisplay();
    const QApplication application(argc, argv);
    // QApplication takes the options it knows out of argv and lowers argc, so the case names are
    // read after it is built.
    asked.assign(argv + 1, argv + argc);
    for (const auto& [names, run] : allCases()) {
        if (std::ranges::any_of(names, wanted))
            run();
    }
    return failures ? EXIT_FAILURE : EXIT_SUCCESS;
}
