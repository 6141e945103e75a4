// Two clerks at two workstations edit one document at once, each in a process of its own, by keyboard and mouse.
// Whatever the order, each save writes only what its clerk changed: the other's lines and fields stay, where both
// changed one field the later stands, and every balance equals the lines on its account.
#include "bank/rules/documents.h"
#include "framework/controls/grid_view.h"
#include "support/office.h"
#include "support/processes.h"
#include "support/testing.h"

#include <QTest>

namespace revoz {
namespace {

/// Where one kind of document keeps what the acts type.
struct Kind {
    QString form;
    const AnyField& remark;
    int memoColumn, inColumn, outColumn;
    /// Columns to fill on a new line besides the summary and the amount, such as the forecast's item.
    std::vector<std::pair<int, QString>> alsoOnANewLine;
};

const Kind bankKind{"bankio", bankio.rem, 2, 3, 4, {}};
const Kind forecastKind{"pcashio", pcashio.remark, 5, 6, 7, {{1, "4101000"}}};

GridView& linesOf(Form& form) {
    return dynamic_cast<Grid&>(*form.control("xbrowse1")).view();
}

/// A clerk with the form open, who does one act at a time:
/// "edit", "save", "cell ROW COLUMN TEXT", "add SUMMARY AMOUNT" (a line at the end, money in), "remove ROW",
/// "remark TEXT", "account CODE". The answer is what the program said meanwhile, a box a line, then the form's state
/// and the summaries of the lines it shows.
Station::Acts clerkAt(const Path& folder, const Kind& kind) {
    const auto office = std::make_shared<Office>(folder);
    office->app.marks.put(mark::noQuestionAfterSave, '1');
    Form& form = office->open(kind.form); // it lives as long as the office
    return [office, &form, &kind](const std::string& act) {
        const QStringList words = QString::fromStdString(act).split(' ');
        const QString& verb = words[0];
        if (verb == "edit") {
            alt(form, 'E');
        } else if (verb == "save") {
            alt(form, 'S');
        } else if (verb == "cell") {
            retype(form, words[1].toInt(), words[2].toInt(), words[3]);
        } else if (verb == "add") {
            const int row = linesOf(form).model()->rowCount();
            clickCell(form, row - 1, kind.memoColumn);
            press(form, Qt::Key_Down); // a new line, at its first cell
            for (const auto& [column, text] : kind.alsoOnANewLine)
                retype(form, row, column, text);
            retype(form, row, kind.memoColumn, words[1]);
            retype(form, row, kind.inColumn, words[2]);
        } else if (verb == "remove") {
            clickCell(form, words[1].toInt(), kind.memoColumn);
            press(form, Qt::Key_Delete, Qt::ControlModifier);
        } else if (verb == "remark") {
            fill(form, kind.remark, words[1]);
        } else if (verb == "account") {
            fill(form, bankio.accno, words[1] + '\n');
        }
        std::string answer;
        for (const QString& text : office->said())
            answer += text.toStdString() + '\n';
        answer += form.state() == FormState::Browse ? "browse" : form.state() == FormState::Edit ? "edit" : "other";
        const QAbstractItemModel* shown = linesOf(form).model();
        QStringList summaries;
        for (int row = 0; row < shown->rowCount(); ++row)
            summaries << shown->index(row, kind.memoColumn).data().toString().trimmed();
        return answer + ' ' + summaries.join(',').toStdString();
    };
}

/// One interleaving: the first clerk's acts, then the second's, both in edit from the start. The lines as stored
/// after, each "number summary in out", in the order of their numbers.
struct Interleaving {
    const char* name;
    std::vector<std::string> first, second;
    std::vector<std::string> lines;
    std::string remark = "";
    std::string secondSaw = "browse";
};

// The document starts with line 1 "甲", 500 in, and line 2 "乙", 200 out, on account A1.
const std::vector<Interleaving> interleavings(const Kind& kind) {
    const auto cell = [](int row, int column, const char* text) {
        return "cell " + std::to_string(row) + ' ' + std::to_string(column) + ' ' + text;
    };
    const int in = kind.inColumn, out = kind.outColumn;
    return {
        {"one adds a line, the other changes another",
         {"add 丙 1000", "save"},
         {cell(1, out, "250"), "save"},
         {"1 甲 500 0", "2 乙 0 250", "3 丙 1000 0"}},
        {"one changes line 1, the other line 2",
         {cell(0, in, "600"), "save"},
         {cell(1, out, "300"), "save"},
         {"1 甲 600 0", "2 乙 0 300"}},
        {"one changes the head, the other a line",
         {"remark 第一位的備註", "save"},
         {cell(1, out, "300"), "save"},
         {"1 甲 500 0", "2 乙 0 300"},
         "第一位的備註"},
        {"one removes a line, the other changes another",
         {"remove 0", "save"},
         {cell(1, out, "300"), "save"},
         {"1 乙 0 300"}},
        {"both add a line",
         {"add 丙 1000", "save"},
         {"add 丁 7", "save"},
         {"1 甲 500 0", "2 乙 0 200", "3 丙 1000 0", "4 丁 7 0"}},
        {"one adds a line, the other two, which keep the order of its grid",
         {"add 丙 1000", "save"},
         {"add 丁 7", "add 戊 8", "save"},
         {"1 甲 500 0", "2 乙 0 200", "3 丙 1000 0", "4 丁 7 0", "5 戊 8 0"}},
        {"both change one field: the later stands",
         {cell(0, in, "600"), "save"},
         {cell(0, in, "700"), "save"},
         {"1 甲 700 0", "2 乙 0 200"}},
        {"a line removed at one and changed at the other is not brought back",
         {"remove 0", "save"},
         {cell(0, in, "700"), "save"},
         {"1 乙 0 200"},
         "",
         "存檔不成功!本筆資料已在其他工作站修改或刪除,請檢視後重新輸入!\nbrowse 乙"},
    };
}

/// "甲,乙" of {"1 甲 500 0", "2 乙 0 200"}.
std::string summaries(const std::vector<std::string>& lines) {
    QStringList words;
    for (const std::string& line : lines)
        words << QString::fromStdString(line).split(' ').at(1);
    return words.join(',').toStdString();
}

class TwoWorkstations : public ::testing::Test {
protected:
    TwoWorkstations() {
        office.add(account, {account.blankRow().set(account.accno, "A1").set(account.cash, 50),
                             account.blankRow().set(account.accno, "A2")});
        office.add(items, {items.blankRow().set(items.itemno, "4101-000").set(items.itemname, "銷貨收入")});
    }

