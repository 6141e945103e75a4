// The printed lists of customers and suppliers.
#include "masterdata/forms.h"

#include "masterdata/rules/partners.h"
#include "reports/report_form.h"

namespace revoz {
namespace {

const RangeFields<Text> codes{{"bcode", 10}, {"ecode", 10}};
const TextField addressPart("address", 40);
const NumberField listType("ptype", 1);

// reports() reads the boxes afresh at each call, so a second printing follows whatever the user
// has changed since the first.
class PartnerListForm : public ReportForm {
public:
    /// The address list's layout is the general one's name followed by "1".
    PartnerListForm(const Opening& opening, const PartnerKind* kind, const QString& layout)
        : ReportForm(opening, kind->word + "基本資料列印"), kind_(*kind), layout_(layout) {
        setModal(true);
        setContent(Section{"", Line{codeRange(codes, kind_.word + "代號 從", kind_.code, kind_.lookup)},
                           Line{text(addressPart, "地        址")},
                           Line{options(listType, "列印方式", {"一 般", "地 址"})}});
        set(listType, 1);
    }

    std::vector<Report> reports() override {
        const Range<Text> range = panel()[codes];
        // Trimmed, because partnerList takes an empty part as no condition; stray spaces would
        // otherwise be searched for.
        const Text address = get(addressPart).trimmed();
        // Choice 1 keeps the layout as registered, the other appends the digit: "rpctm" or
        // "rpctm1". Both get the same rows, and the criteria go along as named values.
        return {{get(listType) == 1 ? layout_ : layout_ + '1',
                 partnerList(app.data, kind_, range, address),
                 {{"cBno", range.from}, {"cEno", range.to}, {"cAddress", address}, {"nPtype", get(listType)}}}};
    }

private:
    // A reference, so the kind must outlive the form; `customers` and `suppliers` are namespace
    // constants and do.
    const PartnerKind& kind_;
    const QString layout_;
};

} // namespace

void registerPartnerLists(FormRegistry& forms) {
    forms.add<PartnerListForm>({"pctm", opened}, &customers, "rpctm");
    forms.add<PartnerListForm>({"psup", opened}, &suppliers, "rpsup");
}

} // namespace revoz
