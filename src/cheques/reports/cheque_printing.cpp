// What is printed for a single cheque issued: the cheque itself, and the receipt that its payee signs.
#include "cheques/reports/cheque_report.h"

#include "cheques/rules/cheque_lists.h"
#include "platform/values/picture.h"

namespace revoz {
namespace {

const NumberField copies("ncopies", 1);
const TextField chequeNumber("ccheckno", 10);

/// `<prefix>Year`, `<prefix>Month` and `<prefix>Day`, filled with zeros. The year is the date style's.
void spell(banded::Variables& variables, const QString& prefix, Date date, DateStyle style) {
    const QString yearFirst = date.format(style == DateStyle::Taiwan ? style : DateStyle::YearMonthDay);
    variables[prefix + "Year"] = yearFirst.left(4).rightJustified(4, '0');
    variables[prefix + "Month"] = QString::asprintf("%02d", date.month());
    variables[prefix + "Day"] = QString::asprintf("%02d", date.day());
}

class SignatureReceipts : public ReportForm {
public:
    explicit SignatureReceipts(const Opening& opening) : ReportForm(opening, "票據簽收單列印") {
        setModal(true);
        setContent(Section{"", Line{codeRange(filter::numbers, "票據號碼 從", checkout.checkno, "seekchkout")},
                           optionsLine(*this, copies, "輸出方式", {"一般", "2張"})});
    }

    /// One run for each cheque. Every run has all the rows, and its own cheque in the variables.
    std::vector<Report> reports() override {
        Report report{get(copies) == 2 ? "rpchksign3" : "rpchksign2",
                      issuedCheques(app.data, panel()[filter::numbers])};
        const auto [supname, accname] = app.data.read([](Reader& db) {
            return std::pair(db.names(sup.supno, sup.supname), db.names(account.accno, account.accname));
        });
        for (const Row& cheque : report.rows) {
            banded::Variables& run = &cheque == &*report.rows.begin() ? report.variables : report.reruns.emplace_back();
            run = variablesFor(cheque, supname, accname);
        }
        return unlessEmpty(std::move(report));
    }

private:
    banded::Variables variablesFor(const Row& cheque, const Names& supname, const Names& accname) const {
        banded::Variables variables{
            {"lcCheckno", cheque[checkout.checkno]},        {"lcSupno", cheque[checkout.supno]},
            {"lcSupname", supname(cheque[checkout.supno])}, {"lcAccno", cheque[checkout.accno]},
            {"lcAccname", accname(cheque[checkout.accno])}, {"ldDatadate", cheque[checkout.datadate]},
            {"ldCashdate", cheque[checkout.cashdate]},      {"lnAmount", cheque[checkout.amount]},
            {"lcRemark", cheque[checkout.remark]},          {"cAmopic", getimk(14, app.marks.amountDecimals())}};
        spell(variables, "lc", cheque[checkout.datadate], app.marks.dateStyle());
        spell(variables, "lcD", cheque[checkout.cashdate], app.marks.dateStyle());
        return variables;
    }
};

/// Opened with the number of the cheque.
class ChequePrint : public ReportForm {
public:
    explicit ChequePrint(const Opening& opening) : ReportForm(opening, "應付票據列印") {
        setModal(true);
        set(chequeNumber, arguments.given.as<KeyToShow>(name()).key);
        setContent(Section{"", Line{key(chequeNumber, "票據號碼").lookup("seekchkout")},
                           Line{note("(此為系統預設格式17.5*8.5,支票格式須自行修改方能套用適用於套印之支票位置)")}});
    }

    /// A number that is not on file is no error.
    std::vector<Report> reports() override {
        const Text number = get(chequeNumber);
        return {{.layout = "rpcheckout", .rows = issuedCheques(app.data, {number, number}), .preprinted = true}};
    }
};

} // namespace

void registerChequePrinting(FormRegistry& forms) {
    forms.add<SignatureReceipts>({"pchksign", bar("應付票據簽收列印", {2, 2})});
    forms.add<ChequePrint>({"pcheckout", opened});
}

} // namespace revoz
