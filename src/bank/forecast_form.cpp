// `pcashio`: receipts and payments that are expected, other than cheques. They move no balance; the forecast reports
// read them.
#include "bank/document_form.h"
#include "bank/forms.h"
#include "bank/rules/forecasts.h"
#include "schema/databases.h"

namespace revoz {
namespace {

// Supplies the tables, the boxes and the save function of a forecast, and leaves numbering,
// preview and saving to DocumentForm. It sets no removal step of its own, as no account balance
// has to be moved back.
class ForecastForm : public DocumentForm {
public:
    // The two window names must match those in registerForecastWindows, because query and browse
    // open them by name.
    explicit ForecastForm(const Opening& opening)
        : DocumentForm(opening,
                       {"資金預估收支管理", pcashio.tradeno, pcashio.datadate, pcashio_v, pcashitem_v, "pcashiofmt",
                        "lookpcashiobrs", saveForecast},
                       {mark::forecastNumbering, getbotno2, msg::forecastDateBlank}) {
        setContent(Stack{head(), flows()});
    }

private:
    Item head() {
        // Entering an empty date box fills in today, so previewNumber, which runs on leaving the
        // box, has a date to number by unless the clerk clears it.
        return Section{"", Line{numberBox("傳票編號", "seekpcashio").upperCase(), dateBox("預估日期").onEnter([this] {
                                    if (get(pcashio.datadate).empty())
                                        set(pcashio.datadate, app._xtoday);
                                })},
                       Line{text(pcashio.remark, "主題摘要")},
                       Line{key(pcashio.titleno, "公司代號")
                                .in(company.titleno)
                                .lookup("seekcomp")
                                .beside(nameOf(pcashio.titleno, company.titleno, company.titlename).width(40))}};
    }

    Item flows() {
        // A line may hold both a receipt and a payment, and the fund flows then count it as two
        // movements. The realised check is what the line report filters on. The item and account
        // names are looked up from the codes beside them.
        Grid& flows =
            grid(lines, {number(pcashitem.line_no, "項次", "9999"),
                         key(pcashitem.itemno, "科目代號")
                             .in(items.itemno)
                             .lookup("seekitem", 4, 15)
                             .pexitcond(isBlankItem)
                             .mask("9999-XXX")
                             .tip("按滑鼠二下可瀏覽資料"),
                         GridColumn::nameOf(pcashitem.itemno, items.itemno, items.itemname, "科 目 名 稱").wide(14),
                         key(pcashitem.accno, "帳戶代號").in(account.accno).lookup("seekaccount"),
                         GridColumn::nameOf(pcashitem.accno, account.accno, account.accname, "帳戶名稱").wide(14),
                         text(pcashitem.meno, "摘要說明").width(16), amount(pcashitem.pricea, "收入金額"),
                         amount(pcashitem.priceb, "支出金額"), check(pcashitem.clsmark, "實現"),
                         key(pcashitem.ctmno, "客戶代號").in(ctm.ctmno).lookup("seekctm"),
                         key(pcashitem.supno, "廠商代號").in(sup.supno).lookup("seeksup")})
                .lines()
                .rowsInSight(12);
        // The line number must stay the first column, because numbersOnArrival acts on column 0.
        return numbersOnArrival(flows, pcashitem.line_no);
    }
};

} // namespace

void registerForecastForm(FormRegistry& forms) {
    forms.add<ForecastForm>({"pcashio", bar("資金預估收支管理", {4, 6})});
}

} // namespace revoz
