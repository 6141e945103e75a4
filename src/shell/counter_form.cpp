// `chgtradeno`: shows and overwrites a period's last-issued document numbers.
#include "shell/forms.h"

#include "framework/windows/dialog.h"
#include "schema/st.h"
#include "shell/messages.h"
#include "shell/rules/period_counter.h"

namespace revoz {
namespace {

const NumberField scheme("scheme", 1);
const TextField period("period", 10);

// One row of the window. `counter` is both the entry and the column handed to PeriodCounter;
// `update` is the tick without which accept() leaves the stored number alone.
struct DocumentKind {
    QString caption;
    TextField counter;
    FlagField update;
};

const DocumentKind kinds[] = {{"存提款單", seqno.bkseqno, FlagField("bkupdate")},
                              {"資金預估單", seqno.pcashioseqno, FlagField("pcashioupdate")}};

class CounterForm : public Dialog {
public:
    explicit CounterForm(const Opening& opening) : Dialog(opening, "單據目前編號調整處理") {
        // The three examples stand one under the other, after the words that introduce them.
        const Item examples(note("輸入格式例：").body(), Stack{note("年月->9101(四碼)"), note("年月日->00910101(八碼)"),
                                                               note("年月日(年兩碼)->910101(六碼)")});
        std::vector<Line> lines{
            Line{options(scheme, "單號編碼方式", {"年月", "年月日", "年月日(年2碼)"})},
            Line{text(period, "年月或年月日")
                     .beside(button("搜尋資料", [this] { search(); }).named("seabtn").picture("qzlook"))},
            Line{examples}};
        for (const DocumentKind& kind : kinds)
            lines.push_back(Line{text(kind.counter, kind.caption).beside(check(kind.update, "更新"))});
        setContent(Section("", lines));
        set(scheme, 1);
    }

private:
    PeriodCounter counterOf(const DocumentKind& kind) const {
        // The lengths stand in the order of the scheme's options, which count from 1: 年月日 is
        // option 2, so index 1 gives 8 characters. A new option needs its length here too, or `at`
        // throws.
        constexpr std::array periodLengths{4, 8, 6};
        return {app.data, kind.counter, periodLengths.at(panel().option(scheme) - 1)};
    }

    void search() {
        // Both counters are filled before the period is checked, so an empty period is looked up
        // too.
        for (const DocumentKind& kind : kinds)
            set(kind.counter, counterOf(kind).lastIssued(get(period)));
        if (get(period).empty())
            app.say(msg::enterPeriod);
    }

    void accept() override {
        for (const DocumentKind& kind : kinds) {
            const auto mayAdd = [&] { return app.say(msg::addCounterDate, kind.caption) == Answer::Yes; };
            // Both conditions guard the stored number: an unticked kind is skipped, and so is a
            // ticked one whose entry is empty. `mayAdd` puts its question only if store() calls
            // it.
            if (get(kind.update) && !get(kind.counter).empty())
                counterOf(kind).store(get(kind.counter), mayAdd);
        }
        app.say(msg::updated);
        finish();
    }
};

} // namespace

void registerCounterForm(FormRegistry& forms) {
    forms.add<CounterForm>({"chgtradeno", bar("單據單號調整", {8, 7})});
}

} // namespace revoz
