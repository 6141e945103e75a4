// `bankio`: money into and out of our own bank accounts. Each save and delete moves the accounts' balances by the
// change in the stored lines, in the same transaction as the document.
#include "bank/document_form.h"
#include "bank/forms.h"
#include "bank/rules/documents.h"
#include "schema/databases.h"

namespace revoz {
namespace {

class BankDocumentForm : public DocumentForm {
public:
    explicit BankDocumentForm(const Opening& opening)
        : DocumentForm(opening,
                       {"銀行存提款資料作業", bankio.tradeno, bankio.tradedate, bankio_v, bkioitem_v, "bankiofmt",
                        "lookbankiobrs", saveBankDocument},
                       {mark::bankNumbering, getbotno1, msg::bankDateBlank}) {
        logic.failureMessage = msg::saveFailedResave;
        logic.pdelask = false;
        logic.removes = [this](Transaction& db) { deleteBankDocument(db, record.row().id()); };
        setContent(Stack{head(), movements()});
    }

private:
    Item head() {
        return Section{"", Line{numberBox("單       號", "seekbankio"), dateBox("日        期")},
                       Line{key(bankio.accno, "帳戶代號").in(account.accno).lookup("seekaccount").onLeave([this] {
                                copyAccount();
                            }),
                            text(bankio.bkaccno, "帳　　號").phrases(), text(bankio.baabbr, "銀行簡稱")},
                       Line{memo(bankio.rem, "備　　註", 2)}};
    }

    Item movements() {
        Grid& movements = grid(lines, {number(bkioitem.line_no, "項次", "9999"), date(bkioitem.datadate, "日期"),
                                       text(bkioitem.bkmemo, "摘   要   說   明"), amount(bkioitem.pricea, "存 入"),
                                       amount(bkioitem.priceb, "提 出")})
                              .lines()
                              .rowsInSight(12);
        return numbersOnArrival(movements, bkioitem.line_no);
    }

    /// The account's number and short name, when the code names an account.
    void copyAccount() {
        const Text code = get(bankio.accno);
        if (code.empty())
            return;
        if (const std::optional<Row> found = app.data.find(account.accno, code)) {
            set(bankio.bkaccno, (*found)[account.bkaccno]);
            set(bankio.baabbr, (*found)[account.baabbr]);
        }
    }

    /// Only after adding, and whatever the settings say.
    bool continues(bool added) override { return added && app.say(msg::savedContinue) == Answer::Yes; }

    void remove() override {
        if (!record.pastEnd() && app.say(msg::confirmDeleteDocument) != Answer::Yes)
            return;
        logic.remove();
    }
};

} // namespace

void registerBankDocumentForm(FormRegistry& forms) {
    forms.add<BankDocumentForm>({"bankio", bar("銀行存提款作業", {4, 2})});
}

} // namespace revoz
