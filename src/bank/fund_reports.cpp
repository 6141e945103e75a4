// The bank statements, the balance list, the reconciliation and the forecast reports.
#include "bank/forms.h"

#include "bank/rules/forecast.h"
#include "bank/rules/statements.h"
#include "cheques/reports/cheque_report.h"
#include "framework/controls/text_editor.h"
#include "schema/ga.h"

namespace revoz {
namespace {

/// A member of the frame below: its boxes, and what it hands its layout.
struct FundReport {
    QString caption;
    // Called once, while the form is built. It also puts the starting values into the fields.
    std::function<std::vector<Line>(Form&)> boxes;
    /// The rows and the variables; the layout is "r" and the form's name.
    std::function<Report(Form&)> report;
    /// Said instead of printing when there are no rows. Without it, the layout runs on an empty table.
    std::optional<Message> whenEmpty;
};

// One frame serves all the fund reports, and the description makes the difference. The boxes are
// laid out once, in the constructor; each call of reports() asks the description for fresh rows
// and variables from what the panel then holds.
class FundReportForm : public ReportForm {
public:
    // The base class is built before the members, so the caption is read before the description is
    // moved away. From there on the code must use `description_`, not the parameter.
    FundReportForm(const Opening& opening, FundReport description)
        : ReportForm(opening, description.caption), description_(std::move(description)) {
        setContent(Section("", description_.boxes(*this)));
    }

