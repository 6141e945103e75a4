/*
 * Makes up a complete set of rows for a sample company, with dates counted from a given day.
 * Shipped text files supply the master data first; cheques, bank documents and forecasts are then
 * generated from those rows. One random generator with a fixed seed serves all of it, so the order
 * of the calls decides every value. A separate function writes a sample postal file from the same
 * kind of text.
 */
#include "schema/sample_company.h"

#include "core/document_numbers.h"
#include "core/shipped_files.h"
#include "platform/tables/free_table.h"
#include "schema/address_files.h"

#include <random>

namespace revoz {
namespace {

/// The first line names the fields; "|" separates. A date is a number of days from today.
std::vector<Row> listed(const Table& table, Date today) {
    QStringList lines = QString::fromUtf8(asset("sample/" + QString::fromStdString(table.name()) + ".txt"))
                            .split('\n', Qt::SkipEmptyParts);
    // A table without sample lines gets the rows of a new installation.
    if (lines.isEmpty())
        return seedRows(table);
    const QStringList names = lines.takeFirst().split('|');
    std::vector<Row> rows;
    for (const QString& line : lines) {
        Row& row = rows.emplace_back(table.blankRow());
        // Empty cells are kept, so the position still matches the name. A line may stop early and
        // leave the remaining columns blank, but it must not have more cells than there are names.
        const QStringList cells = line.split('|');
        for (qsizetype i = 0; i < cells.size(); ++i) {
            // Each name in the first line must be a column of the table, as the result is
            // dereferenced unchecked. For a date, "-30" means thirty days ago, and an empty cell
            // counts as 0, which is today.
            const Column& column = *table.shape().find(names[i].toStdString());
            if (column.type == FieldType::Number)
                row.setAt(column, Decimal::parse(cells[i].toStdString()).value());
            else
                row.setAt(column, column.type == FieldType::Date ? Value(today + cells[i].toInt()) : Value(cells[i]));
        }
    }
    return rows;
}

class Company {
public:
    // The listed rows must come first, because the generated ones pick their customers, suppliers,
    // accounts, banks and company from them. Changing the order or the number of the later loops
    // changes the random values of everything after them.
    Company(const Marks& marks, Date today) : marks_(marks), today_(today) {
        for (const Database* database : allDatabases()) {
            for (const Table* table : database->tables)
                rows[table] = listed(*table, today);
        }
        for (int i = 0; i < 160; ++i)
            rows[&checkin].push_back(received(i));
        for (int i = 0; i < 120; ++i)
            rows[&checkout].push_back(issued(i));
        for (int i = 0; i < 24; ++i)
            addBankDocument(i);
        for (int i = 0; i < 8; ++i)
            addForecast(i);
    }

    SampleRows rows;

private:
    // Gives 0 to limit - 1; the limit must be above zero. The remainder is the same with every
    // standard library, which the library's own distributions do not promise.
    int upTo(int limit) { return int(random_() % limit); }
    // Needs a table that already has rows. The reference is to the stored row itself, not to a
    // copy.
    Row& anyOf(const Table& table) { return rows[&table][upTo(int(rows[&table].size()))]; }
    // A multiple of 1050: money(280) lies between 3,150 and 296,100.
    Decimal money(int thousands) { return 1050 * (3 + upTo(thousands)); }

    /// What cheques received and issued have in common.
    Row cheque(const Table& table, const QString& number, Date written) {
        // Due 30 to 90 days after writing, in steps of 15.
        const Date due = written + 15 * (2 + upTo(5));
        // One cheque in four takes three days to cash instead of one, and is marked as out of town
        // below.
        const int days = upTo(4) == 0 ? 3 : 1;
        Row row = table.blankRow();
        // The fields are those of checkin even when the row is a checkout row; both tables declare
        // them under the same names.
        row.set(checkin.cashino, "0000").set(checkin.checkno, number).set(checkin.amount, money(280));
        row.set(checkin.datadate, written).set(checkin.cashdate, due);
        row.set(checkin.cashday, days).set(checkin.pcashdate, due + days).set(checkin.outplace, days > 1);
        row.set(checkin.titleno, rows[&company][0][company.titleno]).set(checkin.crossmk, upTo(5) > 0);
        row.set(checkin.accno, anyOf(account)[account.accno]);
        const bool cashed = due < today_ - 7;
        // Outstanding and Cashed have the same numbers, 1 and 2, in CheckoutStatus, so this serves
        // cheques issued as well. The callers may replace the status afterwards.
        row.set(checkin.outchk, cashed ? CheckinStatus::Cashed : CheckinStatus::Outstanding);
        // About two in three cashed cheques are reconciled. The random number is drawn only for a
        // cashed cheque, so the sequence depends on the due dates.
        if (cashed && upTo(3) > 0)
            row.set(checkin.bkmark, 1).set(checkin.bkdate, due + days);
        return row;
    }

