// The lists from which a cheque is picked: what a search found, the lookups, and the browse windows.
#include "cheques/forms.h"

#include "cheques/columns.h"
#include "framework/windows/browse_window.h"
#include "schema/databases.h"

namespace revoz {
namespace {

// The list of what a query window found, for either side. The row key and the shared columns come
// from checkin in both cases, so the sides differ in just three things: the caption, the partner
// column and the word for the account.
PickList foundCheques(const QString& caption, const GridColumn& partner, const QString& accountCaption) {
    return {caption,
            checkin.checkno,
            {{checkin.cashdate, "兌現日期"},
             {checkin.checkno, "支票號碼"},
             {checkin.datadate, "開票日期"},
             partner,
             {account.accname, accountCaption},
             faceAmount()}};
}

/// The last columns of both browse windows.
std::vector<GridColumn> withStanding(std::vector<GridColumn> columns, const QStringList& statusWords) {
    // Added at the end, so the caller's columns keep their places; the browse windows below refer
    // to columns by place. The fields are checkin's for both sides, while the status words come
    // from the caller because received cheques have six states and issued ones three.
    columns.insert(columns.end(),
                   {GridColumn::word(checkin.outchk, "票據狀況", statusWords),
                    {checkin.outplace, "外地"},
                    {checkin.cashday, "預計兌現天數"},
                    {checkin.pcashdate, "預計兌現日期"},
                    {checkin.titleno, "公司別"},
                    GridColumn::nameOf(checkin.titleno, company.titleno, company.titlename, "公司別名稱")});
    return columns;
}

// Other code opens these windows by name: chkinsfmt shows its finds in lookchkin, the cheque
// number boxes look up through seekchkin, and the receivable entry form browses with lookchkinbrs.
// A name changed here has to change there too.
void registerReceivableWindows(FormRegistry& forms) {
    forms.add<ResultWindow>({"lookchkin", opened}, foundCheques("應收票據流覽", {ctm.ctmname, "客戶名稱"}, "託收銀行"));
    forms.add<LookupWindow>({"seekchkin", opened}, &checkin_sv,
                            PickList{"應收票據瀏覽",
                                     checkin.checkno,
                                     {{checkin.checkno, "支票號碼"},
                                      {checkin.cashdate, "兌現日期"},
                                      faceAmount(),
                                      {checkin.ctmno, "客戶代號"},
                                      GridColumn::nameOf(checkin.ctmno, ctm.ctmno, ctm.ctmname, "客   戶  名  稱")}});
    // The second list gives each caption the place of its column, counted from 1 in the first
    // list. For example 沖帳單號 is 5 because the face amount, which is not offered, is the fourth
    // column. Inserting or moving a column means renumbering the entries after it. The status
    // words stand in the same order as the options of the receivable form's status box.
    forms.add<BrowseWindow>(
        {"lookchkinbrs", opened},
        Browse{{"應收票據資料瀏覽", checkin.checkno,
                withStanding({{checkin.checkno, "支票號碼"},
                              {checkin.datadate, "收票日期"},
                              {checkin.cashdate, "兌現日期"},
                              faceAmount(),
                              {checkin.cashino, "沖帳單號"},
                              {checkin.paybank, "付款銀行"},
                              {checkin.bkaccno, "銀行帳號"},
                              {checkin.ctmno, "客戶代號"},
                              GridColumn::nameOf(checkin.ctmno, ctm.ctmno, ctm.ctmname, "客戶名稱"),
                              {checkin.accno, "託收銀行"},
                              GridColumn::nameOf(checkin.accno, account.accno, account.accname, "銀行名稱"),
                              {checkin.wdatadate, "託收日期"}},
                             {"未兌", "已兌", "退票", "票貼", "轉付", "撤票"})},
               {{"支票號碼", 1},
                {"收票日期", 2},
                {"兌現日期", 3},
                {"沖帳單號", 5},
                {"付款銀行", 6},
                {"銀行帳號", 7},
                {"客戶代號", 8},
                {"客戶名稱", 9}}});
}

void registerPayableWindows(FormRegistry& forms) {
    // The payee column needs checkout.chksname in the found rows, which is why chkoutsfmt names
    // that field in its query's list.
    forms.add<ResultWindow>({"lookchkout", opened},
                            foundCheques("應付票據流覽", {checkout.chksname, "支票抬頭"}, "付款銀行"));
    forms.add<LookupWindow>({"seekchkout", opened}, &checkout_sv,
                            PickList{"應付票據瀏覽",
                                     checkout.checkno,
                                     {{checkout.checkno, "支票號碼"},
                                      {checkout.cashdate, "兌現日期"},
                                      faceAmount(),
                                      {checkout.supno, "廠商代號"},
                                      {checkout.chksname, "支票抬頭"}}});
    // The places differ from those of the receivable window: here the supplier name is the seventh
    // column and the supplier code the ninth, so the code is paired with 9 and the name with 7,
    // although the code is offered first.
    forms.add<BrowseWindow>(
        {"lookchkoutbrs", opened},
        Browse{{"應付票據資料瀏覽", checkout.checkno,
                withStanding({{checkout.checkno, "支票號碼"},
                              {checkout.datadate, "開票日期"},
                              {checkout.cashdate, "兌現日期"},
                              faceAmount(),
                              {checkout.cashino, "沖帳單號"},
                              {checkout.accno, "付款銀行"},
                              GridColumn::nameOf(checkout.supno, sup.supno, sup.supname, "廠商名稱"),
                              GridColumn::nameOf(checkout.accno, account.accno, account.accname, "銀行名稱"),
                              {checkout.supno, "廠商代號"},
                              {checkout.indate, "轉帳日期"}},
                             {"未兌", "兌現", "作廢"})},
               {{"支票號碼", 1},
                {"開票日期", 2},
                {"兌現日期", 3},
                {"沖帳單號", 5},
                {"付款銀行", 6},
                {"廠商代號", 9},
                {"廠商名稱", 7}}});
}

} // namespace

void registerChequeWindows(FormRegistry& forms) {
    registerReceivableWindows(forms);
    registerPayableWindows(forms);
}

} // namespace revoz
