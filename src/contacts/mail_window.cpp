// `addmail`: one e-mail to one customer or supplier, or to any address typed.
#include "contacts/forms.h"
#include "contacts/rules/messages.h"
#include "framework/focus_gate.h"
#include "framework/form.h"
#include "framework/layout.h"
#include "masterdata/contracts.h"

namespace revoz {
namespace {

const TextField codeBox("ctno", 10), kindBox("cttype", 4), nameBox("ctname", 50), addressBox("email", 60),
    attentionBox("attention", 30), attachmentBox("attach", 60), subjectBox("subject", 60), bodyBox("body", 8000);

class MailWindow : public Form {
public:
    explicit MailWindow(const Opening& opening) : Form(opening, "郵件傳送視窗", UsesData::No) {
        setModal(true);
        Button& send = button("傳郵件", [this] { this->send(); }).named("sendbtn").primary();
        cancelButton = &button("離開", [this] { finish(); }).named("exitbtn").skipsLeaveTest();
        Button& pick = pictureButton("qzfolder", "輸選擇附件檔案", [this] { pickAttachment(); }).named("attachbtn");
        setContent(Section{"", Line{text(codeBox, "代        號").readOnly(), text(kindBox, "類別").readOnly()},
                           Line{text(nameBox, "名　　稱")}, Line{text(addressBox, "EMAIL")},
                           Line{text(attentionBox, "ATTN.")}, Line{text(attachmentBox, "郵件附件").with(pick)},
                           Line{text(subjectBox, "主      題")}, Line{memo(bodyBox, "內      容", 8)}});
        setFooter(Beside{space(), send, *cancelButton});
        const MailTo to = given(mailWindow);
        set(kindBox, to.kind);
        set(codeBox, to.code);
        set(nameBox, to.name);
        set(addressBox, to.address);
    }

private:
    void pickAttachment() {
        if (const auto chosen = app.dialogs.chooseFile({FileQuestion::Kind::Open, "請選擇檔案:", app.folder, {}}))
            set(attachmentBox, Text::lossy(QString::fromStdString(chosen->string())));
        refresh();
    }

    /// The window stays as it is whatever happens, so that the user can send again.
    void send() {
        if (!gate().leave())
            return;
        const QString attachment = get(attachmentBox).trimmed().str();
        const Mail mail{get(addressBox).trimmed().str(), get(subjectBox).trimmed().str(), get(bodyBox).str(),
                        attachment.isEmpty() ? Path() : app.resolve(attachment)};
        const bool composed = app.marks.isOn(mark::mailShowsWindow);
        // The mail program's own window takes an address; a message sent straight needs one here.
        if (!composed && mail.recipient.isEmpty())
            return void(app.say(msg::mailAddressMissing));
        try {
            if (composed)
                app.desktop.composeMail(mail);
            else
                sendShowingWait(mail);
        } catch (const Error& error) {
            app.say(msg::mailFailure(error));
        }
    }

    /// The mail program may take its time. Meanwhile only the wait window's stop takes input, and no window closes;
    /// a message it has taken cannot be called back, so a stop is shown as taken and the outcome told when it comes.
    void sendShowingWait(const Mail& mail) {
        const Progress clearsTheWaitWindow(app.dialogs);
        app.dialogs.showStoppable(app.pick(words::mailSending), 0, 0, app.pick(words::mailStopping));
        app.desktop.sendMail(mail);
    }
};

} // namespace

void registerMailWindows(FormRegistry& forms) {
    forms.add<MailWindow>({mailWindow.form, opened});
}

} // namespace revoz
