// The editors of customers and suppliers.
#include "masterdata/forms.h"

#include "framework/windows/record_form.h"
#include "masterdata/contracts.h"
#include "masterdata/messages.h"
#include "masterdata/rules/partners.h"
#include "platform/values/picture.h"

namespace revoz {
namespace {

/// The captions and switches in which the twins differ.
struct PartnerScreen {
    // Captions for the boxes of the same fields, which the two editors word differently.
    QString president, attention, mobile;
    // Each pair becomes one address line, in this order: three for customers, one for suppliers.
    std::vector<std::pair<TextField, QString>> deliveryAddresses;
    /// Stock phrases are offered in the addresses and telephone numbers, or else in the name.
    bool phrasesInContacts;
    // Each stands for a run of five settings, which userFields indexes from 0 to 4.
    Mark userCaptions, userShown;
};

// What the two editors share. Its constructor does not build the boxes, because arrange calls
// virtual methods that a twin overrides, and those overrides are out of reach until the twin's own
// constructor runs. A twin therefore names its windows and calls arrange itself.
class PartnerForm : public RecordForm {
public:
    // Undoes the last step of the constructor, which sets _xtelstatus to 1.
    ~PartnerForm() override { app._xtelstatus = 0; }

protected:
    PartnerForm(const Opening& opening, const PartnerKind& kind, PartnerScreen screen)
        : RecordForm(opening, kind.word + "基本資料管理系統", kind.code, kind.code), kind_(kind),
          screen_(std::move(screen)) {
        setModal(true);
        // The kind is recognised by its address, so a twin must pass the object customers or
        // suppliers itself; a copy of customers would be taken for a supplier. A blank key shows
        // no particular party.
        if (const Text code = given(&kind == &customers ? customerEditor : supplierEditor).key.trimmed(); !code.empty())
            logic.show(code);
        app._xtelstatus = 1;
    }

    /// Each twin's constructor calls this, once its own boxes can be asked for.
    void arrange() {
        // The extra buttons follow the boxes, and each of the four wizard buttons carries the
        // setting and the window on which it depends.
        setContent(Stack{Beside{nameAndAddresses(), contacts()}, Beside{terms(), userFields()}});
        extendBar(Bar{button("複製\\<Q", [this] { copyFromAnother(); }).picture("qzcopy").named("copybtn"), divider(),
                      wizard("傳郵件", "qzemail", mark::mail, mailWindow.form, &PartnerForm::sendMail),
                      wizard("傳簡訊", "qzsms", mark::sms, smsWindow.form, &PartnerForm::sendSms),
                      wizard("留言", "qzmessage", mark::sms, messageWindow.form, &PartnerForm::leaveMessage),
                      wizard("撥號", "qzphone", mark::callerId, dialWindow.form, &PartnerForm::dial)});
    }

    // The boxes that only one twin has.
    virtual std::vector<Item> afterPostalCode() = 0;
    // Empty by default, so a twin without such boxes, like the supplier's, need not override it.
    virtual std::vector<Item> beforeCountry() { return {}; }

    Editor& wholeAmount(const NumberField& field, const QString& caption) {
        return number(field, caption, getpiccomma(14, 0));
    }

private:
    // Shared boxes are asked for by the customer's field in both twins, and kind_.own picks the
    // field for the kind at hand.
    TextEditor& box(const TextField& field, const QString& caption) { return text(kind_.own(field), caption); }

    // The counterpart of nameBox: where the contacts offer phrases the name does not, and the
    // other way round.
    Editor& contactBox(const TextField& field, const QString& caption) {
        return screen_.phrasesInContacts ? box(field, caption).phrases() : box(field, caption);
    }

    Editor& nameBox() {
        // Leaving the name fills a blank short name with the name cut to 8; a short name already
        // entered is kept.
        Editor& name = text(kind_.name, kind_.word + "名稱").onLeave([this] {
            if (get(ctm.shortname).empty())
                set(ctm.shortname, get(kind_.name).cut(8));
        });
        return screen_.phrasesInContacts ? name : name.phrases();
    }

    Editor& addressBox(const TextField& field, const QString& caption) {
        // field is captured by value, because the parameter is a reference and the button is
        // pressed long after this call has returned.
        Button& keypad = button("...", [this, field] { composeAddress(field); });
        return contactBox(field, caption).with(keypad.tip("按此鈕將出現地址輸入法").whileEditing());
    }

