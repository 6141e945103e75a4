// Phrases, currencies and sales staff: each is kept in one grid.
#include "masterdata/forms.h"

#include "framework/windows/list_form.h"
#include "schema/st.h"

namespace revoz {
namespace {

// The test for empty rows holds its own copy of `essential`, because it is called long after the
// constructor's argument is gone.
class SmallList : public ListForm {
protected:
    /// A save drops the rows that have nothing in `essential`.
    SmallList(const Opening& opening, const QString& caption, const View& view, const TextField& essential,
              const QString& helpTopic = {})
        : ListForm(
              opening, caption, view, [essential](const Row& row) { return row[essential].empty(); }, helpTopic) {
        setModal(true);
    }
};

class PhraseList : public SmallList {
public:
    explicit PhraseList(const Opening& opening) : SmallList(opening, "片語資料建立", phrase_v, phrase.phrasename) {
        setColumns({text(phrase.phraseno, "項次"), text(phrase.phrasename, "片      語       內        容")})
            .onArrive([this](int column) {
                // Arriving in the number column of a row without a number proposes one from its
                // position: position 0 gives "00001", position 2 "00003". A number already there
                // is kept, and the proposal is not compared with those of other rows.
                if (column == 0 && rows[phrase.phraseno].empty())
                    rows.set(phrase.phraseno, QString::asprintf("%05d", rows.position() + 1));
            });
    }
};

class CurrencyList : public SmallList {
public:
    // The currency code is the essential field: a row with a rate or a name but no code is dropped
    // by a save.
    explicit CurrencyList(const Opening& opening) : SmallList(opening, "幣別資料建立", cur_v, currency.curtype) {
        setColumns({text(currency.curtype, "幣別代號"), number(currency.exrate, "匯        率", "99999.9999"),
                    text(currency.curname, "幣別名稱"), date(currency.datadate, "更新日期")});
    }
};

class StaffList : public SmallList {
public:
    // A row counts as empty without its staff code, even if a name was typed. Of the three lists,
    // this one alone passes a help topic.
    explicit StaffList(const Opening& opening) : SmallList(opening, "業務員資料建立", sales_v, sales.salesno, "CH07") {
        barButton("showbtn").hidden();
        setColumns({text(sales.salesno, "業務代號"), text(sales.salesname, "業 務 名 稱").width(24)});
    }
};

} // namespace

void registerSmallLists(FormRegistry& forms) {
    forms.add<PhraseList>({"phrase", bar("片語資料建立", {8, 2})});
    forms.add<CurrencyList>({"curtype", bar("幣別基本資料建立", {6, 4})});
    forms.add<StaffList>({"sales", bar("業務基本資料建立", {6, 7})});
}

} // namespace revoz