    void storeBankDocument() {
        office.app.data.write([&](Transaction& db) {
            saveBankDocument(db, office.app,
                             {bankio.blankRow().set(bankio.tradeno, "D").set(bankio.accno, "A1"),
                              {bkioitem.blankRow().set(bkioitem.bkmemo, "甲").set(bkioitem.pricea, 500),
                               bkioitem.blankRow().set(bkioitem.bkmemo, "乙").set(bkioitem.priceb, 200)}});
        });
    }

    void storeForecast() {
        office.add(pcashio, {pcashio.blankRow().set(pcashio.tradeno, "D").set(pcashio.datadate, Office::today)});
        office.add(pcashitem, {pcashitem.blankRow()
                                   .set(pcashitem.tradeno, "D")
                                   .set(pcashitem.datadate, Office::today)
                                   .set(pcashitem.line_no, 1)
                                   .set(pcashitem.itemno, "4101-000")
                                   .set(pcashitem.meno, "甲")
                                   .set(pcashitem.pricea, 500),
                               pcashitem.blankRow()
                                   .set(pcashitem.tradeno, "D")
                                   .set(pcashitem.datadate, Office::today)
                                   .set(pcashitem.line_no, 2)
                                   .set(pcashitem.itemno, "4101-000")
                                   .set(pcashitem.meno, "乙")
                                   .set(pcashitem.priceb, 200)});
    }

