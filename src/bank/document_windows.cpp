// The windows in which a deposit and withdrawal document or a forecast document is found: query windows, lookups,
// the forecast's result window, and the browse windows.
#include "bank/forms.h"

#include "framework/windows/browse_window.h"
#include "framework/windows/code_window.h"
#include "schema/databases.h"

namespace revoz {
namespace {

// The constructor fills this pair with today, and accept reads it back as one range.
const RangeFields<Date> period{DateField("xbeginno"), DateField("xendno")};

/// `pcashiofmt`: a forecast by its number, or else the forecasts of a period.
class ForecastQuery : public Dialog {
public:
    explicit ForecastQuery(const Opening& opening) : Dialog(opening, "資金預估收支查詢處理") {
        setContent(Section{"", Line{key(pcashio.tradeno, "預估單號").in(pcashio.tradeno).lookup("seekpcashio", 3, 5)},
                           Line{dateRange(period, "預估日期範圍 從")}});
        // The dates can be typed only while the number box is empty, since accept ignores them
        // once a number is given. The condition looks at the text in the box at that moment.
        for (const DateField& end : {period.from, period.to})
            editor(end).enabledWhen([this] { return editor(pcashio.tradeno).typed().isEmpty(); });
        set(period, {app._xtoday, app._xtoday});
    }

private:
    // A typed number finishes the dialog at once, without a check here that it exists. Otherwise
    // the forecasts of the period are offered in the result window, and picking none finishes with
    // a blank number.
    void accept() override {
        const Text number = get(pcashio.tradeno);
        finish(number.empty() ? pickFrom("lookpcashio", forecastsOf(panel()[period])).value_or(Text()) : number);
    }

    // The rows are copied into a set of their own inside the read and sorted by number afterwards,
    // so the list does not depend on the order in which the date search yields them.
    ResultSet forecastsOf(const Range<Date>& dates) {
        ResultSet found = app.data.read([&](Reader& db) {
            ResultSet rows(pcashio.shape());
            for (const Row& row : db.between(pcashio.datadate, dates))
                rows.add(row);
            return rows;
        });
        found.sortBy({pcashio.tradeno});
        return found;
    }
};

// The result window and the lookup share these columns, so a change here shows in both.
std::vector<GridColumn> forecastColumns() {
    return {{pcashio.tradeno, "預估單號"},
            {pcashio.titleno, "公司代號"},
            {pcashio.datadate, "預估日期"},
            {pcashio.remark, "主題摘要"}};
}

void registerBankDocumentWindows(FormRegistry& forms) {
    // The document form opens its windows by name: `bankiofmt` to query, `seekbankio` from the
    // number box, `lookbankiobrs` to browse. A name changed here must change there too.
    forms.add<CodeWindow>({"bankiofmt", opened},
                          CodeQuestion{"銀行存提查詢處理", "銀行存提單號", bankio.tradeno, "seekbankio"});
    forms.add<LookupWindow>({"seekbankio", opened}, &bankio_sv,
                            PickList{"銀行存提款查詢視窗",
                                     bankio.tradeno,
                                     {{bankio.tradeno, "單號"},
                                      {bankio.accno, "帳戶代號"},
                                      {bankio.bkaccno, "帳號"},
                                      {bankio.baabbr, "銀行簡稱"}}});
    // The last list pairs each word with a column's position, counted from 1. The account number
    // is 5 because the short name stands at 4 and has no entry, so moving a column means changing
    // these numbers.
    forms.add<BrowseWindow>({"lookbankiobrs", opened},
                            Browse{{"銀行存提款資料瀏覽",
                                    bankio.tradeno,
                                    {{bankio.tradeno, "單號"},
                                     {bankio.tradedate, "日期"},
                                     {bankio.accno, "帳戶代號"},
                                     {bankio.baabbr, "銀行簡稱"},
                                     {bankio.bkaccno, "帳號"}}},
                                   {{"單號", 1}, {"日期", 2}, {"帳戶代號", 3}, {"帳號", 5}}});
}

void registerForecastWindows(FormRegistry& forms) {
    forms.add<ForecastQuery>({"pcashiofmt", opened});
    // This window gets its rows from ForecastQuery, while the lookup below reads the view
    // `pcashio_sv`.
    forms.add<ResultWindow>({"lookpcashio", opened},
                            PickList{"資金預估收支管理資料瀏覽", pcashio.tradeno, forecastColumns()});
    forms.add<LookupWindow>({"seekpcashio", opened}, &pcashio_sv,
                            PickList{"資金預估收支選擇視窗", pcashio.tradeno, forecastColumns()});
    // The company name is fetched from `company` by the code, yet it counts as a column like the
    // others, at position 4.
    forms.add<BrowseWindow>(
        {"lookpcashiobrs", opened},
        Browse{{"資金預估收支資料瀏覽",
                pcashio.tradeno,
                {{pcashio.tradeno, "預估單號"},
                 {pcashio.datadate, "預估日期"},
                 {pcashio.titleno, "公司代號"},
                 GridColumn::nameOf(pcashio.titleno, company.titleno, company.titlename, "公司名稱"),
                 {pcashio.remark, "主題摘要"}}},
               {{"預估單號", 1}, {"預估日期", 2}, {"公司代號", 3}, {"公司名稱", 4}, {"主要摘要", 5}}});
}

} // namespace

void registerDocumentWindows(FormRegistry& forms) {
    registerBankDocumentWindows(forms);
    registerForecastWindows(forms);
}

} // namespace revoz
