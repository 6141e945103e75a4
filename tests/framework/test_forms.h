// Forms of each family, as small as they can be, for the framework's tests.
#pragma once

#include "framework/windows/browse_window.h"
#include "framework/windows/list_form.h"
#include "framework/windows/record_form.h"
#include "support/office.h"
#include "support/testing.h"

namespace revoz {

/// One table.
class SmallCheque : public RecordForm {
public:
    // Both key arguments are checkin.checkno, and checkin is the only table written to here; ctm
    // and sup are merely referred to by the ctmno and supno entries.
    explicit SmallCheque(const Opening& opening) : RecordForm(opening, "小票據", checkin.checkno, checkin.checkno) {
        setWindows("", "lookchkinbrs", "nothing");
        setContent(Section{
            "", Line{key(checkin.checkno, "號碼").own().lookup("seekchkin")},
            Line{text(checkin.paybank, "銀行").phrases()},
            Line{key(checkin.ctmno, "客戶")
                     .in(ctm.ctmno)
                     .lookup("seekctm")
                     .beside(nameOf(checkin.ctmno, ctm.ctmno, ctm.ctmname))},
            Line{key(checkin.supno, "廠商").in(sup.supno)},
            Line{amount(checkin.amount, "金額"), date(checkin.cashdate, "日期").calendar()},
            Line{options(checkin.outchk, "狀況", {"未兌", "兌現"}), check(checkin.crossmk, "平行線")},
            Line{combo(checkin.accno, "帳戶", {{"A01", "甲"}, {"A02", "乙"}}), spin(checkin.cashday, "天數", 0, 31)},
            Line{text(checkin.wbank, "科目").mask("9999-XXX")}, Line{memo(checkin.rem, "備註")}});
    }
};

/// A head with lines.
class SmallDocument : public RecordForm {
public:
    // The base is built first and lines after it. The filter given to lines captures this and
    // reads tradeno from the record each time it is called, so the rows follow the head that is
    // current then, not the one at construction.
    explicit SmallDocument(const Opening& opening)
        : RecordForm(opening, "小單據", pcashio.tradeno, pcashio_v),
          lines(app.data, pcashitem_v, [this] { return record[pcashio.tradeno]; }) {
        // lines is handed to the logic and to the grid below, so both work on the same buffer and
        // an edit in the grid is what gets saved.
        logic.addLines(lines);
        setContent(Stack{key(pcashio.tradeno, "單號").own(),
                         grid(lines, {{pcashitem.line_no, "項次"},
                                      text(pcashitem.meno, "摘要"),
                                      key(pcashitem.ctmno, "客戶").in(ctm.ctmno).lookup("seekctm"),
                                      amount(pcashitem.pricea, "收入"),
                                      check(pcashitem.clsmark, "實現")})
                             .lines()});
    }

    ViewBuffer lines;

private:
    // Never refuses a save; it uses the moment before one to finish the lines.
    bool mayBeSaved() override {
        // The grid has no column for tradeno, so the head's number is put into each line here.
        // Without it a line added under head P1 would not carry P1 and the filter above would not
        // find it again.
        lines.editAll([this](Row& line) { line.set(pcashitem.tradeno, record[pcashio.tradeno]); });
        return true;
    }
};

class SmallList : public ListForm {
public:
    explicit SmallList(const Opening& opening)
        : ListForm(opening, "小清單", phrase_v, [](const Row& row) { return row[phrase.phrasename].empty(); }) {
        setColumns({text(phrase.phraseno, "項次"), text(phrase.phrasename, "內容")});
    }
};

// Registers the three forms under the names the tests open them by, in an office that already has
// two customers.
class FormTest : public testing::Test {
protected:
    FormTest() {
        app.forms.add<SmallCheque>("small");
        app.forms.add<SmallDocument>("document");
        app.forms.add<SmallList>("list");
        app.marks.put(mark::noQuestionAfterSave, '1');
        // Gives the lookups on ctmno something to find: C1 stands for 甲公司 and C2 for 乙公司. No sup
        // row is added, so a test that needs one adds it itself.
        office.add(ctm, {ctm.blankRow().set(ctm.ctmno, "C1").set(ctm.ctmname, "甲公司"),
                         ctm.blankRow().set(ctm.ctmno, "C2").set(ctm.ctmname, "乙公司")});
    }

    void addCheques(const std::vector<Text>& numbers) {
        for (const Text& number : numbers)
            office.add(checkin, {checkin.blankRow().set(checkin.checkno, number)});
    }

    // Must stay declared before app, which is bound to a member of it.
    Office office;
    Workspace& app = office.app;
};

} // namespace revoz
