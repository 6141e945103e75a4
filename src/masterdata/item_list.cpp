// `pitems`: the printed list of accounting items.
#include "masterdata/forms.h"

#include "masterdata/rules/items.h"
#include "reports/report_form.h"

namespace revoz {
namespace {

// Both ends of the range are 8 wide, enough for a full item code such as 1101-001.
const RangeFields<Text> codes{{"bitemno", 8}, {"eitemno", 8}};
const NumberField dataKind("ptype", 1);

class ItemListForm : public ReportForm {
public:
    // Presetting the first option means the list starts out limited to items with a balance.
    explicit ItemListForm(const Opening& opening) : ReportForm(opening, "會計科目資料列印") {
        setContent(Section{"", Line{codeRange(codes, "科目代號 從", items.itemno, "seekitem")},
                           Line{options(dataKind, "資料型態", {"有餘額", "全 部"})}});
        set(dataKind, 1);
    }

    // withBalance is worked out once and used twice, for the choice of rows and for the words in
    // cPtype, so the heading fits the rows. The number of decimals comes from the settings and is
    // passed on as text.
    std::vector<Report> reports() override {
        const Range<Text> range = panel()[codes];
        const bool withBalance = get(dataKind) == 1;
        return {{"rpitems",
                 itemList(app.data, range, withBalance ? ItemChoice::WithBalance : ItemChoice::All),
                 {{"cBitemno", range.from},
                  {"cEitemno", range.to},
                  {"cPtype", Text(withBalance ? "有餘額" : "全部")},
                  {"cPridec", QString::number(app.marks.digit(mark::itemReportDecimals))}}}};
    }
};

} // namespace

void registerItemList(FormRegistry& forms) {
    forms.add<ItemListForm>({"pitems", opened});
}

} // namespace revoz