    /// The stored lines of the bank document, and the check that each balance is the typed 50 on A1 and the lines.
    std::vector<std::string> bankLines() {
        std::vector<std::string> lines;
        std::map<Text, Decimal> balances{{"A1", 50}, {"A2", 0}};
        const Text head = office.all(bankio.accno).at(0);
        for (const Row& line : office.all(bkioitem)) {
            lines.push_back(QString("%1 %2 %3 %4")
                                .arg(QString::fromStdString(line[bkioitem.line_no].plain()),
                                     line[bkioitem.bkmemo].str(), QString::fromStdString(line[bkioitem.pricea].plain()),
                                     QString::fromStdString(line[bkioitem.priceb].plain()))
                                .toStdString());
            EXPECT_EQ(line[bkioitem.accno], head);
            EXPECT_EQ(line[bkioitem.tradeno], "D");
            balances[line[bkioitem.accno]] += line[bkioitem.pricea] - line[bkioitem.priceb];
        }
        for (const Row& stored : office.all(account))
            EXPECT_EQ(stored[account.cash], balances[stored[account.accno]])
                << stored[account.accno].str().toStdString();
        std::ranges::sort(lines);
        return lines;
    }

    std::vector<std::string> forecastLines() {
        std::vector<std::string> lines;
        for (const Row& line : office.all(pcashitem)) {
            lines.push_back(QString("%1 %2 %3 %4")
                                .arg(QString::fromStdString(line[pcashitem.line_no].plain()),
                                     line[pcashitem.meno].str(), QString::fromStdString(line[pcashitem.pricea].plain()),
                                     QString::fromStdString(line[pcashitem.priceb].plain()))
                                .toStdString());
            EXPECT_EQ(line[pcashitem.tradeno] + line[pcashitem.itemno], "D4101-000");
            EXPECT_EQ(line[pcashitem.datadate], Office::today);
        }
        std::ranges::sort(lines);
        return lines;
    }

    /// Both clerks edit the document; the first does its acts, then the second, who sees the document as stored
    /// after its save, the first one's lines included.
    void run(const Kind& kind, const Interleaving& interleaving) {
        const Path folder = office.app.folder;
        Station one([&] { return clerkAt(folder, kind); }), two([&] { return clerkAt(folder, kind); });
        EXPECT_EQ(one("edit"), "edit 甲,乙");
        EXPECT_EQ(two("edit"), "edit 甲,乙");
        for (const std::string& act : interleaving.first)
            EXPECT_EQ(one(act).substr(0, 4), act == "save" ? "brow" : "edit") << act;
        std::string last;
        for (const std::string& act : interleaving.second)
            last = two(act);
        EXPECT_EQ(last, interleaving.secondSaw == "browse" ? "browse " + summaries(interleaving.lines)
                                                           : interleaving.secondSaw);
    }

    Office office;
};

TEST_F(TwoWorkstations, EachSaveOfABankDocumentWritesOnlyWhatItsClerkChanged) {
    std::vector<Interleaving> all = interleavings(bankKind);
    all.push_back({"one moves the document to another account, the other adds a line",
                   {"account A2", "save"},
                   {"add 丙 1000", "save"},
                   {"1 甲 500 0", "2 乙 0 200", "3 丙 1000 0"}});
    for (const Interleaving& interleaving : all) {
        SCOPED_TRACE(interleaving.name);
        office.app.data.write([](Transaction& db) {
            for (const Row& head : db.all(bankio).toVector())
                deleteBankDocument(db, head.id());
        });
        storeBankDocument();
        run(bankKind, interleaving);
        EXPECT_THAT(bankLines(), testing::ElementsAreArray(interleaving.lines));
        EXPECT_EQ(office.all(bankio.rem).at(0).str().toStdString(), interleaving.remark);
    }
    EXPECT_THAT(office.all(bankio.accno), ElementsAre("A2"));
}

TEST_F(TwoWorkstations, EachSaveOfAForecastWritesOnlyWhatItsClerkChanged) {
    for (const Interleaving& interleaving : interleavings(forecastKind)) {
        SCOPED_TRACE(interleaving.name);
        office.app.data.write([](Transaction& db) {
            for (const Table* table : std::initializer_list<const Table*>{&pcashitem, &pcashio})
                for (const Row& row : db.all(*table).toVector())
                    db.remove(*table, row.id());
        });
        storeForecast();
        run(forecastKind, interleaving);
        EXPECT_THAT(forecastLines(), testing::ElementsAreArray(interleaving.lines));
        EXPECT_EQ(office.all(pcashio.remark).at(0).str().toStdString(), interleaving.remark);
    }
}

} // namespace
} // namespace revoz
