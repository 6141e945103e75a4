// The windows from which a to-do item is picked: the query with its result list, the browse window and the number
// lookup.
#include "contacts/forms.h"

#include "contacts/columns.h"

#include "contacts/rules/records.h"
#include "framework/windows/browse_window.h"
#include "schema/databases.h"

namespace revoz {
namespace {

const TextField subjectBox("wksub", 40), textBox("wkmemo", 40);

/// `wkmsgsfmt`: one criterion at a time, so typing into one box closes the others.
class TodoQuery : public Dialog {
public:
    explicit TodoQuery(const Opening& opening) : Dialog(opening, "待辦事項查詢視窗") {
        setContent(Section{"", Line{key(wkmsg.tradeno, "待辦單號").in(wkmsg.tradeno).lookup("seekwkmsg")},
                           Line{key(wkmsg.tsalesno, "建檔人員")
                                    .in(sales.salesno)
                                    .lookup("seeksales")
                                    .beside(nameOf(wkmsg.tsalesno, sales.salesno, sales.salesname).width(12))},
                           Line{text(subjectBox, "待辦主旨")}, Line{text(textBox, "待辦內容")}});
        oneCriterionAtATime(*this, {wkmsg.tradeno, wkmsg.tsalesno, subjectBox, textBox});
    }

private:
    void accept() override {
        if (const Text number = get(wkmsg.tradeno).trimmed(); !number.empty())
            return finish(number);
        const TodoSearch search{get(wkmsg.tsalesno), get(subjectBox), get(textBox)};
        finish(
            pickFrom("lookwkmsg", app.data.read([&](Reader& db) { return findTodos(db, search); })).value_or(Text()));
    }
};

} // namespace

void registerTodoWindows(FormRegistry& forms) {
    forms.add<TodoQuery>({"wkmsgsfmt", opened});
    forms.add<ResultWindow>({"lookwkmsg", opened}, PickList{"待辦事項資料瀏覽視窗",
                                                            wkmsg.tradeno,
                                                            {{wkmsg.tradeno, "待辦單號"},
                                                             {wkmsg.tradedate, "待辦日期"},
                                                             {wkmsg.wksub, "待辦主旨"},
                                                             {wkmsg.tsalesno, "建檔人員"},
                                                             staffName(wkmsg.tsalesno, "人員名稱")}});
    forms.add<BrowseWindow>(
        {"lookwkmsgbrs", opened},
        // As the message window, it keeps to the item it was opened on, or the one last clicked.
        Browse{
            .list = {"待辦事項記錄資料瀏覽",
                     wkmsg.tradeno,
                     {{wkmsg.tradeno, "待辦單號"},
                      {wkmsg.tradedate, "建檔日期"},
                      {wkmsg.salesno, "處理人員"},
                      staffName(wkmsg.salesno, "人員名稱"),
                      {wkmsg.wksub, "待辦主旨"},
                      // The column is named for the handling notes, and has always shown the to-do text.
                      memoStart(wkmsg.wkmemo, "處理說明", 100, 40),
                      {wkmsg.okdate, "結案日期"}}},
            .sortChoices = {{"待辦單號", 1}, {"建檔日期", 2}, {"處理人員", 3}, {"人員名稱", 4}, {"結案日期", 7, true}},
            .ordersKeepTheKey = true});
    forms.add<LookupWindow>({"seekwkmsg", opened}, &wkmsg_sv,
                            PickList{"客戶待辦選擇視窗",
                                     wkmsg.tradeno,
                                     {{wkmsg.tradeno, "待辦單號"},
                                      {wkmsg.tradedate, "建檔日期"},
                                      {wkmsg.wksub, "待辦主旨"},
                                      {wkmsg.tsalesno, "建檔人員"}},
                                     "seekmebmsg"});
}

} // namespace revoz
