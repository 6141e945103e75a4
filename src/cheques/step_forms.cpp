// The screens of the steps in rules/steps.h.
#include "cheques/forms.h"

#include "cheques/batch_form.h"
#include "cheques/rules/steps.h"

namespace revoz {
namespace {

/// The twins differ in three columns.
BatchScreen cashing(const QString& caption, const BatchStep& step, const GridColumn& number, const GridColumn& day,
                    const GridColumn& account) {
    const PartnerKind& partners = step.side->partners;
    return {caption, &step, [](BatchForm& form) -> Item { return form.processingDate("兌現日期"); },
            [=](BatchForm& form) -> std::vector<GridColumn> {
                return {number,
                        {partners.code, partners.word + "代號"},
                        {partners.name, partners.word + "名稱"},
                        GridColumn::amount(checkin.amount, "票面金額"),
                        {checkin.cashdate, "兌現日期 "},
                        day,
                        account,
                        form.check(batch::tick, "是否兌現")};
            }};
}

} // namespace

void registerStepForms(FormRegistry& forms) {
    forms.add<BatchForm>("ckcashin", cashing("應收票據兌現處理", ckcashin, {checkin.checkno, "支票號碼"},
                                             {checkin.wdatadate, "託收日期"}, {checkin.accno, "託收帳號"}));
    forms.add<BatchForm>("ckcashou", cashing("應付票據兌現處理", ckcashou, {checkout.checkno, "支票號瑪"},
                                             {checkout.indate, "轉帳日期"}, {checkout.accno, "付款帳號"}));
}

} // namespace revoz
