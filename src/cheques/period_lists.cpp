// The report forms that list the cheques of a period.
#include "cheques/forms.h"

#include "cheques/rules/period_list.h"
#include "reports/report_form.h"

namespace revoz {
namespace {

// These words label the options and are also printed on the report. Options count from 1 and the
// list from 0, so a word's position is its option number less one.
const QStringList statusWords{"未兌", "已兌", "全部"};
const QStringList dateWords{"依兌現日期", "依付票日期", "依預估兌現日期"};

// Lists the cheques received in a period. It opens on the whole span of due dates on file, with
// status 2 (已兌) and date kind 1 (依兌現日期) chosen.
class ReceivablePeriodList : public ReportForm {
public:
    explicit ReceivablePeriodList(const Opening& opening) : ReportForm(opening, "期間應收票據列印") {
        setContent(Section{"", Line{dateRange(filter::period, "查詢期間 從")},
                           Line{codeRange(filter::partners, "客戶代號 從", ctm.ctmno, "seekctm")},
                           Line{options(filter::status, "票據狀況", statusWords)},
                           Line{options(filter::dateKind, "資料類別", dateWords)},
                           Line{key(filter::account, "託收帳戶代號").in(account.accno).lookup("seekaccount")}});
        set(filter::period, extent(checkin.cashdate));
        set(filter::status, 2);
        set(filter::dateKind, 1);
    }

    // The panel is used twice: periodList selects the rows by it, and the layout is told the same
    // choices as variables. With the starting values, cType is statusWords[1], 已兌, and cType1 is
    // dateWords[0], 依兌現日期.
    std::vector<Report> reports() override {
        const Panel& filters = panel();
        return unlessEmpty({"rpckin",
                            periodList(app.data, receivable, filters),
                            {{"cType", statusWords[filters.option(filter::status) - 1]},
                             {"cType1", dateWords[filters.option(filter::dateKind) - 1]},
                             {"xBdayno", filters[filter::period].from},
                             {"xEdayno", filters[filter::period].to},
                             {"cBctmno", filters[filter::partners].from},
                             {"cEctmno", filters[filter::partners].to},
                             {"cBankno", filters[filter::account]},
                             {"cOutchk", filters[filter::status]},
                             {"nPtype", filters[filter::dateKind]}}});
    }
};

} // namespace

void registerPeriodLists(FormRegistry& forms) {
    forms.add<ReceivablePeriodList>("pckin");
}

} // namespace revoz
