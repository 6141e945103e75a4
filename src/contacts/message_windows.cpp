// The windows from which a message is picked: the query with its result list, the browse window, the number lookup,
// and the history of a caller's messages.
#include "contacts/forms.h"

#include "contacts/columns.h"

#include "contacts/rules/records.h"
#include "framework/windows/browse_window.h"
#include "schema/databases.h"

namespace revoz {
namespace {

/// `svevsfmt`: one criterion at a time, so typing into one box closes the others.
class MessageQuery : public Dialog {
public:
    // The number and customer code boxes each have a lookup window behind them, while name and
    // telephone are plain text.
    explicit MessageQuery(const Opening& opening) : Dialog(opening, "留言記錄查詢視窗") {
        setContent(Section{"", Line{key(svevent.tradeno, "留言單號").in(svevent.tradeno).lookup("seeksvevent")},
                           Line{key(svevent.ctmno, "客戶代號").in(ctm.ctmno).lookup("seekctm")},
                           Line{text(svevent.ctmname, "客戶名稱").width(40)}, Line{text(svevent.tel, "電　　話")}});
        // A criterion box added to the content has to be named here as well, or it stays outside
        // the one-at-a-time rule.
        oneCriterionAtATime(*this, {svevent.tradeno, svevent.ctmno, svevent.ctmname, svevent.tel});
    }

private:
    // A typed message number is the answer itself and is handed back without a search or a check
    // here. Otherwise the customer code, name and telephone go to findMessages, and the user picks
    // from the rows in `looksvev`.
    void accept() override {
        // Trimmed first, so a box holding only blanks counts as empty and the search below still
        // runs.
        if (const Text number = get(svevent.tradeno).trimmed(); !number.empty())
            return finish(number);
        const MessageSearch search{get(svevent.ctmno), get(svevent.ctmname), get(svevent.tel)};
        // The read is over before the list opens, because its result is an argument of pickFrom;
        // the database is not held while the user chooses. Quitting the list becomes an empty
        // text, the same answer as no number.
        finish(
            pickFrom("looksvev", app.data.read([&](Reader& db) { return findMessages(db, search); })).value_or(Text()));
    }
};

/// `looksvev1`: a caller's earlier messages, to read; it hands nothing back.
class HistoryWindow : public ResultWindow {
public:
    // The rows come from the opener: the message edit window queries by customer name and opens
    // this only when something was found.
    explicit HistoryWindow(const Opening& opening)
        : ResultWindow(opening, {"歷史客服記錄瀏覽視窗",
                                 svevent.tradeno,
                                 {{svevent.tradedate, "留言日期"},
                                  {svevent.tradetime, "留言時間"},
                                  memoStart(svevent.askmemo, "留言", 75, 36),
                                  {svevent.svokdate, "回覆日期"},
                                  {svevent.salesno, "轉交人員"},
                                  memoStart(svevent.wksos, "回覆", 75, 36)}}) {
        // There is nothing to choose. Hiding the button does not change what accept does, hence
        // the override below.
        okButton.setVisible(false);
    }

private:
    void accept() override { finish(); }
};

} // namespace

// The names given here are the strings by which other code opens the windows, such as "looksvev"
// and "seeksvevent" in MessageQuery, so a rename has to be made in both places.
void registerMessageWindows(FormRegistry& forms) {
    forms.add<MessageQuery>({"svevsfmt", opened});
    forms.add<ResultWindow>({"looksvev", opened}, PickList{"留言記錄資料瀏覽視窗",
                                                           svevent.tradeno,
                                                           {{svevent.tradeno, "留言單號"},
                                                            {svevent.tradedate, "留言日期"},
                                                            {svevent.tradetime, "留言時間"},
                                                            {svevent.ctmname, "客戶名稱"},
                                                            {svevent.tel, "電話"},
                                                            {svevent.salesno, "轉交人員"},
                                                            memoStart(svevent.askmemo, "問題", 100, 40)}});
    // The sort choices count the list's columns from 1: 2 is the date, 3 the customer name and 5
    // the staff code, with the telephone, column 4, not offered. Inserting or moving a column
    // means renumbering them.
    forms.add<BrowseWindow>({"looksvevbrs", opened},
                            // A message's window comes back to the message it was opened on, or the one last
                            // clicked, in each new order.
                            Browse{.list = {"留言記錄資料瀏覽",
                                            svevent.tradeno,
                                            {{svevent.tradeno, "留言單號"},
                                             {svevent.tradedate, "留言日期"},
                                             {svevent.ctmname, "客戶名稱"},
                                             {svevent.tel, "電話"},
                                             {svevent.salesno, "轉交人員"},
                                             staffName(svevent.salesno, "人員名稱")}},
                                   .sortChoices = {{"留言單號", 1}, {"留言日期", 2}, {"客戶名稱", 3}, {"轉交人員", 5}},
                                   .ordersKeepTheKey = true});
    // Serves the number box of MessageQuery, so its key is the message number too.
    forms.add<LookupWindow>({"seeksvevent", opened}, &svevent_sv,
                            PickList{"留言資料查詢視窗",
                                     svevent.tradeno,
                                     {{svevent.tradeno, "留言單號"},
                                      {svevent.ctmname, "留言名稱"},
                                      {svevent.tel, "電話"},
                                      {svevent.salesno, "轉交人員"},
                                      staffName(svevent.salesno, "人員名稱"),
                                      {svevent.tradedate, "留言日期"},
                                      {svevent.tradetime, "留言時間"}}});
    // Takes no pick list, since HistoryWindow builds its own columns.
    forms.add<HistoryWindow>({"looksvev1", opened});
}

} // namespace revoz
