#include "shell/console.h"

#include "core/script_library.h"
#include "core/server_access.h"
#include "framework/look.h"
#include "shell/messages.h"
#include "shell/rules/system_parameters.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace revoz {
namespace {

constexpr int editablePositions = 400;
constexpr int anyLength = 32767;

Item menu(const Context& app) {
    QStringList strings{app.pick(words::consoleFirstString)};
    for (int n = 2; n <= 9; ++n)
        strings << app.pick(words::consoleString).arg(n);
    QStringList others;
    for (const Wording& choice : words::consoleChoices)
        others << app.pick(choice);
    return Beside{Section{"", Line{new QLabel(strings.join('\n'))}}, Section{"", Line{new QLabel(others.join('\n'))}}};
}

bool inPassword(Mark place) {
    const Mark secret = mark::smsPassword;
    return place.string == secret.string && place.start >= secret.start && place.start < secret.start + secret.width;
}

} // namespace

Console::Console(const Opening& opening)
    : Form(opening, opening.app.pick(words::consoleWindow), UsesData::No), prompt_(new QLabel), entry_(new QLineEdit),
      clock_(new QLabel) {
    setModal(true);
    adjustable = false;
    offerLibrary(scripts_, app);
    prompt_->setTextFormat(Qt::PlainText);
    entry_->setFixedHeight(look::boxHeight);
    setContent(Stack{menu(app), Section{"", Line{prompt_}, Line{custom(entry_)}}});
    setFooter(clock_);
    showMenu();
}

void Console::ask(const QString& prompt, const QString& preset, int longest, Then then, bool secret, int shown) {
    prompt_->setText(prompt);
    entry_->setFixedWidth(look::widthFor(shown));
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
    clock_->setText(app.pick(words::consoleClock).arg(now.toString("yyyyMMdd"), now.toString("hh:mm:ss")));
    ask(app.pick(words::consoleChoose), "0", 1, [this](const QString& key) { choose(foldFullWidth(key).toUpper()); });
}

void Console::choose(const QString& key) {
    switch (const char letter = key.isEmpty() ? ' ' : key[0].toLatin1()) {
    case '0': return finish();
    case 'A': return askPosition('0');
    case 'B':
        return ask(app.pick(words::consoleVariable), {}, 30,
                   [this](const QString& name) { askVariable(name.trimmed()); });
    case 'C': return askCommand();
    case 'G': return askTemporaryFolder();
    case 'J': return testServerConnection();
    case 'I': return void(app.say(msg::softwareVersion, app.settings._xprogram));
    case 'K':
        return saveAndSay([](Settings& settings) { settings.marks.put(mark::oldReportAsksPages, '1'); },
                          msg::pageChoiceSet);
    default:
        if (letter >= '1' && letter <= '9')
            askPosition(letter);
    }
}

void Console::askPosition(char string) {
    ask(app.pick(words::consolePosition), {}, 3, [this, string](const QString& number) {
        const Mark place{string, foldFullWidth(number).toInt()};
        if (place.start < 1 || place.start > editablePositions)
            return askPosition(string);
        const char now = app.marks.at(place);
        const QString shown = big5::decode({&now, 1});
        const auto store = [this, place, shown](const QString& entry) {
            const Text character = entry == shown ? Text() : Text(foldFullWidth(entry));
            if (character.width() > 1)
                throw Error("每個位置只能放一個半形字元");
            app.changeSettings([&](Settings& settings) {
                if (entry != shown) // half a Chinese character cannot be typed back
                    settings.marks.put(place, character);
            });
            app.say(msg::parameterSet);
        };
        ask(app.pick(words::consoleReplace), shown, 1, store, inPassword(place));
    });
}

void Console::askVariable(const QString& name) {
    if (name.isEmpty())
        return finish();
    for (const char string : Marks::suffixes) {
        if (name.compare(Marks::nameOf(string), Qt::CaseInsensitive) == 0)
            return askMarkString(string);
    }
    const QString* setting = app.settings.findText(name);
    if (!setting)
        throw Error("無此文字變數(" + name.toStdString() + ")");
    const auto store = [this, name](const QString& entry) {
        saveAndSay([&](Settings& settings) { *settings.findText(name) = entry.trimmed(); }, msg::variableSet);
    };
    ask(name + app.pick(words::consoleReplace), setting->trimmed(), anyLength, store, Settings::isSecret(name));
}

void Console::askMarkString(char string) {
    const Marks masked = app.marks.masked();
    const QString shown = Text::fromBytes(masked.string(string)).str();
    ask(Marks::nameOf(string) + app.pick(words::consoleReplace), shown, anyLength, [=, this](const QString& entry) {
        const auto store = [&](Settings& settings) {
            if (entry == shown)
                return;
            Marks& marks = settings.marks;
            const Text password = marks.text(mark::smsPassword);
            marks.string(string) = Text(entry).bytes(); // leading blanks are positions too
            marks.normalise();
            if (marks.text(mark::smsPassword) == masked.text(mark::smsPassword))
                marks.put(mark::smsPassword, password);
        };
        saveAndSay(store, msg::variableSet);
    });
}

void Console::askCommand() {
    ask(app.pick(words::consoleCommand), {}, 250, [this](const QString& statement) {
        if (statement.trimmed().isEmpty())
            return;
        app.attempt([&] { scripts_.run(statement, app.pick(words::consoleCommandName)); });
        askCommand();
    });
}

void Console::askTemporaryFolder() {
    ask(app.pick(words::consoleTempFolder), app.settings._xtemppath.trimmed(), anyLength, [this](const QString& entry) {
        saveAndSay([&](Settings& settings) { setTemporaryFolder(settings, entry); }, msg::tempFolderSet);
    });
}

void Console::testServerConnection() {
    // Each value takes up to 40 characters in a box 15 wide.
    const auto field = [this](const QString& prompt, const QString& preset, Then then, bool secret = false) {
        ask(prompt, preset, 40, std::move(then), secret, 15);
    };
    field("Server:", {}, [=, this](const QString& server) {
        if (server.trimmed().isEmpty())
            return finish();
        field("Dbc:", "REVOZ", [=, this](const QString& database) {
            field("Uid:", {}, [=, this](const QString& user) {
                field(
                    "Pwd:", {},
                    [=, this](const QString& password) {
                        app.say(msg::connecting);
                        auto settings = connectionSettings(app, server, database);
                        int handle = -1;
                        if (settings) {
                            settings->user = user.trimmed();
                            settings->password = password.trimmed();
                            handle = app.connections.open(*settings);
                        }
                        app.dialogs.clearWait();
                        if (handle > 0) {
                            app._xconnectionid = handle;
                            app._xnowpwd = settings->password;
                        }
                        app.say(handle > 0 ? msg::connectionTested : msg::connectionRefused);
                    },
                    true);
            });
        });
    });
}

void Console::saveAndSay(const std::function<void(Settings&)>& change, const Message& message) {
    app.changeSettings(change);
    app.say(message);
}

} // namespace revoz
