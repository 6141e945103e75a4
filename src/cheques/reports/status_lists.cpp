// The lists of cheques received that were bounced, withdrawn, discounted or endorsed.
#include "cheques/reports/cheque_report.h"

#include "cheques/rules/cheque_lists.h"
#include "core/lookups.h"
#include "masterdata/paying_bank.h"

namespace revoz {
namespace {

/// A date that the period can apply to.
struct DateOption {
    // The stored date that the period is compared with. Its name also goes into the report's
    // variables as `lcField`.
    DateField field;
    QString caption;
    QString printed = caption;
};

/// Unless a bank of the list is chosen, the box keeps its text.
void pickBank(Form& form) {
    // Cheques hold only the beginning of a long name, so the whole of it would match none.
    if (const std::optional<Row> bank = pickListedBank(form.app))
        form.set(filter::paybank, (*bank)[tbank.bankname].cut(checkin.paybank.width));
    // The focus goes back to the box whether or not a bank was picked, so that typing can go on
    // there.
    form.focus(filter::paybank);
}

// The captions become the options in the order of `dates`. The same vector in the same order must
// later be used to look the choice up, or the period would be applied to another date than the one
// on the screen.
std::vector<Line> statusBoxes(Form& form, const QString& accountCaption, const std::vector<DateOption>& dates) {
    QStringList captions;
    for (const DateOption& date : dates)
        captions << date.caption;
    return {periodLine(form, receivable), optionsLine(form, filter::dateKind, "資料類別", captions),
            Line{accountBox(form, accountCaption).beside(form.nameOf(filter::account, account.accno, account.accname))},
            Line{form.text(filter::paybank, "付款銀行")
                     .with(form.pictureButton("qzbank", "查詢全省銀行資料", [&form] { pickBank(form); }))},
            Line{partnerBox(form, customers).beside(form.nameOf(filter::partner, ctm.ctmno, ctm.ctmname).width(30))}};
}

// `nPtype` passes on the bare option number, while `lcType1` and `lcField` hold the caption and
// field name of the date it stands for. A blank customer gives a blank name without a lookup.
banded::Variables statusVariables(const Form& form, const DateOption& date) {
    const Text ctmno = form.get(filter::partner);
    return {{"lcType1", date.printed},
            {"lcField", date.field.name().c_str()},
            {"nPtype", form.get(filter::dateKind)},
            {"cAccno", form.get(filter::account)},
            {"cCtmno", ctmno},
            {"cCtmname", ctmno.empty() ? Text() : getfldname(form.app.data, ctmno, ctm.ctmno, ctm.ctmname)},
            {"cPaybank", form.get(filter::paybank).trimmed()}};
}

/// The status's own dates follow those that every cheque has.
ChequeReport listOf(CheckinStatus status, const QString& caption, const QString& accountCaption,
                    std::vector<DateOption> dates) {
    // Put in front, these are options 1 to 3 in each of the lists, and the status's own dates
    // begin at 4: for discounted cheques 4 is 票貼日期 and 5 is 餘額入帳日. This has to happen before the
    // lambdas below copy `dates`.
    dates.insert(
        dates.begin(),
        {{checkin.datadate, "收票日"}, {checkin.cashdate, "兌現日"}, {checkin.pcashdate, "預估兌現", "預估兌現日"}});
    // Options count from 1 and the vector from 0, so option 4 reads element 3. A number outside
    // the list makes `at` throw.
    const auto chosen = [dates](const Panel& filters) { return dates.at(filters.option(filter::dateKind) - 1); };
    // The lambdas are called after this function has returned, so they hold copies; captured
    // references to the captions or dates would dangle.
    return {caption, [=](Form& form) { return statusBoxes(form, accountCaption, dates); },
            [=](DataFolder& data, const Panel& filters) {
                // The option is read anew for each run. `chosen` returns a copy, which lives until
                // the call of `statusList` is over, so passing its field by reference works.
                return statusList(data, status, chosen(filters).field, filters);
            },
            [=](const Form& form) { return statusVariables(form, chosen(form.panel())); }};
}

// No choice of date here: `bouncedList` applies the period to the day of bouncing. The customers
// are given as a range, not as a single code.
ChequeReport bounced() {
    const auto boxes = [](Form& form) {
        return std::vector{periodLine(form, receivable, "退票日期 從"), partnersLine(form, customers),
                           blankForAll(form.text(filter::paybank, "付款銀行"))};
    };
    // `cBankno` gets the text of the bank box, trimmed just as `bouncedList` trims it for its
    // search.
    const auto variables = [](const Form& form) {
        return withPartnerRange({{"cBankno", form.get(filter::paybank).trimmed()}}, form, customers);
    };
    return {"期間退票明細表查詢", boxes, bouncedList, variables};
}

} // namespace

void registerStatusLists(FormRegistry& forms) {
    using enum CheckinStatus;
    forms.add<ChequeReportForm>({"pbackckin", bar("期間退票明細報表", {1, 12})}, bounced());
    // `billdate` serves two lists: here it is captioned as the day of withdrawal, for discounted
    // cheques as the day the balance comes in.
    forms.add<ChequeReportForm>({"pckinax", bar("期間撤票明細報表", {1, 13})},
                                listOf(Withdrawn, "期間撤票明細表", "託收代號", {{checkin.billdate, "撤票日期"}}));
    forms.add<ChequeReportForm>({"pdckindis", bar("期間票貼票額統計", {1, 11})},
                                listOf(Discounted, "期間票貼票額統計表", "託收帳戶代號",
                                       {{checkin.disdate, "票貼日期"}, {checkin.billdate, "餘額入帳日"}}));
    forms.add<ChequeReportForm>({"pckintr", bar("期間票據轉付報表", {1, 10})},
                                listOf(Endorsed, "期間票據轉付報表", "託收代號", {{checkin.trandate, "轉付日期"}}));
}

} // namespace revoz
