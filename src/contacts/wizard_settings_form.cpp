// `advmark`: the settings of caller ID, SMS, e-mail and the to-do list, a page for each, with the two running
// serials of the contact records and the SMS credit at the gateway.
#include "contacts/contracts.h"
#include "contacts/forms.h"
#include "contacts/rules/messages.h"
#include "contacts/rules/wizard_settings.h"
#include "contacts/waiting.h"
#include "framework/controls/pages.h"
#include "framework/windows/dialog.h"
#include "schema/cr.h"

namespace revoz {
namespace {

class WizardSettingsForm : public Dialog {
public:
    explicit WizardSettingsForm(const Opening& opening) : Dialog(opening, "進階系統參數設定") {
        auto& book = make<Pages>(std::vector<std::pair<QString, Item>>{
            {"來電精靈", callerIdPage()}, {"簡訊精靈", smsPage()}, {"郵件精靈", mailPage()}, {"待辦精靈", todoPage()}});
        setContent(book);
        showWizardSettings(app.settings, [this](const AnyField& box, const Value& value) { setValueOf(box, value); });
        const auto [messages, todos] = wizardCounters(app.data);
        set(wizard::messageCounter, messages);
        set(wizard::todoCounter, todos);
        book.turnTo(std::clamp(given(wizardSettings).page, 1, 4) - 1);
    }

private:
    Editor& onOff(Mark place, const QString& caption) { return optionAt(place, caption, {"不使用", "啟動"}); }

    Editor& optionAt(Mark place, const QString& caption, const QStringList& choices) {
        return options(wizard::option(place), caption, choices);
    }

    /// "單號名稱 功能選擇 起始字元 目前編號": how one kind of record is numbered.
    Item numbering(const QString& name, Mark mode, Mark start, const TextField& counterBox, const TextField& stored) {
        Editor& counter = text(counterBox).onChange([this, &counterBox, &stored] {
            app.attempt([&] { storeWizardCounter(app.data, stored, get(counterBox)); });
        });
        return Section{"", Line{note("單號名稱"), note("功能選擇"), note("起始字元"), note("目前編號")},
                       Line{note(name), choice(wizard::option(mode), {}, {"流水號", "自定", "年月日", "年月"}),
                            text(wizard::text(start)), counter}};
    }

    Item callerIdPage() {
        return Stack{Section{"", Line{onOff(mark::callerId, "[01]來電精靈")},
                             Line{text(wizard::text(mark::telephonyFolder), "[02]伺服器位置")
                                      .beside(note("(伺服器位置設定如:Z:\\RIVAZ\\DATA\\,最長40碼)"))},
                             Line{optionAt(mark::extensionSource, "[03]分機號碼設定方式", {"依參數", "依帳號"})},
                             Line{text(wizard::text(mark::extension), "[04]參數分機號碼").beside(note("(最長5碼)"))},
                             Line{optionAt(mark::answerCalls, "[05]自動接聽電話", {"否", "是"})}},
                     numbering("[01]留言單號", mark::messageNumbering, mark::messageStart, wizard::messageCounter,
                               crseqno.sveventno)};
    }

    Item smsPage() {
        const QString hint = "最長輸入20碼英數字";
        return Section{"",
                       Line{onOff(mark::sms, "[01]簡訊精靈")},
                       Line{optionAt(mark::smsGateway, "[02]簡訊ISP", {"ISP1", "ISP2", "ISP3"})},
                       Line{text(wizard::text(mark::smsAccount), "[03]簡訊帳號").beside(note(hint))},
                       Line{password(wizard::text(mark::smsPassword), "簡訊密碼").beside(note(hint))},
                       Line{text(wizard::gatewayHost, "[04]簡訊主機")},
                       Line{Item(space().body(), button("簡訊餘額查詢", [this] { queryCredit(); }).named("balance"))}};
    }

    Item mailPage() {
        return Section{"", Line{onOff(mark::mail, "[01]郵件精靈")},
                       Line{optionAt(mark::mailShowsWindow, "[02]發送郵件出現郵件視窗", {"否", "是"})}};
    }

    Item todoPage() {
        return Stack{
            Section{"", Line{onOff(mark::todo, "[01]待辦精靈")}},
            numbering("[01]待辦單號", mark::todoNumbering, mark::todoStart, wizard::todoCounter, crseqno.wkmsgno)};
    }

    /// With the account as saved: what the page shows and has not been saved is not used.
    void queryCredit() {
        if (!gatewaySends(app.marks))
            return;
        const WebReply reply = fetchShowingWait(app, smsBalanceRequest(app.settings), app.pick(words::pageLoading),
                                                app.pick(words::smsStopping), std::chrono::milliseconds(500));
        if (!reply.succeeded()) {
            app.say(msg::smsBalanceFailed);
            return;
        }
        if (const auto credit = smsCredit(reply.body))
            app.say(msg::smsCredit, *credit);
    }

    void accept() override {
        app.saveSettings(withWizardSettings(app.settings, panel()));
        app.say(msg::wizardSaved);
        finish();
    }
};

} // namespace

void registerWizardSettingsForm(FormRegistry& forms) {
    forms.add<WizardSettingsForm>(
        {"advmark",
         {bar("精靈參數設定", {7, 1}), bar("來電精靈設定處理", {7, 3}, MenuBar::Kind::Form, mark::callerId, 1),
          bar("郵件精靈參數設定", {7, 7}, MenuBar::Kind::Form, mark::mail, 3),
          bar("簡訊精靈參數設定", {7, 11}, MenuBar::Kind::Form, mark::sms, 2),
          bar("待辦精靈參數設定", {7, 15}, MenuBar::Kind::Form, mark::todo, 4)}});
}

} // namespace revoz