    Item nameAndAddresses() {
        std::vector<Line> lines{Line{key(kind_.code, kind_.word + "代號").own().lookup(kind_.lookup)}, Line{nameBox()},
                                Line{addressBox(ctm.addressr, "發票地址")}, Line{addressBox(ctm.addressc, "公司地址")}};
        for (const auto& [field, caption] : screen_.deliveryAddresses)
            lines.push_back(Line{addressBox(field, caption)});
        return Section("", lines);
    }

    Item contacts() {
        return Section{"",
                       Line{box(ctm.idno, "統一編號").beside(box(ctm.shortname, "簡        稱"))},
                       Line{box(ctm.president, screen_.president)},
                       Line{box(ctm.attention, screen_.attention)},
                       Line{contactBox(ctm.tel1, "電        話").beside(contactBox(ctm.tel2, "/"))},
                       Line{box(ctm.mobtel, screen_.mobile)},
                       Line{contactBox(ctm.fax1, "傳        真").beside(contactBox(ctm.fax2, "/"))},
                       Line{box(ctm.email, "E_MAIL").width(46)}};
    }

    Item terms() {
        const Line payment{options(ctm.paytype, "付款方式", {"貨到", "月結"}), spin(ctm.payday, "天期票", 0, 999),
                           spin(ctm.debtday, "結 帳 日", 0, 31), wholeAmount(ctm.credit, "信用額度")};
        Line postal{box(ctm.areano, "郵遞區號")};
        // The twin's own cells go on the same line, behind the postal code: discount and used
        // credit for a customer, file date and currency for a supplier.
        std::ranges::copy(afterPostalCode(), std::back_inserter(postal.cells));
        const Line remark{memo(ctm.rem, "備        註").phrases()};
        // The line begins with the twin's boxes, so the country stands alone for a supplier and
        // comes fourth for a customer.
        Line country(beforeCountry());
        country.cells.emplace_back(box(ctm.countryno, "國  家  別"));
        return Section{"", payment, postal, remark, country};
    }

    /// The five fields that the settings name and show.
    Item userFields() {
        // All five boxes are created, shown or not; only the shown ones get a line.
        std::vector<Line> lines;
        int number = 0;
        for (const TextField& field : {ctm.udcname1, ctm.udcname2, ctm.udcname3, ctm.udcname4, ctm.udcname5}) {
            const Text caption = app.marks.text(screen_.userCaptions[number]);
            // Without a caption in the settings the field is numbered from 1, so index 2 reads
            // 自定(C3).
            Editor& userField = box(field, caption.empty() ? QString("自定(C%1)").arg(number + 1) : caption.str());
            // The index moves on here, after the caption has used it, so caption and switch belong
            // to the same field.
            if (app.marks.isOn(screen_.userShown[number++]))
                lines.push_back(Line{userField});
            else
                userField.hidden();
        }
        const Section section("", lines);
        // With all five switched off, the empty section is hidden as well.
        if (lines.empty())
            section.body()->hide();
        return section;
    }

    bool mayBeSaved() override { return hasCode(msg::partnerCodeBlankNotSaved); }

    // The kind's word takes the place of %1 in the message, so a blank customer code gives
    // 客戶代號無法為空白. Saving passes its own message, and copying uses the default.
    bool hasCode(const Message& whenBlank = msg::partnerCodeBlank) {
        if (get(kind_.code).empty())
            app.say(whenBlank, kind_.word);
        return !get(kind_.code).empty();
    }

    // Adds the composed address behind what the box already holds. Closing getaddr without an
    // answer counts as an empty text, so nothing is added. Only the company address supplies a
    // postal code, and only while that box is blank, so a code entered by hand is kept.
    void composeAddress(const TextField& field) {
        const Text composed = app.open("getaddr").value_or(Text());
        if (field.symbol == ctm.addressc.symbol && get(ctm.areano).empty())
            set(ctm.areano, postalCodeOf(composed));
        set(field, get(field).trimmed() + composed);
        // The cursor goes behind the new text, ready for the rest of the address to be typed.
        editor(field).focusAtEnd();
    }

    void copyFromAnother() {
        // editing is tested first, so that outside editing the button stays silent and does not
        // complain of a blank code.
        if (!editing() || !hasCode())
            return;
        // The window's name is built from this form's own: ctm opens ctmcopy and sup opens
        // supcopy.
        const Text code = app.open(name() + "copy").value_or(Text());
        // No answer and a code that is not on file both leave the record untouched.
        if (const auto source = code.empty() ? std::nullopt : app.data.find(kind_.code, code))
            record.edit([&](Row& row) { copyPartner(kind_, *source, row); });
    }

