// The windows in which a customer or a supplier is found.
#include "masterdata/forms.h"

#include "framework/windows/browse_window.h"
#include "framework/windows/code_window.h"
#include "masterdata/rules/partners.h"
#include "masterdata/rules/text_search.h"

namespace revoz {
namespace {

struct PartnerSearch {
    const PartnerKind* kind;
    QString caption;
    QString resultWindow;
    /// While one criterion is filled, the others are disabled.
    bool oneCriterion = false;
    /// The result window opens for one hit and for none too.
    bool alwaysLists = false;
};

/// Searches by the first criterion that is filled, and answers the code that was found.
class PartnerQuery : public Dialog {
public:
    PartnerQuery(const Opening& opening, const PartnerSearch& search)
        : Dialog(opening, search.caption), search_(search), kind_(*search.kind) {
        // found() tries the criteria in this same order, so a box further up wins when several are
        // filled. The boxes for number, telephone and address are made from `ctm` fields for
        // suppliers too.
        criteria_ = {&key(kind_.code, kind_.word + "代號").in(kind_.code).lookup(kind_.lookup),
                     &text(ctm.idno, "統一編號"), &text(ctm.tel1, "電        話"),
                     &text(kind_.name, kind_.word + "名稱"), &text(ctm.addressc, "公司地址")};
        std::vector<Line> lines;
        for (Editor* box : criteria_) {
            // A box stays enabled while it is filled itself or while all are empty, so clearing
            // the one filled box frees the others again. `box` is captured by value, as the loop
            // variable is gone when the condition is evaluated.
            if (search.oneCriterion)
                box->enabledWhen([this, box] { return !box->typed().isEmpty() || allEmpty(); });
            lines.push_back(Line{*box});
        }
        setContent(Section("", lines));
    }

private:
    bool allEmpty() const {
        return std::ranges::all_of(criteria_, [](const Editor* box) { return box->typed().isEmpty(); });
    }

    // Closes with the code found, or with no value when no criterion is filled or nothing matches.
    void accept() override { finish(found()); }

    std::optional<Text> found() {
        // A typed code is the answer as it stands; nothing is read from the table here.
        if (!get(kind_.code).empty())
            return get(kind_.code);
        if (!get(ctm.idno).empty()) {
            // own() turns the `ctm` field into the column of the table being searched; without it
            // a supplier query would look among the customers. At most one partner comes back, so
            // this criterion never opens the result window.
            const std::optional<Row> partner = app.data.find(kind_.own(ctm.idno), get(ctm.idno));
            return partner ? std::optional((*partner)[kind_.code]) : std::nullopt;
        }
        // A telephone number has to match from its first digit, whereas name and address below may
        // match anywhere in the field.
        if (!get(ctm.tel1).empty())
            return oneOf(rowsBeginningWith(app.data, kind_.own(ctm.tel1), get(ctm.tel1).trimmed()));
        for (const TextField& field : {kind_.name, kind_.own(ctm.addressc)}) {
            if (!get(field).empty())
                return oneOf(rowsContaining(app.data, field, get(field).trimmed()));
        }
        return std::nullopt;
    }

    // With the default settings, one hit is answered at once, two or more open the result window,
    // and none gives no value. With `alwaysLists` the window opens whatever the number of hits,
    // and the user's pick there is the answer.
    std::optional<Text> oneOf(ResultSet hits) {
        if (hits.size() > 1 || search_.alwaysLists)
            return pickFrom(search_.resultWindow, std::move(hits));
        return hits.empty() ? std::nullopt : std::optional(hits.at(0)[kind_.code]);
    }

