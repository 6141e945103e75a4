// Entering, browsing and cashing cheques in a register of 500,000.
#include "bench.h"

#include "cheques/rules/steps.h"
#include "framework/controls/grid_view.h"

#include <QApplication>

#include <fstream>
#include <malloc.h>

namespace revoz::bench {
namespace {

constexpr int chequeCount = 500'000;
/// One cheque in so many is still open.
constexpr int openEvery = 50;

// Replaces the seeded status: n = 0, 50, 100 and so on stay open, which leaves 10,000 of the
// 500,000.
void fillRegister(DataFolder& data, int cheques) {
    fillTable(data, checkin, cheques, [](int n) {
        return seededCheque(checkin, n)
            .set(checkin.outchk, n % openEvery ? CheckinStatus::Cashed : CheckinStatus::Outstanding);
    });
    fillMasterData(data);
}

void compareCashing(DataFolder& data, PlainSqlite& plain) {
    // The day after the last seeded due date, so every open cheque is a candidate.
    const Date cutOff(2026, 1, 1);
    const Panel panel = Panel().set(batch::date, cutOff);
    // Shared with the reset below, which reopens the rows that the last run of ours cashed. It is
    // still empty before the warm-up, when the cheques are open from the filling.
    ResultSet lines;
    const auto ours = [&] {
        lines = loadCandidates(data, ckcashin, panel);
        saveTicked(data, ckcashin, lines, panel);
        return std::to_string(lines.size()) + ' ' + std::to_string(std::int64_t(lines.sum(checkin.amount).scaled(4)));
    };

    // All are due, so a scan is the best plan; the plus keeps SQLite off the index.
    auto load = plain.prepare("SELECT c.rowid, c.amount, checkno, cashdate, c.datadate, wdatadate, outchk, c.accno, "
                              "accname, c.ctmno, ctmname" +
                              withNames + "WHERE outchk = 1 AND +cashdate <= ? ORDER BY c.rowid");
    // A number is bound multiplied by 10,000, the scale of the amounts, so row 51 arrives as
    // 510000 and the division gives 51 again.
    auto cash = plain.prepare("UPDATE checkin SET outchk = 2 WHERE rowid = ? / 10000 AND outchk = 1");
    const auto reference = [&] {
        std::vector<int> ticked;
        std::int64_t total = 0;
        // The total takes the amount of the current row before the next step moves on. The updates
        // wait until this query has reached its end, so they do not change a table that is still
        // being read.
        for (load.with({cutOff}); load.step(); total += load.number(1)) {
            load.readAll();
            ticked.push_back(int(load.number(0)));
        }
        // One transaction for all the updates; without it SQLite would commit each of them by
        // itself.
        plain.run("BEGIN");
        for (const int row : ticked)
            cash.with({row}).step();
        plain.run("COMMIT");
        return std::to_string(ticked.size()) + ' ' + std::to_string(total);
    };

    compare("cashing-load-save", 3.0, ours, reference, [&] {
        data.write([&](Transaction& db) {
            for (const Row& line : lines)
                db.update(checkin, line.id(), [](Row& row) { row.set(checkin.outchk, CheckinStatus::Outstanding); });
        });
        // Reopens the same cheques as on our side: n counts from 0 and rowid from 1, so n = 0, 50,
        // 100 are the rows 1, 51, 101. Without the reset, the rounds after the warm-up would find
        // nothing to cash.
        plain.run("UPDATE checkin SET outchk = 1 WHERE rowid % " + std::to_string(openEvery) + " = 1");
    });
}

/// By the customer's name, which no index has. Both sides sort row numbers, and then fetch one screen of rows.
void compareBrowsing(Office& office, PlainSqlite& plain) {
    constexpr int screenRows = 16;
    const auto ours = [&] {
        std::string numbers;
        office.with("lookchkinbrs", [&](Form& window) {
            fill(window, TextField("combo1", 14), "客戶名稱");
            // Lets the events that the choice has queued run before the grid's model is read.
            QApplication::processEvents();
            const QAbstractItemModel* shown = dynamic_cast<Grid&>(*window.control("showgrid1")).view().model();
            for (int row = 0; row < screenRows; ++row)
                numbers += shown->index(row, 0).data().toString().toStdString();
        });
        return numbers;
    };
    // The 5,000 customers have about a hundred cheques each, so one name can fill the whole
    // screen. The row number decides among equal names, and our grid must break ties in the same
    // way.
    auto sorted = plain.prepare("SELECT c.rowid FROM checkin c LEFT JOIN ctm USING (ctmno) ORDER BY ctmname, c.rowid");
    auto fetch = plain.prepare("SELECT checkno, c.*, ctmname, accname" + withNames + "WHERE c.rowid = ? / 10000");
    compare("browse-sorted", 1.5, ours, [&] {
        std::vector<int> rows;
        for (sorted.with({}); sorted.step();)
            rows.push_back(int(sorted.number(0)));
        std::string numbers;
        for (int row = 0; row < screenRows; ++row) {
            for (fetch.with({rows[row]}); fetch.step(); fetch.readAll())
                numbers += fetch.text(0);
        }
        return numbers;
    });
}

/// Opens the form, steps, has a number and a customer tested, and saves.
Run enteringACheque(Office& office) {
    // The counter lives in the closure, so each run enters a new number: NEW1, NEW2 and so on. The
    // digest is the customer's code, read back from the stored cheque, and so is the same for both
    // registers although their sizes differ.
    return [&office, made = 0]() mutable {
        const QString number = "NEW" + QString::number(++made);
        office.with("checkin", [&](Form& form) {
            alt(form, 'K');
            alt(form, 'A');
            type(form, number + "\n\n\n1000\n" + partnerCode(7).str() + '\n');
            press(form, Qt::Key_F3);
        });
        return office.app.data.find(checkin.checkno, number).value()[checkin.ctmno].bytes();
    };
}

/// The most memory that the process holds while `work` runs.
double peakMegabytes(const std::function<void()>& work) {
    malloc_trim(0); // what making the data left behind
    // On Linux, writing 5 here resets the peak, VmHWM, to the memory now in use. The temporary
    // stream closes at the end of the statement, so the reset is done before the work starts.
    std::ofstream("/proc/self/clear_refs") << 5;
    work();
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        // The figure follows its label and is in kB: 307200 gives 300. It is the peak of the whole
        // process, so what the register already holds counts too.
        if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes)
            return kilobytes / 1024;
    }
    throw std::runtime_error("the system does not tell the memory in use");
}

