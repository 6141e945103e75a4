#include "shell/console.h"

#include "core/script_library.h"
#include "core/server_access.h"
#include "core/server_messages.h"
#include "framework/look.h"
#include "shell/rules/system_parameters.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace revoz {
namespace {

constexpr int editablePositions = 400;
constexpr int anyLength = 32767;

Item menu(const Context& app) {
    QStringList strings{app.pick("[1].設定參數", "[1].set param")};
    for (int n = 2; n <= 9; ++n)
        strings << app.pick("[%1].設定參數%1", "[%1].set param%1").arg(n);
    const QStringList others{
        app.pick("[A].設定參數0", "[A].set param0"),    app.pick("[B].設定變數", "[B].set var"),
        app.pick("[C].執行指令", "[C].run command"),    app.pick("[D].管理端設定", "[D].Manage set"),
        app.pick("[E].工作站端設定", "[E].clinet set"), app.pick("[G].暫存路徑", "[G].temp path"),
        app.pick("[I ].軟體版本", "[I].soft ver"),      app.pick("[J ].Sql通道測試", "[J].Sql conn test"),
        app.pick("[K].選擇頁數", "[K].Select page"),    app.pick("[0 ].結束作業", "[0].quit")};
    return Beside{Section{"", Line{new QLabel(strings.join('\n'))}}, Section{"", Line{new QLabel(others.join('\n'))}}};
}

bool inPassword(Mark place) {
    const Mark secret = mark::smsPassword;
    return place.string == secret.string && place.start >= secret.start && place.start < secret.start + secret.width;
}

} // namespace

Console::Console(const Opening& opening)
    : Form(opening, opening.app.pick("參數設定管理系統", "Parameter settings management system"), UsesData::No),
      prompt_(new QLabel), entry_(new QLineEdit), clock_(new QLabel) {
    setModal(true);
    adjustable = false;
    offerLibrary(scripts_, app);
    prompt_->setTextFormat(Qt::PlainText);
    entry_->setFixedSize(look::widthFor(70), look::boxHeight);
    setContent(Stack{menu(app), Section{"", Line{prompt_}, Line{custom(entry_)}}});
    setFooter(clock_);
    showMenu();
}

void Console::ask(const QString& prompt, const QString& preset, int longest, Then then, bool secret) {
    prompt_->setText(prompt);
    entry_->setAccessibleName(prompt);
    entry_->setEchoMode(secret ? QLineEdit::Password : QLineEdit::Normal);
    entry_->setMaxLength(longest);
    entry_->setText(preset);
    entry_->selectAll();
    then_ = std::move(then);
}

bool Console::handleKey(QKeyEvent& key) {
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter)
        return false;
    const Then then = std::exchange(then_, nullptr);
    app.attempt([&] { then(entry_->text()); });
    if (!then_)
        showMenu();
    return true;
}

void Console::showMenu() {
    const QDateTime now = app.clock();
    clock_->setText(app.pick("系統日期:%1   時間:%2", "System date:%1   time:%2")
                        .arg(now.toString("yyyyMMdd"), now.toString("hh:mm:ss")));
    ask(app.pick("功能選擇<0->K>:", "function select<0->K>:"), "0", 1,
        [this](const QString& key) { choose(foldFullWidth(key).toUpper()); });
}

void Console::choose(const QString& key) {
    switch (const char letter = key.isEmpty() ? ' ' : key[0].toLatin1()) {
    case '0': return finish();
    case 'A': return askPosition('0');
    case 'B':
        return ask(app.pick("輸入變數名稱:", "Enter variable name:"), {}, 30,
                   [this](const QString& name) { askVariable(name.trimmed()); });
    case 'C': return askCommand();
    case 'G': return askTemporaryFolder();
    case 'J': return testServerConnection();
    case 'I':
        return app.notice(app.pick("軟體版本:#", "Version of the software:#") + app.settings._xprogram,
                          MessageBox::Icon::Information);
    case 'K':
        app.marks.put(mark::oldReportAsksPages, '1');
        return saveAndSay("頁數選擇設定完成", "Pages to select settings to complete");
    default:
        if (letter >= '1' && letter <= '9')
            askPosition(letter);
    }
}

