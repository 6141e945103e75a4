// `addredit`: changes and adds the children of one node of the address tree. Nodes are never deleted or moved here.
#include "masterdata/forms.h"

#include "framework/form.h"
#include "framework/rules/record_logic.h"
#include "masterdata/address_picker.h"
#include "masterdata/rules/address_tree.h"

namespace revoz {
namespace {

const TextField countyName("county", 16), districtName("district", 16);

// Picking fills county_ and district_, load lists the children of the lower one that is set, and
// save writes the ticked rows under the parent noted at loading. A load that finds rows sets
// maySave_, which enables the save button, and save takes it back. tree_ keeps the address table
// in use for the form's whole life, except while the import runs.
class AddressMaintenance : public Form {
public:
    explicit AddressMaintenance(const Opening& opening) : Form(opening, "全省地址維護處理") {
        // Gives the grid one blank row to start with; load later replaces the whole list.
        list_.append();
        pfocus[0] = "county";
        setContent(Stack{choiceOfParent(), nodeGrid()});
        setFooter(
            Beside{button("匯入地址", [this] { importTree(); }).picture("qzload").named("importbtn"),
                   button("地址轉檔", [this] { app.open("addrtran2"); }).picture("qzfile").named("convertbtn"), space(),
                   button("存檔", [this] { save(); }).picture("qzsave").named("savebtn").primary().enabledWhen([this] {
                       return maySave_;
                   }),
                   button("離開", [this] { finish(); }).picture("qzexit").named("exitbtn").skipsLeaveTest()});
    }

private:
    Item choiceOfParent() {
        return Section{"",
                       Line{Beside{placeBox(countyName, "縣  市", county_).onPick([this] { pickCounty(); }),
                                   placeBox(districtName, "鄉鎮市區", district_).onPick([this] { pickDistrict(); }),
                                   button("代入資料", [this] { load(); }).picture("qzsure").named("loadbtn"), space()}},
                       Line{note("代入資料說明：1.當[縣市][鄉鎮市區]空白,則代入[縣市]。")},
                       Line{indented("2.當[縣市]有輸入,而[鄉鎮市區]空白,則代入此[縣市]項下的[鄉鎮市區]。")},
                       Line{indented("3.當[縣市]及[鄉鎮市區]皆有輸入,則代入此[縣市]及[鄉鎮市區]項下的[路村街]。")}};
    }

    /// Lines a note up with the first one's number.
    static Item indented(const QString& text) { return note(QString(7, u'　') + text); }

    /// Only a pick gives a box its serial number; emptying the box takes the number away.
    Editor& placeBox(const TextField& name, const QString& caption, Text& serno) {
        Editor& box = text(name, caption).tip("按滑鼠二下可瀏覽資料");
        box.widget()->setProperty("lookup", true);
        // serno is captured by reference, so emptying the box clears county_ or district_ itself.
        // With a copy, load would go on using the old parent.
        return box.width(name.width + 2).onChange([this, name, &serno] {
            if (get(name).empty())
                serno = {};
        });
    }

    Grid& nodeGrid() {
        return grid(list_, {{addr.serno, "序號"},
                            {addr.fatherno, "上層代號"},
                            text(addr.name, "名稱"),
                            text(addr.areano, "區域號碼"),
                            check(nodeTicked, "更新"),
                            text(addr.scoop, "備註").width(40)})
            .lines()
            .rowsInSight(12)
            .onCopy([](Row& copy) { copy.set(addr.serno, {}); }); // or it would be saved over its source
    }

    void pickCounty() {
        if (const auto county = pickChildOf(app, {})) {
            county_ = county->serno;
            // The old district belongs to another county. Were its number kept, load would prefer
            // it and list its children instead of the new county's districts.
            district_ = {};
            editor(countyName).setValue(county->name);
            set(districtName, {});
            focus(districtName);
        }
    }

    void pickDistrict() {
        if (const auto district = pickChildOf(app, county_)) {
            district_ = district->serno;
            editor(districtName).setValue(district->name);
        }
    }

    void load() {
        // The district wins over the county, and with neither the empty parent gives the top
        // level. A picked county with an empty district thus lists that county's districts.
        const Text parent = district_.empty() ? county_ : district_;
        list_.assign(childrenOf(app.data, parent));
        // Noted apart from the picks, because the operator may pick another place between loading
        // and saving, while the listed rows still belong under this parent.
        listedParent_ = parent;
        if (list_.empty()) {
            app.say(msg::noDataInPeriod);
            focus(countyName);
        } else {
            maySave_ = true;
        }
    }

    void save() {
        // Switched off before the work begins, so the same list cannot be saved twice; a load that
        // finds rows switches it on again.
        maySave_ = false;
        try {
            // Lives only inside the try block, so it is gone before the messages below ask for the
            // operator's attention.
            const Progress progress(app.dialogs, "存檔中,請稍候!!!!");
            saveTickedNodes(app.data, listedParent_, list_);
        } catch (const FileError& error) {
            app.say(app.failedSave(msg::saveFailedResave, error));
            list_.first();
            return;
        }
        // Yes empties the list, ready for the next load; any other answer closes the form.
        if (app.say(msg::savedContinue) == Answer::Yes)
            list_.clear();
        else
            finish();
    }

    void importTree() {
        tree_.reset(); // the import needs the table to itself
        // An answer means that the tree was replaced and the listed serial numbers no longer hold,
        // so the form closes. Without one the old tree still stands, and the form takes the table
        // into use again.
        if (app.open("addrtran"))
            finish();
        else
            tree_ = app.data.open(addr);
    }

    /// Keeps out another workstation's import, after which the listed serial numbers would be other nodes'.
    DataUse tree_ = app.data.open(addr);
    ResultSet list_{nodeListShape()};
    Text county_, district_;
    Text listedParent_;
    bool maySave_ = false;
};

} // namespace

// Only this form gets a place in the menu bar here; the conversion and the import that its buttons
// open are registered elsewhere, as `addrtran2` and `addrtran`.
void registerAddressMaintenance(FormRegistry& forms) {
    forms.add<AddressMaintenance>({"addredit", bar("全省地址維護", {8, 8})});
}

} // namespace revoz
