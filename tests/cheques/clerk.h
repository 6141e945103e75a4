// What the tests of the entry and processing forms share: a small firm, and ways to look at and work in a grid.
#pragma once

#include "cheques/rules/batch_step.h"
#include "framework/controls/grid_view.h"
#include "support/office.h"
#include "support/testing.h"

namespace revoz {

class Clerk : public ::testing::Test {
protected:
    static inline const Date today = Office::today;

    Clerk() {
        const auto named = [&](const TextField& code, const TextField& name,
                               const std::vector<std::pair<Text, Text>>& rows) {
            for (const auto& [itsCode, itsName] : rows)
                office.add(*code.table, {code.table->blankRow().set(code, itsCode).set(name, itsName)});
        };
        named(ctm.ctmno, ctm.ctmname, {{"C1", "許田包裝"}, {"C10", "大川五金"}, {"C1", "重複的代號"}});
        named(sup.supno, sup.supname, {{"S1", "永和紙業"}, {"S10", "一二三四五六七八九十一二三四五六七八九十尾"}});
        named(account.accno, account.accname, {{"A1", "青山銀行"}, {"A2", "白河銀行"}});
    }

    /// An open cheque of 1,000 that is due today.
    static Row cheque(const Text& number, const Table& table = checkin) {
        return table.blankRow()
            .set(checkin.checkno, number)
            .set(checkin.amount, 1000)
            .set(checkin.cashdate, today)
            .set(checkin.outchk, 1);
    }

    /// What another workstation does to the nth stored row.
    void meanwhile(const Table& table, int n, const AnyField& field, const Value& value) {
        const RowId id = office.all(table).at(n).id();
        office.app.data.write(
            [&](Transaction& db) { db.update(table, id, [&](Row& row) { row.setValue(field, value); }); });
    }

    /// A column of the form's grid, from 0, as it is shown.
    static QStringList shown(Form& form, int column) {
        const QAbstractItemModel* model = dynamic_cast<Grid&>(*form.control("xbrowse1")).view().model();
        QStringList texts;
        for (int row = 0; row < model->rowCount(); ++row)
            texts << model->index(row, column).data().toString();
        return texts;
    }

    static void loadAndEnterGrid(Form& form) {
        click(form, "loadbtn");
        press(form, Qt::Key_F6);
    }

    Office office;
};

} // namespace revoz
