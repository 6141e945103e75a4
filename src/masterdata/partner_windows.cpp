// The windows in which a customer or a supplier is found.
#include "masterdata/forms.h"

#include "framework/windows/browse_window.h"
#include "masterdata/rules/partners.h"

namespace revoz {
namespace {

GridColumn paymentTerms() {
    return {
        "付款方式", 12, [](const Row& partner) {
            return QString(partner[ctm.paytype] == 1 ? "貨到%1期票" : "月結%1期票").arg(partner[ctm.payday].toInt());
        }};
}

} // namespace

void registerPartnerWindows(FormRegistry& forms) {
    forms.add<BrowseWindow>(
        "lookctmbrs",
        Browse{.list = {"客戶基本資料瀏覽",
                        ctm.ctmno,
                        {{ctm.ctmno, "客戶代號"},
                         {ctm.ctmname, "客  戶  名  稱"},
                         {ctm.tel1, "電      話"},
                         {ctm.fax1, "傳       真"},
                         {ctm.idno, "統一編號"},
                         {ctm.addressr, "發票地址"},
                         {ctm.addressc, "公司地址"},
                         {ctm.addresss, "送 貨 地 址 1"},
                         {ctm.addresss2, "送 貨 地 址 2"},
                         {ctm.addresss3, "送 貨 地 址 3"},
                         {ctm.attention, "聯絡人"},
                         {ctm.mobtel, "行動電話"},
                         paymentTerms(),
                         {ctm.debtday, "結帳日"},
                         {ctm.email, "E-MAIL"}},
                        "stdforms"},
               .sortChoices =
                   {{"客戶代號", 1}, {"客戶名稱", 2}, {"統一編號", 5}, {"電話", 3}, {"傳真", 4}, {"公司地址", 7}},
               .searchCaption = "速查"});
}

} // namespace revoz
