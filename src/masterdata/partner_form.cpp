// The editors of customers and suppliers.
#include "masterdata/forms.h"

#include "framework/windows/record_form.h"
#include "masterdata/rules/partners.h"
#include "platform/values/picture.h"

namespace revoz {
namespace {

/// What the twins share. Each arranges its own boxes.
class PartnerForm : public RecordForm {
public:
    ~PartnerForm() override { app._xtelstatus = 0; }

protected:
    PartnerForm(const Opening& opening, const PartnerKind& kind)
        : RecordForm(opening, kind.word + "基本資料管理系統", kind.code, kind.code), kind_(kind) {
        setModal(true);
        if (const Text code = arguments.text().trimmed(); !code.empty())
            logic.show(code);
        app._xtelstatus = 1;
    }

    Editor& codeBox() { return key(kind_.code, kind_.word + "代號").own().lookup(kind_.lookup); }

    Editor& nameBox() {
        return text(kind_.name, kind_.word + "名稱").onLeave([this] {
            if (get(ctm.shortname).empty())
                set(ctm.shortname, get(kind_.name).cut(8));
        });
    }

    Editor& address(const TextField& field, const QString& caption) {
        Editor& box = text(field, caption);
        return box.with(
            button("...", [this, field] { composeAddress(field); }).tip("按此鈕將出現地址輸入法").whileEditing());
    }

    /// The five fields that the settings name and show.
    Item userFields(Mark captions, Mark shown) {
        std::vector<Line> lines;
        int number = 0;
        for (const TextField& field : {ctm.udcname1, ctm.udcname2, ctm.udcname3, ctm.udcname4, ctm.udcname5}) {
            const Text caption = app.marks.text(captions[number]);
            Editor& box = text(field, caption.empty() ? QString("自定(C%1)").arg(number + 1) : caption.str());
            if (app.marks.isOn(shown[number++]))
                lines.push_back(Line{box});
            else
                box.hidden();
        }
        const Section section("", lines);
        if (lines.empty())
            section.body()->hide();
        return section;
    }

private:
    bool mayBeSaved() override {
        if (get(kind_.code).empty())
            app.msgbox("S" + kind_.word + "代號無法為空白,故不可存檔");
        return !get(kind_.code).empty();
    }

    void composeAddress(const TextField& field) {
        const Text composed = app.open("getaddr").value_or(Text());
        set(field, get(field).trimmed() + composed);
        focus(field);
    }

    const PartnerKind& kind_;
};

class CustomerForm : public PartnerForm {
public:
    explicit CustomerForm(const Opening& opening) : PartnerForm(opening, customers) {
        setWindows("ctmsfmt", "lookctmbrs", "pctm");
        const QString wholeAmount = getpiccomma(14, 0);
        setContent(Stack{
            Beside{Section{"", Line{codeBox()}, Line{nameBox().phrases()}, Line{address(ctm.addressr, "發票地址")},
                           Line{address(ctm.addressc, "公司地址")}, Line{address(ctm.addresss, "送貨地址 1")},
                           Line{address(ctm.addresss2, "2")}, Line{address(ctm.addresss3, "3")}},
                   Section{"", Line{text(ctm.idno, "統一編號").beside(text(ctm.shortname, "簡        稱"))},
                           Line{text(ctm.president, "負  責  人")}, Line{text(ctm.attention, "聯  絡  人")},
                           Line{text(ctm.tel1, "電        話").beside(text(ctm.tel2, "/"))},
                           Line{text(ctm.mobtel, "行　　動")},
                           Line{text(ctm.fax1, "傳        真").beside(text(ctm.fax2, "/"))},
                           Line{text(ctm.email, "E_MAIL").width(46)}}},
            Beside{Section{"",
                           Line{options(ctm.paytype, "付款方式", {"貨到", "月結"}), spin(ctm.payday, "天期票", 0, 999),
                                spin(ctm.debtday, "結 帳 日", 0, 31), number(ctm.credit, "信用額度", wholeAmount)},
                           Line{text(ctm.areano, "郵遞區號"), number(ctm.discrate, "折       數").beside(note("％ ")),
                                number(ctm.usecredit, "使用額度", wholeAmount).readOnly()},
                           Line{memo(ctm.rem, "備        註").phrases()},
                           Line{text(ctm.placeno, "區  域  別"), text(ctm.taccount, "帳　　號"),
                                number(ctm.outside, "盤商等級").beside(note("(0～ 5)")),
                                text(ctm.countryno, "國  家  別")}},
                   userFields(mark::customerCaptions, mark::customerShown)}});
    }
};

} // namespace

void registerPartnerForms(FormRegistry& forms) {
    forms.add<CustomerForm>("ctm");
}

} // namespace revoz