    Row received(int index) {
        // One cheque a day, from 160 days ago up to yesterday.
        const Date day = today_ - (160 - index);
        const int customer = upTo(int(rows[&ctm].size()));
        // The customer's position sets both letters, so all cheques of one customer begin alike:
        // customer 2 with index 10 gives "CM1204770". The first letter stays within the alphabet
        // for up to 26 customers.
        Row row = cheque(checkin,
                         QString::asprintf("%c%c%07d", 'A' + customer, 'K' + customer % 5, 1203400 + 137 * index), day);
        row.set(checkin.ctmno, rows[&ctm][customer][ctm.ctmno])
            .set(checkin.bkaccno, rows[&ctm][customer][ctm.taccount]);
        // The bank also follows from the customer; the remainder starts the list again when there
        // are more customers than banks.
        row.set(checkin.paybank, rows[&tbank][customer % rows[&tbank].size()][tbank.bankname]);
        // The last twelve were written at most twelve days ago and are due in 18 days or later, so
        // they are still outstanding. They return before a deposit date or a special status is
        // set.
        if (index >= 148)
            return row.set(checkin.accno, {}); // not yet deposited
        row.set(checkin.wdatadate, day + 2);

        // An amount of 105,000 gives an advance of 84,000, interest of 630 and a balance of
        // 20,370. The balance is what remains after both roundings, so the three always add up to
        // the amount.
        const Decimal amount = row[checkin.amount], advance = (amount * "0.8"_dec).rounded(0),
                      interest = (amount * "0.006"_dec).rounded(0);
        // Spreads the special fates evenly: indexes 3, 29 and 55 meet the first case, 9, 35 and 61
        // the second. They replace the status that cheque() set.
        switch (index % 26) {
        case 3:
            // Only a cheque already past its due date can have bounced; the others keep their
            // status.
            if (row[checkin.cashdate] < today_)
                row.set(checkin.outchk, CheckinStatus::Bounced)
                    .set(checkin.backdate, row[checkin.cashdate] + 1)
                    .set(checkin.rem, "存款不足");
            break;
        case 9:
            row.set(checkin.outchk, CheckinStatus::Discounted)
                .set(checkin.disdate, day + 5)
                .set(checkin.billdate, row[checkin.cashdate]);
            row.set(checkin.disamt, advance)
                .set(checkin.discond, interest)
                .set(checkin.bfinance, amount - advance - interest);
            row.set(checkin.agiobkacc, rows[&account][0][account.bkaccno]);
            break;
        case 15:
            row.set(checkin.outchk, CheckinStatus::Endorsed)
                .set(checkin.trandate, day + 6)
                .set(checkin.supno, anyOf(sup)[sup.supno]);
            break;
        case 21:
            row.set(checkin.outchk, CheckinStatus::Withdrawn)
                .set(checkin.billdate, day + 9)
                .set(checkin.rem, "客戶要求換票");
            break;
        default: break;
        }
        return row;
    }

    Row issued(int index) {
        // Spreads 120 cheques over 160 days: index 0 is 160 days ago, and index 119, where 4 / 3
        // is cut to 1, is yesterday.
        const Date day = today_ - (120 - index) * 4 / 3;
        const Row& supplier = anyOf(sup);
        Row row = cheque(checkout, QString::asprintf("PA%07d", 5508101 + index), day);
        row.set(checkout.supno, supplier[sup.supno])
            .set(checkout.chksname, supplier[sup.supname])
            .set(checkout.endorsemk, true);
        // Voids indexes 7, 36, 65 and 94. The test comes first, so a voided cheque is not also
        // marked as collected; the last twelve are still waiting for the payee.
        if (index % 29 == 7)
            row.set(checkout.outchk, CheckoutStatus::Void)
                .set(checkout.voiddate, day + 1)
                .set(checkout.remark, "金額誤植");
        else if (index < 108)
            row.set(checkout.takedate, day + 3)
                .set(checkout.taketype, 1 + upTo(2))
                .set(checkout.ptake, supplier[sup.attention]);
        return row;
    }

    // Counts on from the counter of the day's numbering period and stores the new value, so later
    // calls for that period go on from there. The final counters therefore agree with the numbers
    // given out.
    Text takeNumber(const TextField& counter, Date day) {
        const Numbering numbering = documentNumbering(marks_, '0', day, "B");
        std::vector<Row>& counters = rows[&seqno];
        // A counter row belongs to the period when the numbering can read a serial from it.
        auto row = std::ranges::find_if(
            counters, [&](const Row& other) { return numbering.serialOf(other[counter]).has_value(); });
        // insert returns the place of the new row, which replaces the old iterator; that one is no
        // longer valid after the insertion.
        if (row == counters.end())
            row = counters.insert(row, seqno.blankRow());
        // A new row has no serial yet, so its first number is 1.
        const int serial = numbering.serialOf((*row)[counter]).value_or(0) + 1;
        row->set(counter, numbering.counterValue(serial));
        return numbering.number(serial);
    }

