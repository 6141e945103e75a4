// `ckaccount`: works the bank balances out afresh from the documents.
#include "shell/forms.h"

#include "framework/windows/dialog.h"
#include "schema/ck.h"
#include "shell/rules/balances.h"

namespace revoz {
namespace {

class BalanceCheck : public Dialog {
public:
    explicit BalanceCheck(const Opening& opening) : Dialog(opening, "帳戶餘額檢核") {
        setModal(false);
        okButton.tip("執行");
        cancelButton->picture("qzclose2").tip("離開");
        setContent(Section{"", Line{note("依全部存提款單據,重新計算每個銀行帳戶的目前餘額。")},
                           Line{note("在帳戶資料中直接輸入的餘額,將被計算結果取代。")}});
    }

private:
    void opened() override { focus(okButton); }

    void accept() override {
        try {
            const Progress progress(app.dialogs);
            rebuildBalances(app.data, [&](const Text& code) {
                progress.show(big5::decode(code.padded(account.accno.width)) + "處理中,請耐心等候..");
            });
        } catch (const Error& error) {
            app.say(app.failedSave(msg::balancesFailed, error));
            return;
        }
        app.say(msg::saved);
    }
};

} // namespace

void registerBalanceCheck(FormRegistry& forms) {
    forms.add<BalanceCheck>({"ckaccount", bar("帳戶餘額檢核", {8, 6})});
}

} // namespace revoz