    // A copy, since the search handed to the constructor may be a temporary. `kind_` refers to the
    // object behind the pointer, not into that argument, and so stays valid as well.
    const PartnerSearch search_;
    const PartnerKind& kind_;
    std::vector<Editor*> criteria_;
};

using Columns = std::vector<GridColumn>;

// `first` is taken by value: a chain of + extends its own copy and leaves the named lists
// unchanged, so `deliveries` can be used in several windows.
Columns operator+(Columns first, const Columns& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

// The heading spreads the two characters of the word, "客戶" becoming "客  戶  名  稱", so `word` must
// have at least two.
Columns codeAndName(const PartnerKind& kind) {
    return {{kind.code, kind.word + "代號"},
            {kind.name, QString("%1  %2  名  稱").arg(kind.word[0]).arg(kind.word[1])}};
}

// A computed column: payment type 1 with 30 days reads "貨到30期票", and any other type with 30 days
// "月結30期票".
GridColumn paymentTerms() {
    return {
        "付款方式", 12, [](const Row& partner) {
            return QString(partner[ctm.paytype] == 1 ? "貨到%1期票" : "月結%1期票").arg(partner[ctm.payday].toInt());
        }};
}

PickList resultList(const PartnerKind& kind, const Columns& moreAddresses) {
    const Columns details{{ctm.tel1, "電      話"}, {ctm.idno, "統一編號"}, {ctm.addressc, "公  司  地  址"}};
    return {kind.word + "資料瀏覽視窗", kind.code, codeAndName(kind) + details + moreAddresses};
}

// The numbers in the second list are column positions counted from 1: code 1, name 2, telephone 3,
// fax 4, 統一編號 5, then the addresses from 6 on. The caller orders the addresses and so must say
// where the company address stands: 7 for customers, whose invoice address comes first, and 6 for
// suppliers. Inserting a column before the addresses shifts these numbers.
Browse browseList(const PartnerKind& kind, const Columns& addresses, int companyAddressColumn) {
    const Columns numbers{{ctm.tel1, "電      話"}, {ctm.fax1, "傳       真"}, {ctm.idno, "統一編號"}};
    const Columns dealings{{ctm.attention, "聯絡人"},
                           {ctm.mobtel, "行動電話"},
                           paymentTerms(),
                           {ctm.debtday, "結帳日"},
                           {ctm.email, "E-MAIL"}};
    return {{kind.word + "基本資料瀏覽", kind.code, codeAndName(kind) + numbers + addresses + dealings, "stdforms"},
            {{kind.word + "代號", 1},
             {kind.word + "名稱", 2},
             {"統一編號", 5},
             {"電話", 3},
             {"傳真", 4},
             {"公司地址", companyAddressColumn}}};
}

CodeQuestion copySource(const PartnerKind& kind) {
    return {kind.word + "資料拷貝視窗", kind.word + "代號", kind.code, kind.lookup};
}

} // namespace

// A PartnerSearch names its result window by text, so "lookctm" and "looksup" must stay the same
// in the search and in the ResultWindow registration.
void registerPartnerWindows(FormRegistry& forms) {
    const GridColumn invoice(ctm.addressr, "發票地址"), office(ctm.addressc, "公司地址");
    const Columns deliveries{
        {ctm.addresss, "送 貨 地 址 1"}, {ctm.addresss2, "送 貨 地 址 2"}, {ctm.addresss3, "送 貨 地 址 3"}};

    Browse allCustomers = browseList(customers, Columns{invoice, office} + deliveries, 7);
    allCustomers.searchCaption = "速查";
    forms.add<BrowseWindow>({"lookctmbrs", opened}, allCustomers);
    forms.add<PartnerQuery>({"ctmsfmt", opened}, PartnerSearch{&customers, "客戶主檔查詢視窗", "lookctm"});
    forms.add<ResultWindow>({"lookctm", opened}, resultList(customers, deliveries));
    forms.add<CodeWindow>({"ctmcopy", opened}, copySource(customers));

    forms.add<BrowseWindow>({"looksupbrs", opened}, browseList(suppliers, {office, invoice, deliveries.front()}, 6));
    forms.add<PartnerQuery>({"supssfmt", opened}, PartnerSearch{.kind = &suppliers,
                                                                .caption = "廠商資料查詢",
                                                                .resultWindow = "looksup",
                                                                .oneCriterion = true,
                                                                .alwaysLists = true});
    forms.add<ResultWindow>({"looksup", opened}, resultList(suppliers, {}));
    forms.add<CodeWindow>({"supcopy", opened}, copySource(suppliers));
}

} // namespace revoz
