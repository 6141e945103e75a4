// `getpass`: the login. It answers the user's id, or nothing when the user gives up.
#include "shell/forms.h"

#include "framework/focus_gate.h"
#include "framework/form.h"
#include "platform/os/machine.h"
#include "shell/artwork.h"
#include "shell/rules/branding.h"
#include "shell/rules/sign_in.h"

#include <QKeyEvent>

namespace revoz {
namespace {

// Longer than what counts of them, so that blanks before an entry cost none of it.
const TextField userId("logno", 60);
const TextField userPassword("password", 60);

QString captionNow(const Context& context) {
    return "系統登入處理" + QString(10, ' ') + context.clock().toString("[yyyyMMdd-HH:mm:ss]#") +
           QString::fromStdString(hostName() + ' ' + osUserName());
}

class LoginForm : public Form {
public:
    explicit LoginForm(const Opening& opening)
        : Form(opening, captionNow(opening.app), UsesData::No),
          enterButton_(button("進入系統", [this] { enter(); }).named("Command1").picture("qzsure").primary()) {
        setModal(true);
        adjustable = false;
        auto* picture = new ArtworkView({app, "login.png"}, Qt::KeepAspectRatio);
        picture->setFixedSize(168, 126);
        const auto owner = [this] { return Text::lossy(compactTitle(app.settings)); };
        setContent(Beside{picture, Section{"", Line{display({"owner", 60}, "版權所有", owner).readOnly().width(44)},
                                           Line{text(userId, "使用識別碼").width(22)},
                                           Line{password(userPassword, "使用者密碼").width(22)}}});
        setFooter(
            Beside{space(), enterButton_,
                   button("放棄登入", [this] { finish(); }).named("Command2").picture("qzquit").skipsLeaveTest()});
    }

private:
    bool handleKey(QKeyEvent& key) override {
        if ((key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) || gate().current() != &editor(userPassword))
            return Form::handleKey(key);
        enterButton_.press();
        return true;
    }

    void enter() {
        if (app.attempt([this] { signIn(app, get(userId), get(userPassword)); }))
            return finish(app._xnowuser);
        set(userPassword, {});
        focus(userId);
    }

    Button& enterButton_;
};

} // namespace

void registerLoginForm(FormRegistry& forms) {
    forms.add<LoginForm>({"getpass", opened});
}

} // namespace revoz
