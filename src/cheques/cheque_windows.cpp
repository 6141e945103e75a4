// The windows in which a cheque is found.
#include "cheques/forms.h"

#include "framework/windows/browse_window.h"
#include "schema/databases.h"

namespace revoz {

void registerChequeWindows(FormRegistry& forms) {
    const GridColumn faceAmount = GridColumn::amount(checkin.amount, "票面金額");
    forms.add<LookupWindow>("seekchkin", &checkin_sv,
                            PickList{"應收票據瀏覽",
                                     checkin.checkno,
                                     {{checkin.checkno, "支票號碼"},
                                      {checkin.cashdate, "兌現日期"},
                                      faceAmount,
                                      {checkin.ctmno, "客戶代號"},
                                      GridColumn::nameOf(checkin.ctmno, ctm.ctmno, ctm.ctmname, "客   戶  名  稱")}});
    forms.add<BrowseWindow>(
        "lookchkinbrs",
        Browse{{"應收票據資料瀏覽",
                checkin.checkno,
                {{checkin.checkno, "支票號碼"},
                 {checkin.datadate, "收票日期"},
                 {checkin.cashdate, "兌現日期"},
                 faceAmount,
                 {checkin.cashino, "沖帳單號"},
                 {checkin.paybank, "付款銀行"},
                 {checkin.bkaccno, "銀行帳號"},
                 {checkin.ctmno, "客戶代號"},
                 GridColumn::nameOf(checkin.ctmno, ctm.ctmno, ctm.ctmname, "客戶名稱"),
                 {checkin.accno, "託收銀行"},
                 GridColumn::nameOf(checkin.accno, account.accno, account.accname, "銀行名稱"),
                 {checkin.wdatadate, "託收日期"},
                 GridColumn::word(checkin.outchk, "票據狀況", {"未兌", "已兌", "退票", "票貼", "轉付", "撤票"}),
                 {checkin.outplace, "外地"},
                 {checkin.cashday, "預計兌現天數"},
                 {checkin.pcashdate, "預計兌現日期"},
                 {checkin.titleno, "公司別"},
                 GridColumn::nameOf(checkin.titleno, company.titleno, company.titlename, "公司別名稱")}},
               {{"支票號碼", 1},
                {"收票日期", 2},
                {"兌現日期", 3},
                {"沖帳單號", 5},
                {"付款銀行", 6},
                {"銀行帳號", 7},
                {"客戶代號", 8},
                {"客戶名稱", 9}}});
}

} // namespace revoz
