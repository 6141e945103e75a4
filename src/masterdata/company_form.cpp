// `company`: the companies to which cheques and forecasts belong, with their tax registration.
#include "masterdata/forms.h"

#include "framework/windows/code_window.h"
#include "framework/windows/record_form.h"
#include "masterdata/messages.h"
#include "schema/databases.h"

namespace revoz {
namespace {

class CompanyForm : public RecordForm {
public:
    explicit CompanyForm(const Opening& opening)
        : RecordForm(opening, "公司資料建立系統", company.titleno, company.titleno) {
        setModal(true);
        // No second window is named here, and query below opens companysfmt itself.
        setWindows("companysfmt", {});
        setContent(Stack{identity(), Beside{taxCodes(), dates()}, invoices()});
    }

private:
    Item identity() {
        return Section{"",
                       Line{key(company.titleno, "公司代號").own().lookup("seekcompany")},
                       Line{text(company.titlename, "公司名稱")},
                       Line{text(company.president, "負  責  人"), text(company.idno, "統一編號").width(20),
                            text(company.taxno, "稅籍編號")},
                       Line{text(company.tel1, "電        話"), text(company.fax1, "傳        真")},
                       Line{text(company.addresss, "住        址")}};
    }

    Item taxCodes() {
        return Section{"", taxCode(company.areano, "區域代號", taxarea.areano, taxarea.areaname, "區域名稱"),
                       taxCode(company.busitypeno, "申報種類", busitype.busitypeno, busitype.busitypena, "申報名稱"),
                       taxCode(company.tpayno, "總繳代號", tpay.tpayno, tpay.tpayname, "總繳名稱")};
    }

    /// A code of one of the tax office's lists, and its name, which follows each keystroke.
    Line taxCode(const TextField& field, const QString& caption, const TextField& code, const TextField& name,
                 const QString& nameCaption) {
        Editor& box = combo(field, caption, code, name).width(12);
        // The names are read once, while the form is built, and captured by value, because this
        // local is gone by the time someone types. The editor can be captured by reference: the
        // capture binds to the editor itself and not to the local name box.
        const Names names = app.data.read([&](Reader& db) { return db.names(code, name); });
        // The name is looked up from the typed text and not from the field's value.
        return {box, display(name, nameCaption, [&box, names] { return names(Text::lossy(box.typed())); }).width(30)};
    }

    Item dates() {
        return Section{"", Line{date(company.clsdate, "進項關帳日期").calendar()},
                       Line{date(company.clsdate1, "銷項關帳日期")},
                       Line{date(company.datadate, "建立日期").calendar()}};
    }

    Item invoices() {
        return Section{"",
                       Line{choice(company.chkrpno, "發票檢查碼",
                                   {"1.由左最高起依* 1 3 7 9 之數 2.累加 3.以9-累加值之個位數",
                                    "A=數字8碼 B=A/13取商 A-B*13取個位", "檢查碼使用方式請參考使用說明"})},
                       Line{choice(company.recpform, "發 票 格 式", {"八行", "二十行(不套表)", "八行(不套表)"}),
                            text(company.ap401no, "申報書檔案編號")}};
    }

    // A choice counts as made when its field is not 0, and one missing choice is enough to stop
    // the save: format 2 with check code 0 gives the message and false.
    bool mayBeSaved() override {
        const bool chosen = get(company.recpform) != 0 && get(company.chkrpno) != 0;
        if (!chosen)
            app.say(msg::invoiceFormatUnchosen);
        return chosen;
    }

    // Switches to browsing before the question is asked. When companysfmt closes without an
    // answer, no company is shown and the form stays as browse left it.
    void query() override {
        logic.browse();
        // The question's field is declared 15 wide, so the answer is cut to the width of the
        // company code before it serves as a key.
        if (const auto code = app.open("companysfmt"))
            logic.show(code->cut(company.titleno.width));
    }
};

} // namespace

void registerCompanyForms(FormRegistry& forms) {
    forms.add<CompanyForm>({"company", bar("公司營業基本資料建立", {6, 5})});
    // The window name is the one that setWindows and query use, and seekcompany is the same lookup
    // that the company's own code box offers.
    forms.add<CodeWindow>({"companysfmt", opened},
                          CodeQuestion{"公司資料查詢", "序  號", {"titleno", 15}, "seekcompany"});
}

} // namespace revoz
