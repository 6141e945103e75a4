// `callout`: a party's numbers, each with a button that has the telephony host dial it; `phonecall`: a dial pad with
// a party search, whose numbers can be dialled the same way.
#include "contacts/forms.h"
#include "contacts/party_search.h"
#include "contacts/rules/caller_id.h"
#include "contacts/rules/messages.h"
#include "framework/controls/grid.h"
#include "framework/focus_gate.h"
#include "framework/form.h"
#include "framework/layout.h"
#include "masterdata/contracts.h"

namespace revoz {
namespace {

const TextField tel("tel", 30), rem("rem", 30), numberBox("callid", 30), codeBox("ctmno", 10), nameBox("ctmname", 50),
    addressBox("addressc", 60), phoneBox("tel1", 20);

/// No message follows a call made, so that several numbers can be dialled in turn.
void dialFrom(Workspace& app, const Text& number) {
    // An Error from dialling ends here as a message, so the window stays open for another try.
    try {
        dial(telephonyFolder(app), app._xtelidno, number, app.clock());
    } catch (const Error&) {
        app.say(msg::dialHostBroken);
    }
}

class PartyNumbersWindow : public Form {
public:
    // Uses the opener's own list when one is given, shared and not copied. Without one, an empty
    // set with a tel column stands in, so that the grid still has a field to show.
    explicit PartyNumbersWindow(const Opening& opening)
        : Form(opening, "電話撥號群組視窗"),
          numbers_(given(dialWindow).numbers ? given(dialWindow).numbers : std::make_shared<ResultSet>(Shape{tel})) {
        setModal(true);
        Grid& list = grid(*numbers_, {GridColumn(tel, "電話"), GridColumn::button("撥號", "撥號", [this] {
                                          // An empty list has no current row, and row() needs one.
                                          if (!numbers_->pastEnd())
                                              dialFrom(app, numbers_->row()[tel]);
                                      })});
        list.rowsInSight(8);
        cancelButton = &pictureButton("qzexit", "離開", [this] { finish(); }).named("exitbtn");
        setContent(list);
        setFooter(Beside{space(), *cancelButton});
    }

private:
    // Shared with whoever opened the window, so the rows last as long as either needs them.
    std::shared_ptr<ResultSet> numbers_;
};

// Numbers come from two places: numberBox, filled by typing, by the keys or by search(), and the
// list, which search() fills. Each has its own dial button.
class DialPadWindow : public Form {
public:
    explicit DialPadWindow(const Opening& opening)
        : Form(opening, "電話撥號視窗"), numbers_(std::make_shared<ResultSet>(Shape{tel, rem})) {
        setModal(true);
        std::vector<Item> keys;
        // The order matters: row() below takes the keys three at a time by position, so row(0) is
        // 1, 2, 3 and row(9) is *, 0, #.
        for (const char* key : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "*", "0", "#"})
            keys.emplace_back(button(key, [this, key] { append(key); }).named(QString("key") + key));
        const auto row = [&](int first) { return Beside{keys[first], keys[first + 1], keys[first + 2], space()}; };
        Grid& list = grid(*numbers_, {GridColumn(text(tel, "電話")).wide(20),
                                      GridColumn::button("撥號", "撥號", [this] { dialCurrent(); })});
        list.blankRows().rowsInSight(6);
        cancelButton = &button("離開", [this] { finish(); }).named("exitbtn").skipsLeaveTest();
        setContent(Beside{
            Stack{
                Section{"", Line{text(numberBox, "撥出號碼")},
                        Line{Item(space().body(), button("撥號", [this] { dialTyped(); }).named("dialbtn").primary())},
                        Line{Item(space().body(), Stack{row(0), row(3), row(6), row(9)})}},
                Section{"", Line{text(codeBox, "代        號")}, Line{text(nameBox, "名        稱")},
                        Line{text(addressBox, "公司地址")}, Line{text(phoneBox, "電        話")},
                        Line{Item(space().body(),
                                  Beside{button("查客戶", [this] { search(customers); }).named("findctmbtn"),
                                         button("查廠商", [this] { search(suppliers); }).named("findsupbtn"),
                                         button("清除", [this] { clear(); }).named("clearbtn"), space()})}}},
            list});
        setFooter(Beside{space(), *cancelButton});
    }

    ~DialPadWindow() override { app._xtelstatus = 0; }

private:
    /// The keys of the pad go after the number, "*" and "#" too.
    void append(const char* key) {
        set(numberBox, Text::fromBytes(get(numberBox).trimmed().bytes() + key));
        editor(numberBox).focusAtEnd(); // typing goes on after the number, and does not replace it
    }

    // A number of blanks alone counts as none and dials nothing.
    void dialTyped() {
        if (!gate().leave() || get(numberBox).trimmed().empty())
            return;
        dialFrom(app, get(numberBox));
    }

    // Dials the row the list stands on; when there is none, it does nothing.
    void dialCurrent() {
        if (!numbers_->pastEnd())
            dialFrom(app, numbers_->row()[tel]);
    }

    // The boxes searched by keep what was typed; a chosen party changes only numberBox and the
    // list. kind.own() picks the mobtel field of the kind's table, so one method serves both
    // kinds. If dialList() comes back empty, numberBox already holds this party's mobtel while the
    // list still shows the earlier numbers.
    void search(const PartnerKind& kind) {
        if (!gate().leave())
            return;
        const std::optional<Row> party = chooseParty(
            app, kind, {get(codeBox), get(nameBox).trimmed(), get(phoneBox).trimmed(), get(addressBox).trimmed()});
        if (!party)
            return;
        set(numberBox, (*party)[kind.own(ctm.mobtel)]);
        // A party without numbers leaves the list as it was.
        if (ResultSet list = dialList(*party); !list.empty()) {
            // Replaces the rows inside the set the grid was built on; pointing numbers_ at another
            // set would leave the grid showing the old one.
            numbers_->assign(std::move(list));
            // Makes the first number current, so that dialCurrent() has a row to dial.
            numbers_->moveTo(0);
        }
        refresh();
    }

    void clear() {
        for (const TextField* box : {&codeBox, &nameBox, &addressBox, &phoneBox, &numberBox})
            set(*box, Text());
        numbers_->clear();
        refresh();
    }

    std::shared_ptr<ResultSet> numbers_;
};

} // namespace

void registerDialWindows(FormRegistry& forms) {
    forms.add<PartyNumbersWindow>({dialWindow.form, opened});
    // The message day list opens the pad by this name.
    forms.add<DialPadWindow>({"phonecall", opened});
}

} // namespace revoz
