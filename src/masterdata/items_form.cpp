// `items`: the chart of accounts, kept in one grid.
#include "masterdata/forms.h"

#include "framework/windows/list_form.h"
#include "masterdata/messages.h"
#include "masterdata/rules/items.h"

namespace revoz {
namespace {

// Column handlers act on the current row of the grid, so a row is tested and completed as the user
// leaves its boxes.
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
    // Counts the rows that share the current code. The current row is one of them, so a count of 1
    // means new and 2 means taken. Rows still without a code are let through, or two unfinished
    // rows would block each other.
    bool codeIsNew() {
        const auto sameCode = [code = rows[items.itemno]](const Row& item) { return item[items.itemno] == code; };
        const bool taken = !lacksCode(rows.row()) && std::ranges::count_if(rows, sameCode) > 1;
        if (taken)
            app.say(msg::itemOnFile);
        return !taken;
    }

    // A wrong sign is not kept: after the message, x becomes blank, which the column's tip reads
    // as debit.
    void checkSign() {
        if (const Text sign = rows[items.short_]; sign.empty() || sign == "+" || sign == "-")
            return;
        app.say(msg::itemSign);
        rows.set(items.short_, {});
    }

    // Goes to the last row first, then lets the list form start editing there.
    void edit() override {
        rows.last();
        ListForm::edit();
    }

    // Opens the report form by its registered name.
    void print() override { app.open("pitems"); }
};

} // namespace

void registerItemForm(FormRegistry& forms) {
    forms.add<ItemsForm>({"items", bar("科目基本資料建立", {6, 3})});
}

} // namespace revoz
