// Saving a deposit and withdrawal document beside 500,000 cheques and 200,000 bank lines.
#include "bench.h"

namespace revoz::bench {
namespace {

constexpr int chequeCount = 500'000, bankLineCount = 200'000, linesEach = 4;

void fillBank(DataFolder& data, int cheques, int bankLines) {
    fillTable(data, checkin, cheques, [](int n) { return seededCheque(checkin, n); });
    fillMasterData(data);
    // Pads to eight digits, so 12 becomes D00000012 and the numbers sort as text in numeric order.
    const auto number = [](int document) { return Text(QString("D%1").arg(document, 8, 10, QChar('0'))); };
    // One document for every four lines: 200,000 lines make 50,000 documents.
    fillTable(data, bankio, bankLines / linesEach, [&](int n) {
        return bankio.blankRow()
            .set(bankio.tradeno, number(n))
            .set(bankio.accno, accountCode(n))
            .set(bankio.tradedate, Date(2021, 1, 1) + n % 1500);
    });
    // Account and date derive from the document, not the line, so they agree with its bankio row.
    // For n = 7 that is document 1, line_no 4, with 107 in pricea because n is odd.
    fillTable(data, bkioitem, bankLines, [&](int n) {
        const int document = n / linesEach;
        return bkioitem.blankRow()
            .set(bkioitem.tradeno, number(document))
            .set(bkioitem.accno, accountCode(document))
            .set(bkioitem.line_no, n % linesEach + 1)
            .set(bkioitem.datadate, Date(2021, 1, 1) + document % 1500)
            .set(n % 2 ? bkioitem.pricea : bkioitem.priceb, 100 + n % 900);
    });
}

/// Opens the form, adds a document of two lines by the keyboard, and saves it.
Run savingADocument(Office& office) {
    return [&office] {
        Text number;
        office.with("bankio", [&](Form& form) {
            alt(form, 'A');
            type(form, "\n" + accountCode(3).str() + "\n");
            press(form, Qt::Key_F6);
            type(form, "\n\n存入\n1000\n\n\n\n提出\n\n300\n");
            press(form, Qt::Key_F3);
            // Read after F3 and while the form is still up, as the form may not be used once the
            // work has returned.
            number = form.get(bankio.tradeno);
        });
        // Looks the lines up in the stored data, so the returned text shows what the save left:
        // the number, the count of its lines and the cash of the account at index 3.
        const auto lines =
            office.app.data.read([&](Reader& db) { return db.matching(bkioitem.tradeno, number).toVector(); });
        return number.bytes() + ' ' + std::to_string(lines.size()) + ' ' +
               office.all(account).at(3)[account.cash].plain();
    };
}

const Cases bankDocuments({"bank-save-growth"}, [] {
    Office large, small;
    // Both offices are filled before anything is compared. The small one holds a hundredth: 5,000
    // cheques and 2,000 lines in 500 documents.
    fillBank(large.app.data, chequeCount, bankLineCount);
    fillBank(small.app.data, chequeCount / 100, bankLineCount / 100);
    compare("bank-save-growth", 2.0, savingADocument(large), savingADocument(small));
});

} // namespace
} // namespace revoz::bench