    /// A button of an optional module. It does nothing while the module is off or not installed.
    Button& wizard(const QString& caption, const QString& picture, Mark module, const QString& window,
                   void (PartnerForm::*action)()) {
        // The copy capture is needed because window is a reference parameter that may be gone by
        // the time of the click. The setting and the registry are asked at each click, not when
        // the bar is built.
        const auto act = [=, this] {
            if (app.marks.isOn(module) && app.forms.find(window))
                (this->*action)();
        };
        // The button is named after its window, so addmail gives addmailbtn.
        return button(caption, act).picture(picture).named(window + "btn");
    }

    // Does nothing during editing, when the boxes may hold values that are not yet saved. sendSms
    // keeps the same rule; leaveMessage does not and takes the boxes as they stand.
    void sendMail() {
        if (!editing())
            app.open(mailWindow, {kind_.word, get(kind_.code), get(kind_.name), get(ctm.email)});
    }

    void sendSms() {
        if (!editing())
            app.open(smsWindow, {get(ctm.mobtel)});
    }

    void leaveMessage() { app.open(messageWindow, {kind_.word, get(kind_.code), get(kind_.name)}); }

    // An empty list brings a message instead of the window. The rows are shared with the dial
    // window through the pointer, so they outlive this call if the window holds on to them.
    void dial() {
        const auto numbers = std::make_shared<ResultSet>(dialList(record.row()));
        if (numbers->empty())
            app.say(msg::noNumberToDial);
        else
            app.open(dialWindow, {numbers});
    }

    // A reference, so the kind must outlive the form.
    const PartnerKind& kind_;
    const PartnerScreen screen_;
};

// Being final, its constructor can rely on arrange reaching the overrides below.
class CustomerForm final : public PartnerForm {
public:
    explicit CustomerForm(const Opening& opening)
        : PartnerForm(opening, customers,
                      {.president = "負  責  人",
                       .attention = "聯  絡  人",
                       .mobile = "行　　動",
                       .deliveryAddresses = {{ctm.addresss, "送貨地址 1"}, {ctm.addresss2, "2"}, {ctm.addresss3, "3"}},
                       .phrasesInContacts = false,
                       .userCaptions = mark::customerCaptions,
                       .userShown = mark::customerShown}) {
        setWindows("ctmsfmt", "lookctmbrs", "pctm");
        arrange();
    }

private:
    // The used credit is shown but cannot be typed over, unlike the credit limit in terms.
    std::vector<Item> afterPostalCode() override {
        return {number(ctm.discrate, "折       數").beside(note("％ ")), space(),
                wholeAmount(ctm.usecredit, "使用額度").readOnly()};
    }

    std::vector<Item> beforeCountry() override {
        return {text(ctm.placeno, "區  域  別"), text(ctm.taccount, "帳　　號"),
                number(ctm.outside, "盤商等級").beside(note("(0～ 5)"))};
    }
};

// Differs from the customer's editor in having one delivery address, and phrases in the contacts
// instead of the name.
class SupplierForm final : public PartnerForm {
public:
    explicit SupplierForm(const Opening& opening)
        : PartnerForm(opening, suppliers,
                      {.president = "負責人",
                       .attention = "聯絡人",
                       .mobile = "行動電話",
                       .deliveryAddresses = {{sup.addresss, "工廠地址"}},
                       .phrasesInContacts = true,
                       .userCaptions = mark::supplierCaptions,
                       .userShown = mark::supplierShown}) {
        setWindows("supssfmt", "looksupbrs", "psup");
        arrange();
    }

private:
    std::vector<Item> afterPostalCode() override {
        return {date(sup.datadate, "建檔日期").calendar(), text(sup.curtype, "幣        別").width(5)};
    }

    void add() override {
        // The new record has to be started first, so that today's date lands in it and not in the
        // party shown before.
        PartnerForm::add();
        set(sup.datadate, app._xtoday);
    }
};

} // namespace

// These names are the ones in the contracts customerEditor and supplierEditor, and copyFromAnother
// builds its window names from them.
void registerPartnerForms(FormRegistry& forms) {
    forms.add<CustomerForm>({"ctm", bar("客戶基本資料建立", {6, 1})});
    forms.add<SupplierForm>({"sup", bar("廠商基本資料建立", {6, 2})});
}

} // namespace revoz
