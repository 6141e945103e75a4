// The accounting items: their grid and their printed list.
#include "masterdata/forms.h"

#include "framework/windows/list_form.h"
#include "masterdata/rules/items.h"
#include "reports/report_form.h"

namespace revoz {
namespace {

// The rules of a row sit with its columns: the code is tested and the row then completed when its
// box is left, and the sign is checked on leaving its own box.
class ItemsForm : public ListForm {
public:
    explicit ItemsForm(const Opening& opening) : ListForm(opening, "科目基本資料管理系統", items_v, lacksCode) {
        saveButton = undoButton = nullptr; // F3 and F4 do nothing here
        barButton("prnbtn").hidden(false);
        setColumns(
            {text(items.itemno, "科目代號").mask("9999-XXX").test([this] { return codeIsNew(); }).onLeave([this] {
                 rows.edit([this](Row& item) { completeItem(app.data, item); });
             }),
             text(items.itemname, "   科     目     名     稱"),
             text(items.short_, "+/-").tip("請以 - 表示貸方科目,+ 或空白表示借方科目").onLeave([this] { checkSign(); }),
             combo(items.kindno, "類別", kind.kindno, kind.kindname).width(6),
             GridColumn::nameOf(items.kindno, kind.kindno, kind.kindname, "類別名稱")})
            .insertsAtEnd()
            // No form shows the opening balances, so nobody could take them off the new item again.
            .onCopy([](Row& copy) { copy.set(items.remaina, 0).set(items.remainb, 0); });
    }

private:
    // The current row is among the rows counted and matches its own code, so one hit is normal and
    // the code is taken from the second on. With 1101-001 on two rows the count is 2 and the test
    // fails. A row without a code passes, however many there are.
    bool codeIsNew() {
        const auto sameCode = [code = rows[items.itemno]](const Row& item) { return item[items.itemno] == code; };
        const bool taken = !lacksCode(rows.row()) && std::ranges::count_if(rows, sameCode) > 1;
        if (taken)
            app.msgbox("W此科目已建立");
        return !taken;
    }

    // Blank, + and - pass. Anything else, such as 1, brings the message and is blanked, which by
    // the column's tip makes the item a debit account.
    void checkSign() {
        if (const Text sign = rows[items.short_]; sign.empty() || sign == "+" || sign == "-")
            return;
        app.msgbox("S請以 + 或空白表示借方科目,以 - 表示貸方科目");
        rows.set(items.short_, {});
    }

    // The move to the last row comes before the list form's own editing starts.
    void edit() override {
        rows.last();
        ListForm::edit();
    }

    void print() override { app.open("pitems"); }
};

// Eight characters hold a whole code, as the grid's mask 9999-XXX shows: 4 + 1 + 3.
const RangeFields<Text> codes{{"bitemno", 8}, {"eitemno", 8}};
const NumberField dataKind("ptype", 1);

class ItemListForm : public ReportForm {
public:
    explicit ItemListForm(const Opening& opening) : ReportForm(opening, "會計科目資料列印") {
        setContent(Section{"", Line{codeRange(codes, "科目代號 從", items.itemno, "seekitem")},
                           Line{options(dataKind, "資料型態", {"有餘額", "全 部"})}});
        set(dataKind, 1);
    }

    // Choice 1, which the constructor presets, takes the items with a balance, and other values
    // take all. One flag decides both the rows and the printed cPtype, so the two agree.
    std::vector<Report> reports() override {
        const Range<Text> range = panel()[codes];
        const bool withBalance = get(dataKind) == 1;
        return {{"rpitems",
                 itemList(app.data, range, withBalance ? ItemChoice::WithBalance : ItemChoice::All),
                 {{"cBitemno", range.from},
                  {"cEitemno", range.to},
                  {"cPtype", Text(withBalance ? "有餘額" : "全部")},
                  {"cPridec", QString::number(app.marks.digit(mark::itemReportDecimals))}}}};
    }
};

} // namespace

// The grid's print opens the list by the name pitems, so the two must change together.
void registerItemForms(FormRegistry& forms) {
    forms.add<ItemsForm>("items");
    forms.add<ItemListForm>("pitems");
}

} // namespace revoz