void Console::askPosition(char string) {
    ask(app.pick("輸入參數<1-400>:", "Input parameters<1-400>:"), {}, 3, [this, string](const QString& number) {
        const Mark place{string, foldFullWidth(number).toInt()};
        if (place.start < 1 || place.start > editablePositions)
            return askPosition(string);
        const char now = app.marks.at(place);
        const QString shown = big5::decode({&now, 1});
        const auto store = [this, place, shown](const QString& entry) {
            const Text character = entry == shown ? Text() : Text(foldFullWidth(entry));
            if (character.width() > 1)
                throw Error("每個位置只能放一個半形字元");
            if (entry != shown) // half a Chinese character cannot be typed back
                app.marks.put(place, character);
            app.saveSettings();
            app.dialogs.ask({"參數設定完成", "訊息視窗"});
        };
        ask(app.pick("改為:", "Replaced:"), shown, 1, store, inPassword(place));
    });
}

void Console::askVariable(const QString& name) {
    if (name.isEmpty())
        return finish();
    for (const char string : Marks::suffixes) {
        if (name.compare(Marks::nameOf(string), Qt::CaseInsensitive) == 0)
            return askMarkString(string);
    }
    QString* setting = app.settings.findText(name);
    if (!setting)
        throw Error("無此文字變數(" + name.toStdString() + ")");
    const auto store = [this, setting](const QString& entry) {
        *setting = entry.trimmed();
        saveAndSay("變數設定完成", "Completion variable set");
    };
    ask(name + app.pick("改為:", "Replaced:"), setting->trimmed(), anyLength, store, Settings::isSecret(name));
}

void Console::askMarkString(char string) {
    const Marks masked = app.marks.masked();
    const QString shown = Text::fromBytes(masked.string(string)).str();
    ask(Marks::nameOf(string) + app.pick("改為:", "Replaced:"), shown, anyLength, [=, this](const QString& entry) {
        if (entry != shown) {
            const Text password = app.marks.text(mark::smsPassword);
            app.marks.string(string) = Text(entry).bytes(); // leading blanks are positions too
            app.marks.normalise();
            if (app.marks.text(mark::smsPassword) == masked.text(mark::smsPassword))
                app.marks.put(mark::smsPassword, password);
        }
        saveAndSay("變數設定完成", "Completion variable set");
    });
}

void Console::askCommand() {
    ask(app.pick("指令:", "Command:"), {}, 250, [this](const QString& statement) {
        if (statement.trimmed().isEmpty())
            return;
        app.attempt([&] { scripts_.run(statement, app.pick("指令", "Command")); });
        askCommand();
    });
}

void Console::askTemporaryFolder() {
    ask(app.pick("暫存檔案路徑改為:", "Temp file path to:"), app.settings._xtemppath.trimmed(), anyLength,
        [this](const QString& entry) {
            setTemporaryFolder(app.settings, entry);
            saveAndSay("暫存檔路徑設定完成", "Temp file path set complete");
        });
}

void Console::testServerConnection() {
    constexpr int longest = 40;
    ask("Server:", {}, longest, [this](const QString& server) {
        if (server.trimmed().isEmpty())
            return finish();
        ask("Dbc:", "REVOZ", longest, [this, server](const QString& database) {
            ask("Uid:", {}, longest, [this, server, database](const QString& user) {
                ask(
                    "Pwd:", {}, longest,
                    [this, server, database, user](const QString& password) {
                        app.msgbox(says::in(app, says::connecting));
                        ConnectionSettings settings = connectionSettings(app, server, database);
                        settings.user = user.trimmed();
                        settings.password = password.trimmed();
                        const int handle = app.connections.open(settings);
                        app.dialogs.clearWait();
                        if (handle > 0) {
                            app._xconnectionid = handle;
                            app._xnowpwd = settings.password;
                        }
                        app.notice(says::in(app, handle > 0 ? says::connectionTested : says::connectionRefused),
                                   MessageBox::Icon::Information);
                    },
                    true);
            });
        });
    });
}

void Console::saveAndSay(const QString& chinese, const QString& english) {
    app.saveSettings();
    app.notice(app.pick(chinese, english), MessageBox::Icon::Information);
}

} // namespace revoz