void compareEntry(Office& large) {
    Office small;
    fillRegister(small.app.data, chequeCount / 100);
    // Both sides are our code; the reference is a register of a hundredth of the size. The limit
    // thus says that a hundred times the cheques may at most double the time.
    compare("entry-growth", 2.0, enteringACheque(large), enteringACheque(small));

    // Set up before F2 is pressed, so that the lookup is handled when it opens. Going to the end
    // and drawing the window makes it show its last rows.
    large.whenOpens("seekchkin", [](Form& lookup) {
        press(lookup, Qt::Key_End);
        lookup.grab();
    });
    atMost("entry-megabytes", 300, peakMegabytes([&] {
               large.with("checkin", [](Form& form) {
                   alt(form, 'A');
                   press(form, Qt::Key_F2);
               });
           }));
}

const Cases cheques({"cashing-load-save", "browse-sorted", "entry-growth"}, [] {
    Office office;
    DataFolder& data = office.app.data;
    fillRegister(data, chequeCount);
    // Entry needs no SQLite copy. It comes last because it adds cheques to the large register,
    // which would then differ from the copy.
    if (wanted("cashing-load-save") || wanted("browse-sorted")) {
        const DataUse use = data.enter();
        PlainSqlite plain;
        for (const Table* table : std::initializer_list<const Table*>{&checkin, &ctm, &account})
            plain.copy(data, *table);
        compareCashing(data, plain);
        compareBrowsing(office, plain);
    }
    if (wanted("entry-growth"))
        compareEntry(office);
});

} // namespace
} // namespace revoz::bench
