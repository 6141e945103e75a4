// `psvevent`, `pdaymsg` and `pdwkmsg`: one message as a slip, and the messages and to-do items of a period.
#include "contacts/forms.h"

#include "contacts/rules/messages.h"
#include "contacts/rules/records.h"
#include "reports/report_form.h"
#include "schema/databases.h"

namespace revoz {
namespace {

const RangeFields<Date> period{DateField("dbdate"), DateField("dedate")};
const NumberField closedChoice("lnclsmark", 1);
const TextField customerName("cctmname", 50), subject("cwksub", 60);
const QString hint = "(空白表全部)";

/// The decimals that every layout of these reports may print by.
banded::Variables withDecimals(const Context& context, banded::Variables variables) {
    variables.insert({{"cQtydec", QString(QChar(context.marks.at(mark::quantityDecimals)))},
                      {"cPridec", QString(QChar(context.marks.at(mark::priceDecimals)))},
                      {"cAmodec", QString(QChar(context.marks.at(mark::amountDecimals)))}});
    return variables;
}

/// A staff code that refuses nothing; the name beside it is blank for a code not on file.
KeyEditor& staffFilter(Form& form, const TextField& field, const QString& caption) {
    KeyEditor& box = form.key(field, caption).lookup("seeksales");
    box.beside(form.nameOf(field, sales.salesno, sales.salesname, "/").width(12));
    return box;
}

/// `psvevent`: the message shown on the message form, as a slip. A number not on file prints an empty slip.
class MessageSlipForm : public ReportForm {
public:
    explicit MessageSlipForm(const Opening& opening)
        : ReportForm(opening, "留言記錄列印"), number_(arguments.given.as<KeyToShow>(name()).key) {
        setModal(true);
        setContent(Section{"", Line{text(svevent.tradeno, "留言單號").readOnly()}});
        set(svevent.tradeno, number_);
    }

    std::vector<Report> reports() override {
        return {{"rpsvevent",
                 app.data.read([&](Reader& db) { return messageSlip(db, number_); }),
                 {{"lcTradeno", number_}}}};
    }

private:
    Text number_;
};

/// `pdaymsg`: a period's messages, by name, staff and whether they are closed.
class DayMessagesForm : public ReportForm {
public:
    explicit DayMessagesForm(const Opening& opening) : ReportForm(opening, "期間服務明細表") {
        setContent(Section{"", Line{dateRange(period, "查詢期間 從")},
                           Line{key(svevent.ctmno, "客戶代號")
                                    .lookup("seekctm")
                                    .onLeave([this] { set(customerName, customerNamed(get(svevent.ctmno))); })
                                    .beside(note(hint))},
                           Line{text(customerName, "客戶名稱").width(40).beside(note(hint))},
                           Line{staffFilter(*this, svevent.salesno, "轉交人員").beside(note(hint))},
                           Line{options(closedChoice, "資料型態", {"結案", "未結", "全部"})}});
        set(period, extent(svevent.tradedate));
        set(closedChoice, 1);
    }

    /// Blank for a blank code, as for a code that is not on file.
    Text customerNamed(const Text& code) {
        const std::optional<Row> customer = code.trimmed().empty() ? std::nullopt : app.data.find(ctm.ctmno, code);
        return customer ? (*customer)[ctm.ctmname] : Text();
    }

    std::vector<Report> reports() override {
        const DayMessages choice{panel()[period], get(customerName), get(svevent.salesno),
                                 ClosedChoice(panel().option(closedChoice))};
        ResultSet rows = app.data.read([&](Reader& db) { return dayMessages(db, choice); });
        return unlessEmpty({"rpdaymsg", std::move(rows),
                            withDecimals(app, {{"dBdate", choice.period.from},
                                               {"dEdate", choice.period.to},
                                               {"cCtmno", get(svevent.ctmno)},
                                               {"cCtmname", get(customerName)},
                                               {"cSalesno", get(svevent.salesno)},
                                               {"lnClsmark", int(choice.closed)},
                                               {"cRepname", Text("rpdaymsg")}})},
                           msg::noMessagesInPeriod);
    }
};

/// `pdwkmsg`: a period's to-do items, by the staff member who handles them and by subject.
class PeriodTodosForm : public ReportForm {
public:
    explicit PeriodTodosForm(const Opening& opening) : ReportForm(opening, "期間待辦明細列印") {
        setContent(Section{"", Line{dateRange(period, "待辦期間 從")},
                           Line{staffFilter(*this, wkmsg.salesno, "處理人員")}, Line{text(subject, "待辦主旨")}});
        set(period, Range{app._xtoday, app._xtoday});
    }

    std::vector<Report> reports() override {
        const PeriodTodos choice{panel()[period], get(wkmsg.salesno), get(subject)};
        ResultSet rows = app.data.read([&](Reader& db) { return periodTodos(db, choice); });
        return unlessEmpty({"rpdwkmsg", std::move(rows),
                            withDecimals(app, {{"dBdate", choice.period.from},
                                               {"dEdate", choice.period.to},
                                               {"cSalesno", get(wkmsg.salesno)},
                                               {"cWksub", get(subject)}})},
                           msg::noTodos);
    }
};

} // namespace

void registerContactReports(FormRegistry& forms) {
    forms.add<MessageSlipForm>({"psvevent", opened});
    forms.add<DayMessagesForm>({"pdaymsg", bar("期間留言記錄明細", {7, 5}, MenuBar::Kind::Form, mark::callerId)});
    forms.add<PeriodTodosForm>({"pdwkmsg", bar("期間待辦事項明細", {7, 17}, MenuBar::Kind::Form, mark::todo)});
}

} // namespace revoz