    std::vector<Report> reports() override {
        Report report = description_.report(*this);
        // The form `pbalance` prints with the layout `rpbalance`, so renaming a form means
        // renaming its layout.
        report.layout = 'r' + name();
        if (description_.whenEmpty)
            return unlessEmpty(std::move(report), *description_.whenEmpty);
        return {std::move(report)};
    }

private:
    FundReport description_;
};

// The order matters: the chosen position, counted from 1, goes to the flow rules as the kind of
// date by which cheques are selected.
const QStringList chequeDates{"依兌現日期", "依付票日期", "依預估兌現日期"};

int decimalsOf(const Form& form) {
    return form.app.marks.amountDecimals();
}

// Sets both ends to today as well as making the boxes, so calling it again would overwrite what
// was typed.
Line todayRange(Form& form, const QString& caption) {
    form.set(filter::period, {form.app._xtoday, form.app._xtoday});
    return {form.dateRange(filter::period, caption)};
}

// Takes a single field, so that either end of a period can also have a box to itself.
Line todayBox(Form& form, const DateField& field, const QString& caption) {
    form.set(field, form.app._xtoday);
    return {form.date(field, caption)};
}

Line accountRange(Form& form) {
    return {form.codeRange(filter::accounts, "帳戶代號 從", account.accno, "seekaccount")};
}

/// The trimmed text of a field of the account, blank when it is not on file.
Text accountText(const Statement& statement, const TextField& field) {
    return statement.account ? (*statement.account)[field].trimmed() : Text();
}

FundReport bankStatementReport() {
    const auto boxes = [](Form& form) {
        return std::vector{todayRange(form, "查詢期間: 從"), Line{accountBox(form, "帳戶代號")}};
    };
    const auto report = [](Form& form) {
        Statement statement = bankStatement(form.app.data, form.panel(), decimalsOf(form));
        // Called while the statement still holds its rows, as the next statement moves them into
        // the report.
        const Decimal closing = statement.closing();
        // The opening balance goes out under two names, `lnFirstamt` and `first_amt`, and both
        // must be kept equal.
        return Report{.rows = std::move(statement.rows),
                      .variables = {{"lcAccno", form.get(filter::account)},
                                    {"lcaccname", accountText(statement, account.baabbr)},
                                    {"lcBkaccno", accountText(statement, account.bkaccno)},
                                    {"xBeginno", form.get(filter::period.from)},
                                    {"xEndno", form.get(filter::period.to)},
                                    {"lnFirstamt", statement.opening},
                                    {"first_amt", statement.opening},
                                    {"lnEndamt", closing}}};
    };
    // No message for the empty case: an account without movements still prints its opening and
    // closing balances.
    return {"銀行存提款明細表", boxes, report, std::nullopt};
}

FundReport balanceListReport() {
    // `choices` and `titles` run in parallel, so a change to one needs the same change to the
    // other. The third title is blank, and a list of all accounts prints no remark. Both are
    // static because the closures use them long after this function has returned.
    static const QStringList choices{"低於安全餘額", "高於/等於安全餘額", "全部"};
    static const QStringList titles{"(低於安全餘額表)", "(高於/等於安全餘額表)", ""};
    const auto boxes = [](Form& form) {
        return std::vector{accountRange(form), optionsLine(form, filter::safety, "資料型態", choices, 2)};
    };
    const auto report = [](Form& form) {
        return Report{.rows = balanceList(form.app.data, form.panel()),
                      .variables = {{"cBaccno", form.get(filter::accounts.from)},
                                    {"cEaccno", form.get(filter::accounts.to)},
                                    {"nDatatype", form.get(filter::safety)},
                                    {"lcDatatype", chosenWord(form, filter::safety, titles)}}};
    };
    // With no rows there is nothing to print, so the message is shown instead.
    return {"銀行餘額明細表", boxes, report, msg::noData};
}

FundReport reconciliationReport() {
    const auto boxes = [](Form& form) {
        // One account and one day, where the bank statement takes a period.
        return std::vector{Line{accountBox(form, "帳戶代號")}, todayBox(form, filter::balanceDate, "帳戶結存日")};
    };
    const auto report = [](Form& form) {
        Statement statement = reconciliation(form.app.data, form.panel(), decimalsOf(form));
        // Again worked out before the rows are moved out.
        const Decimal closing = statement.closing();
        return Report{.rows = std::move(statement.rows),
                      .variables = {{"lcAccno", form.get(filter::account)},
                                    {"lcAccname", accountText(statement, account.baabbr)},
                                    {"xBdate", form.get(filter::balanceDate)},
                                    {"first_amt", statement.opening},
                                    {"lnEndamt", closing}}};
    };
    return {"銀行資金調節表", boxes, report, std::nullopt};
}

FundReport forecastLineReport() {
    const auto boxes = [](Form& form) {
        // The period starts as the extent of the forecast documents' dates rather than as today,
        // so the first look covers what is on file.
        form.set(filter::period, form.extent(pcashio.datadate));
        // codeRange returns the editor of one end only. The other end is fetched by its field and
        // given the same mask, and the cast to a reference throws std::bad_cast if that box is not
        // a TextEditor.
        KeyEditor& itemRange = form.codeRange(filter::items, "科目代號 從", items.itemno, "seekitem");
        itemRange.mask("9999-XXX");
        dynamic_cast<TextEditor&>(form.editor(filter::items.to)).mask("9999-XXX");
        // The order of the words sets the numbers that forecastLines tests: 1 receipts, 2
        // payments, 3 all, and then 1 realised, 2 not realised, 3 all.
        return std::vector{Line{form.dateRange(filter::period, "預估期間 從")},
                           optionsLine(form, filter::side, "資料型態", {"收入", "支出", "全部"}), Line{itemRange},
                           blankForAll(accountBox(form, "帳戶代號")),
                           optionsLine(form, filter::realised, "結案狀態", {"已實現", "未實現", "全部"})};
    };
    const auto report = [](Form& form) {
        // The account is sent padded to ten characters, so a blank one reaches the layout as ten
        // spaces.
        return Report{.rows = forecastLines(form.app.data, form.panel()),
                      .variables = {{"cPridec", QString::number(decimalsOf(form))},
                                    {"xBdayno", form.get(filter::period.from)},
                                    {"xEdayno", form.get(filter::period.to)},
                                    {"cBitemno", form.get(filter::items.from)},
                                    {"cEitemno", form.get(filter::items.to)},
                                    {"cPtype", form.get(filter::side)},
                                    {"lnStype", form.get(filter::realised)},
                                    {"cAccno", Text::fromBytes(form.get(filter::account).padded(10))}}};
    };
    return {"期間預估收支明細表", boxes, report, msg::noData};
}

// The period is a parameter of its own because the daily report works out its last day from a
// span, while the statement reads both ends from the panel. Whether forecast lines count is a
// setting, not a choice on the form.
FlowQuery flowQuery(const Form& form, Range<Date> period) {
    return {.accounts = form.panel()[filter::accounts],
            .period = period,
            .dateKind = form.panel().option(filter::dateKind),
            .forecastLines = form.app.marks.countsForecastLines()};
}

// Month and day are filled with zeros, so 5 March 2024 gives 20240305. A blank date gives an empty
// text.
QString yyyymmdd(Date day) {
    return day.empty() ? QString() : QString::asprintf("%04d%02d%02d", day.year(), day.month(), day.day());
}

FundReport forecastStatementReport() {
    const auto boxes = [](Form& form) {
        // The two ends have separate boxes but are stored in the same `filter::period`, which the
        // report reads back as one range.
        return std::vector{accountRange(form), todayBox(form, filter::period.from, "啟始日期"),
                           todayBox(form, filter::period.to, "終止日期"),
                           optionsLine(form, filter::dateKind, "資料類別", chequeDates),
                           Line{note("說明：本表資料來源含(銀行存提款、資金預估收支、應收票據、應付票據等資料)")}};
    };
    const auto report = [](Form& form) {
        const Range<Date> period = form.panel()[filter::period];
        // `mid(1)` drops the first character of the chosen words, so 依兌現日期 prints as 兌現日期. The
        // daily report keeps it.
        return Report{.rows = forecastStatement(form.app.data, flowQuery(form, period), decimalsOf(form)),
                      .variables = {{"lcType1", chosenWord(form, filter::dateKind, chequeDates).mid(1)},
                                    {"cPridec", QString::number(decimalsOf(form))},
                                    {"cBaccno", form.get(filter::accounts.from)},
                                    {"cEaccno", form.get(filter::accounts.to)},
                                    {"dBdayno", period.from},
                                    {"dEdayno", period.to},
                                    {"lcBdate", yyyymmdd(period.from)},
                                    {"lcEdate", yyyymmdd(period.to)},
                                    {"lnType", form.get(filter::dateKind)}}};
    };
    return {"資金預估明細表", boxes, report, std::nullopt};
}

FundReport dailyFlowReport() {
    const auto boxes = [](Form& form) {
        return std::vector{accountRange(form),
                           todayBox(form, filter::balanceDate, "查詢日期"),
                           optionsLine(form, filter::span, "查詢範圍", {"15天", "30天"}),
                           optionsLine(form, filter::dateKind, "資料類別", chequeDates),
                           Line{note("說明：本表資料來源含(銀行帳戶科目期初金額、銀行存提款、資金預估收支、")},
                           Line{note("應收票據、應付票據等資料)")}};
    };
    const auto report = [](Form& form) {
        // The query date is the first day of the table, and the flows before it are not shown day
        // by day.
        const Date first = form.get(filter::balanceDate);
        // The second choice means 30 days, anything else 15.
        const int days = form.panel().option(filter::span) == 2 ? 30 : 15;
        // Both ends count, hence the 1 taken off: 15 days from 1 March end on 15 March.
        return Report{.rows = dailyFlows(form.app.data, flowQuery(form, {first, first + (days - 1)})),
                      .variables = {{"lcType1", chosenWord(form, filter::dateKind, chequeDates)},
                                    {"cPridec", QString::number(decimalsOf(form))},
                                    {"cBaccno", form.get(filter::accounts.from)},
                                    {"cEaccno", form.get(filter::accounts.to)},
                                    {"xBdate", first},
                                    {"lcOpkey", form.get(filter::span)},
                                    {"lnType", form.get(filter::dateKind)}}};
    };
    return {"帳戶資金流量表", boxes, report, std::nullopt};
}

} // namespace

void registerFundReports(FormRegistry& forms) {
    // The closures in these descriptions capture nothing and are handed their form on each call,
    // so one description can serve each opening of its form.
    forms.add<FundReportForm>({"pacclist", bar("銀行存提明細表", {4, 3})}, bankStatementReport());
    forms.add<FundReportForm>({"pbalance", bar("銀行餘額明細表", {4, 4})}, balanceListReport());
    forms.add<FundReportForm>({"padjust", bar("銀行資金調節表", {4, 5})}, reconciliationReport());
    forms.add<FundReportForm>({"ppcashio", bar("期間預估收支表", {4, 7})}, forecastLineReport());
    forms.add<FundReportForm>({"pmonlist", bar("資金預估明細表", {4, 8})}, forecastStatementReport());
    forms.add<FundReportForm>({"pacccash", bar("帳戶資金流量表", {4, 9})}, dailyFlowReport());
}

} // namespace revoz
