// The reports on a period: its cheques, its totals for each partner, and what payees collected.
#include "cheques/reports/cheque_report.h"

#include "cheques/messages.h"
#include "cheques/rules/cheque_lists.h"
#include "cheques/rules/partner_totals.h"

namespace revoz {
namespace {

// Positions matter in these lists: option 1 is the first word, and the selection works with the
// number, not the word.
const QStringList statuses{"未兌", "已兌", "全部"};
const QStringList ways{"親領", "郵寄", "其他", "全部"};
/// Both period lists print these words, though the payable form's options read otherwise.
const QStringList listedDates{"依兌現日期", "依付票日期", "依預估兌現日期"};
// Must match listedDates position by position. The payable forms show these words, but the period
// list prints the word that has the same number in listedDates.
const QStringList payableDates{"依兌現日期", "依開票日期", "依預估兌現日"};

// The boxes that both period lists have. The status starts at 2, 已兌, and the kind of date at 1,
// the due date.
std::vector<Line> listBoxes(Form& form, const Register& side, const QStringList& dates, const QString& accountCaption) {
    return {periodLine(form, side), partnersLine(form, side.partners),
            optionsLine(form, filter::status, "票據狀況", statuses, 2),
            optionsLine(form, filter::dateKind, "資料類別", dates), Line{accountBox(form, accountCaption)}};
}

// Sends each choice as a word for the heading and as a number for the layout's own use. The period
// is missing here because ChequeReportForm adds it to every report.
banded::Variables listVariables(const Form& form, const Register& side) {
    return withPartnerRange({{"cType", chosenWord(form, filter::status, statuses)},
                             {"cType1", chosenWord(form, filter::dateKind, listedDates)},
                             {"cBankno", form.get(filter::account)},
                             {"cOutchk", form.get(filter::status)},
                             {"nPtype", form.get(filter::dateKind)}},
                            form, side.partners);
}

// The functions capture nothing, since the side and the words are constants at namespace level.
ChequeReport receivableList() {
    return {.caption = "期間應收票據列印",
            .boxes = [](Form& form) { return listBoxes(form, receivable, listedDates, "託收帳戶代號"); },
            .rows = [](DataFolder& data, const Panel& filters) { return periodList(data, receivable, filters); },
            .variables = [](const Form& form) { return listVariables(form, receivable); }};
}

// The receivable list's boxes and variables, and on top of them a choice of sort order, which is
// added as the last line.
ChequeReport payableList() {
    const auto boxes = [](Form& form) {
        std::vector<Line> lines = listBoxes(form, payable, payableDates, "付款銀行");
        lines.push_back(optionsLine(form, filter::order, "排序方式", payableDates));
        return lines;
    };
    const auto variables = [](const Form& form) {
        banded::Variables all = listVariables(form, payable);
        // Option 2 reads 依開票日期 in the box but is printed as 依付票日期, as the word is taken from
        // listedDates.
        all.insert({{"nStore", form.get(filter::order)}, {"cStore", chosenWord(form, filter::order, listedDates)}});
        return all;
    };
    return {"期間應付票據報表列印", boxes,
            [](DataFolder& data, const Panel& filters) { return periodList(data, payable, filters); }, variables};
}

// Customer totals have no status, date or account to choose, so the layout is told the customer
// range and, by the form, the period.
ChequeReport receivableTotals() {
    const auto boxes = [](Form& form) {
        return std::vector{periodLine(form, receivable), partnersLine(form, customers)};
    };
    return {"期間客戶票額統計", boxes, customerTotals,
            [](const Form& form) { return withPartnerRange({}, form, customers); }};
}

// Like the customer totals, but with a choice of date and a single paying account.
ChequeReport payableTotals() {
    const auto boxes = [](Form& form) {
        return std::vector{periodLine(form, payable), partnersLine(form, suppliers),
                           optionsLine(form, filter::dateKind, "資料類別", payableDates),
                           Line{accountBox(form, "付款帳號")}};
    };
    const auto variables = [](const Form& form) {
        // The layout gets the name of the chosen date field in cField as well as the option's word
        // and number. chosenDate turns the option into the field, so the order of payableDates
        // must fit it.
        const DateField& date = filter::chosenDate(payable, form.panel().option(filter::dateKind));
        return withPartnerRange({{"cType", chosenWord(form, filter::dateKind, payableDates)},
                                 {"cField", date.name().c_str()},
                                 {"cBankno", form.get(filter::account)},
                                 {"nPtype", form.get(filter::dateKind)}},
                                form, suppliers);
    };
    return {"期間應付票據統計表", boxes, supplierTotals, variables};
}

// Lists the cheques that payees collected, by the day of collection and not by a date on the
// cheque.
ChequeReport payeeCollection() {
    const auto boxes = [](Form& form) {
        // The period starts as the span of collection days on file. If there is none, it runs from
        // today to today. periodLine is not used because it would set the span of due dates.
        form.set(filter::period, collectionDays(form.app.data).value_or(Range{form.app._xtoday, form.app._xtoday}));
        return std::vector{
            Line{form.dateRange(filter::period, "領票期間 從")}, optionsLine(form, filter::way, "領票方式", ways, 4),
            blankForAll(partnerBox(form, suppliers)), blankForAll(form.text(filter::collector, "領票人員"))};
    };
    // Supplier and collector are single values here, so there is no partner range to add; blank
    // stands for all. The way starts at 4, for which cTaketype is 全部.
    const auto variables = [](const Form& form) {
        return banded::Variables{{"nTaketype", form.get(filter::way)},
                                 {"cTaketype", chosenWord(form, filter::way, ways)},
                                 {"cSupno", form.get(filter::partner)},
                                 {"cPtake", form.get(filter::collector)}};
    };
    // An empty result has its own message here; the other reports in this list keep the default,
    // msg::noData.
    return {"期間應付領票明細表", boxes, collectedList, variables, msg::nothingFound};
}

} // namespace

// The names pick the layouts, for instance rpdogrant for pdogrant, so renaming a form means
// renaming its layout.
void registerPeriodLists(FormRegistry& forms) {
    forms.add<ChequeReportForm>({"pckin", bar("期間應收票據報表", {1, 7})}, receivableList());
    forms.add<ChequeReportForm>({"pckout", bar("期間應付票據報表", {2, 4})}, payableList());
    forms.add<ChequeReportForm>({"pdckin", bar("期間客戶票額統計", {1, 8})}, receivableTotals());
    forms.add<ChequeReportForm>({"pdckout", bar("期間廠商票額統計", {2, 6})}, payableTotals());
    forms.add<ChequeReportForm>({"pdogrant", bar("期間應付領票報表", {2, 7})}, payeeCollection());
}

} // namespace revoz
