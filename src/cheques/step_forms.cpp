// The screens of the steps in rules/steps.h.
#include "cheques/forms.h"

#include "cheques/batch_panels.h"
#include "cheques/columns.h"
#include "cheques/rules/steps.h"
#include "core/lookups.h"

namespace revoz {
namespace {

using Columns = std::vector<GridColumn>;

// The heading is put together from the partner's word, so that one function serves customers and
// suppliers.
GridColumn partnerName(const PartnerKind& partners) {
    return {partners.name, partners.word + "名稱"};
}

GridColumn labelledTick(BatchForm& form, const QString& caption, const QString& label) {
    return GridColumn(form.check(batch::tick, caption)).labelled(label);
}

/// The columns with which every hand-picked list of cheques received begins, and then `more`.
Columns pickedCheque(BatchForm& form, const Columns& more, const std::function<void(Row&)>& adapt = {}) {
    // These five stand first and in this order. discounting() reaches two of them by index, so a
    // column put in or moved here would shift its widths to the wrong ones.
    Columns columns{form.check(batch::tick, "選擇"),
                    form.numberCell(adapt),
                    {checkin.paybank, "付款銀行"},
                    {checkin.cashdate, "兌現日期"},
                    {checkin.accno, "託收代號"}};
    columns.insert(columns.end(), more.begin(), more.end());
    return columns;
}

BatchScreen collection() {
    // One width for the panel's account names and for the customer column, whose text is cut to
    // it. As a `constexpr` it can be used in the lambdas below without a capture; a value known
    // only at run time would need one.
    constexpr int shortName = 14;
    const auto columns = [](BatchForm& form) -> Columns {
        return {{checkin.datadate, "收票日期"},
                {checkin.checkno, "支票號碼"},
                {checkin.paybank, "付款銀行"},
                {"客戶名稱", shortName, [](const Row& line) { return line[ctm.ctmname].cut(shortName); }},
                faceAmount(),
                labelledTick(form, "託收", "已託收")};
    };
    return {.caption = "應收票據託收處理",
            .step = &ckcasha,
            .panel = [](BatchForm& form) { return accountPanel(form, "託收日期", shortName); },
            .columns = columns,
            .loadCaption = "代入資料",
            .saveCaption = "資料存檔"};
}

/// The twins differ in three columns.
BatchScreen cashing(const QString& caption, const BatchStep& step, const GridColumn& number, const GridColumn& day,
                    const GridColumn& account) {
    // The partner kind comes from the step's own side, so the headings and the name column cannot
    // disagree with the table that the step reads.
    const PartnerKind& partners = step.side->partners;
    // Captured by value, because `number`, `day` and `account` are temporaries of the calls in
    // registerStepForms(), while the screen keeps this function beyond them. A capture by
    // reference would dangle when a form asks for its columns.
    const auto columns = [=](BatchForm& form) -> Columns {
        return {number,       {partners.code, partners.word + "代號"}, partnerName(partners),
                faceAmount(), {checkin.cashdate, "兌現日期 "},         day,
                account,      form.check(batch::tick, "是否兌現")};
    };
    return {caption, &step, [](BatchForm& form) { return std::vector{Line{form.processingDate("兌現日期")}}; },
            columns};
}

BatchScreen reconciliation(const QString& caption, const BatchStep& step) {
    // The reference may be kept here, since the steps passed in are constants of the program and
    // outlive the screens. A step made on the spot would not do.
    const auto columns = [&step](BatchForm& form) -> Columns {
        return {{checkin.cashdate, "兌現日期"},
                {checkin.checkno, "支票號碼"},
                {account.accname, "銀行名稱"},
                partnerName(step.side->partners),
                faceAmount(),
                labelledTick(form, "調整", "調整")};
    };
    // The panel gives the account names their full width, where collection() uses a shortened one.
    return {caption, &step, [](BatchForm& form) { return accountPanel(form, "調整日期", account.accname.width); },
            columns};
}

// This screen is not hand-picked, so its tick stands last, as in the screens above. The
// hand-picked ones below have it first.
BatchScreen bounce() {
    const auto columns = [](BatchForm& form) -> Columns {
        return {{checkin.checkno, "支票號碼"},
                {checkin.ctmno, "客戶代號"},
                partnerName(customers),
                {checkin.paybank, "付款銀行"},
                {checkin.accno, "託收銀行"},
                {checkin.cashdate, "兌現日期"},
                faceAmount(),
                form.check(batch::tick, "選擇")};
    };
    return {"應收票據退票處理", &ckinback,
            CriteriaPanel{.dateCaption = "退票日期", .accountCaption = "託收銀行", .accountsAsStored = true}, columns};
}

// The name column shows the customer, as only cheques received can be withdrawn. Of the
// hand-picked screens this one alone names a field for `afterEmptyLoad`.
BatchScreen withdrawal() {
    return {.caption = "應收票據撤票處理",
            .step = &ckcashax,
            .panel = CriteriaPanel{.dateCaption = "撤票日期", .accountCaption = "託收代號", .withNames = true},
            .columns =
                [](BatchForm& form) {
                    return pickedCheque(form, {partnerName(customers), faceAmount()});
                },
            .handPicked = true,
            .afterEmptyLoad = batch::due.from};
}

BatchScreen discounting() {
    const auto columns = [](BatchForm& form) {
        // The number of decimals is read once, when the columns are made. The same function goes
        // to the number cell and to both money cells, so the balance is worked out again after a
        // change in any of them.
        const auto settle = [decimals = form.app.marks.amountDecimals()](Row& line) { settleBalance(line, decimals); };
        // The captures by reference are fine for `money` itself, which is used only while the
        // columns are being made. What outlasts this function is `settle`, handed on to
        // editingLine().
        const auto money = [&](const NumberField& field, const QString& caption, int bytes) {
            return GridColumn(form.amount(field, caption, 15).onLeave(form.editingLine(settle))).wide(bytes);
        };
        // The balance is a plain column without an editor: it follows from the face amount and the
        // two money cells. The day and the account of the credit are entered by hand, and
        // `ckcashdis` copies them to the cheque.
        Columns all =
            pickedCheque(form,
                         {faceAmount(), money(checkin.disamt, "首次金額", 13), money(checkin.discond, "票貼利息", 9),
                          GridColumn::amount(checkin.bfinance, "票貼餘額"), form.date(checkin.billdate, "餘額入帳日"),
                          GridColumn(form.text(checkin.agiobkacc, "餘額帳號")).wide(16)},
                         settle);
        // Counted from 0 in the list of pickedCheque(): 0 tick, 1 number, 2 paying bank, 3 due
        // date, 4 account.
        all[2].wide(16); // the bank and the account give way, so that all columns are in sight
        all[4].wide(7);
        return all;
    };
    return {.caption = "應收票據票貼處理",
            .step = &ckcashdis,
            .panel = CriteriaPanel{.dateCaption = "票貼日期", .accountCaption = "託收銀行"},
            .columns = columns,
            .handPicked = true};
}

BatchScreen endorsement() {
    const auto columns = [](BatchForm& form) {
        // Runs on leaving the code cell. The form is captured by reference, as its data is needed
        // for the lookup at that later time.
        const auto nameSupplier = form.editingLine([&form](Row& line) {
            // An emptied code empties the name too, without a lookup. Otherwise the name of the
            // former supplier would stay beside a blank code.
            const Text code = line[checkin.supno];
            line.set(sup.supname, code.empty() ? Text() : getfldname(form.app.data, code, sup.supno, sup.supname));
        });
        // No function is passed for the number cell, since nothing on this line is calculated. The
        // supplier's name of a loaded line comes from the step's `complete`.
        return pickedCheque(
            form, {partnerName(customers).wide(24), faceAmount(),
                   form.key(checkin.supno, "廠商代號").in(sup.supno).whole().lookup("seeksup").onLeave(nameSupplier),
                   GridColumn(form.text(sup.supname, "廠商名稱")).wide(24)});
    };
    return {.caption = "應收票據轉付處理",
            .step = &ckcashtran,
            .panel = CriteriaPanel{.dateCaption = "轉付日期", .accountCaption = "託收代號", .withNames = true},
            .columns = columns,
            .handPicked = true};
}

// The ways of fetching stand in the order of `filter::way`: 1 in person, 2 by post, 3 other.
// Another order would no longer agree with the reports that filter by that number.
BatchScreen payeeCollection() {
    const auto columns = [](BatchForm& form) -> Columns {
        return {form.check(batch::tick, "選擇"),
                form.numberCell(),
                partnerName(suppliers).wide(21),
                GridColumn(checkout.chksname, "支票抬頭").wide(21),
                {checkout.cashdate, "兌現日"},
                faceAmount(),
                {checkout.accno, "付款帳號"},
                GridColumn(form.options(checkout.taketype, "領票方式", {"親領", "郵寄", "其他"})).wide(26),
                GridColumn(form.text(checkout.ptake, "領票人員")).wide(12)};
    };
    return {
        .caption = "應付票據領票處理", .step = &ckogrant, .panel = payeePanel, .columns = columns, .handPicked = true};
}

} // namespace

// Each form is registered under the name of its step. The caption in the bar and the one on the
// screen are given separately and differ for some forms.
void registerStepForms(FormRegistry& forms) {
    forms.add<BatchForm>({"ckcasha", bar("應收票據託收處理", {1, 2})}, collection());
    // The day column has to be the field that `ckcashin` was built with in steps.cpp, as that is
    // the one its lines carry. The same goes for `indate` and `ckcashou`.
    forms.add<BatchForm>({"ckcashin", bar("應收票據兌現處理", {3, 1})},
                         cashing("應收票據兌現處理", ckcashin, {checkin.checkno, "支票號碼"},
                                 {checkin.wdatadate, "託收日期"}, {checkin.accno, "託收帳號"}));
    forms.add<BatchForm>({"ckcashou", bar("應付票據兌現處理", {3, 2})},
                         cashing("應付票據兌現處理", ckcashou, {checkout.checkno, "支票號瑪"},
                                 {checkout.indate, "轉帳日期"}, {checkout.accno, "付款帳號"}));
    forms.add<BatchForm>({"chgcashin", bar("應收票據調節處理", {3, 3})}, reconciliation("應收票據調整處理", chgcashin));
    forms.add<BatchForm>({"chgcashout", bar("應付票據調節處理", {3, 4})},
                         reconciliation("應付票據調整處理", chgcashout));
    forms.add<BatchForm>({"ckinback", bar("應收票據退票處理", {1, 5})}, bounce());
    forms.add<BatchForm>({"ckcashax", bar("應收票據撤票處理", {1, 6})}, withdrawal());
    forms.add<BatchForm>({"ckcashdis", bar("應收票據貼現處理", {1, 4})}, discounting());
    forms.add<BatchForm>({"ckcashtran", bar("應收票據轉付處理", {1, 3})}, endorsement());
    forms.add<BatchForm>({"ckogrant", bar("領票作業管理系統", {2, 3})}, payeeCollection());
}

} // namespace revoz