    void addBankDocument(int index) {
        static const std::pair<const char*, bool> movements[] = {{"客戶匯入貨款", true}, {"支付員工薪資", false},
                                                                 {"現金銷貨存入", true}, {"支付廠房租金", false},
                                                                 {"託收票據入帳", true}, {"繳納水電費", false}};
        // One document every five days, from 120 days ago to five days ago, so the numbers are
        // taken in date order.
        const Date day = today_ - (24 - index) * 5;
        // The accounts take turns. This must be a reference, because each line below moves the
        // balance of the stored account.
        Row& bank = rows[&account][index % rows[&account].size()];
        Row head = bankio.blankRow();
        head.set(bankio.tradeno, takeNumber(seqno.bkseqno, day))
            .set(bankio.tradedate, day)
            .set(bankio.accno, bank[account.accno]);
        rows[&bankio].push_back(
            head.set(bankio.bkaccno, bank[account.bkaccno]).set(bankio.baabbr, bank[account.baabbr]));
        // Two to four lines. The start is 0, 2 or 4, always a deposit, since deposits and
        // withdrawals alternate in the list.
        for (int number = 1, count = 2 + upTo(3), first = 2 * upTo(3); number <= count; ++number) {
            // The remainder wraps round the end: a start of 4 with three lines takes entries 4, 5
            // and 0.
            const auto& [summary, deposit] = movements[(first + number - 1) % std::size(movements)];
            Row line = bkioitem.blankRow();
            line.set(bkioitem.tradeno, head[bankio.tradeno])
                .set(bkioitem.accno, head[bankio.accno])
                .set(bkioitem.line_no, number);
            line.set(bkioitem.datadate, day).set(bkioitem.bkmemo, summary);
            line.set(deposit ? bkioitem.pricea : bkioitem.priceb, money(deposit ? 400 : 200));
            // Only one of the two amounts was set; the other is blank and counts as zero. So the
            // balance ends as the listed one plus all deposits less all withdrawals.
            bank.set(account.cash, bank[account.cash] + line[bkioitem.pricea] - line[bkioitem.priceb]);
            rows[&bkioitem].push_back(line);
        }
    }

    void addForecast(int index) {
        // Weekly, from two weeks ago to five weeks ahead; index 2 is today.
        const Date day = today_ + (index - 2) * 7;
        Row head = pcashio.blankRow();
        head.set(pcashio.tradeno, takeNumber(seqno.pcashioseqno, day)).set(pcashio.datadate, day);
        rows[&pcashio].push_back(
            head.set(pcashio.titleno, rows[&company][0][company.titleno]).set(pcashio.remark, "本週預估收支"));
        // The first line is the expected income from a customer, the second the expected payment
        // to a supplier.
        for (const int number : {1, 2}) {
            Row line = pcashitem.blankRow();
            line.set(pcashitem.tradeno, head[pcashio.tradeno])
                .set(pcashitem.titleno, head[pcashio.titleno])
                .set(pcashitem.datadate, day);
            // Forecasts dated today or earlier count as realised, which holds for indexes 0 to 2.
            line.set(pcashitem.line_no, number)
                .set(pcashitem.accno, anyOf(account)[account.accno])
                .set(pcashitem.clsmark, int(day <= today_));
            if (number == 1)
                line.set(pcashitem.itemno, "4101-000")
                    .set(pcashitem.meno, "預計收回貨款")
                    .set(pcashitem.pricea, money(300))
                    .set(pcashitem.ctmno, anyOf(ctm)[ctm.ctmno]);
            else
                line.set(pcashitem.itemno, "5101-000")
                    .set(pcashitem.meno, "預計支付料款")
                    .set(pcashitem.priceb, money(200))
                    .set(pcashitem.supno, anyOf(sup)[sup.supno]);
            rows[&pcashitem].push_back(line);
        }
    }

    // Only a reference, so the caller's marks must outlive this object.
    const Marks& marks_;
    Date today_;
    std::mt19937 random_{2026}; // the same company every time
};

} // namespace

SampleRows sampleCompany(const Marks& marks, Date today) {
    // The object exists just for this expression; its constructor does all the work, and the rows
    // are taken from it.
    return Company(marks, today).rows;
}

void writeSampleRall1(const Path& file) {
    // The empty date does no harm, since all fields of rall1 are text and no cell is counted from
    // it.
    FreeTable::create(file, rall1.shape(), listed(rall1, {}));
}

} // namespace revoz
