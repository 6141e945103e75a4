#include "maintenance/gendbc.h"

#include "core/script_library.h"
#include "framework/look.h"
#include "maintenance/warning_card.h"
#include "platform/os/waiting.h"

#include <QLabel>
#include <QProgressBar>

namespace revoz {

Gendbc::Gendbc(const Opening& opening, const QString& caption) : Form(opening, caption, UsesData::No) {
    setModal(true);
}

void Gendbc::arrange(const std::vector<Item>& hostButtons) {
    bar_ = new QProgressBar;
    bar_->setTextVisible(false);
    percentage_ = new QLabel;
    percentage_->setObjectName("percentage");
    percentage_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    percentage_->setFixedSize(look::widthFor(5), look::boxHeight);
    showProgress(0, 1);

    setContent(
        Stack{warningCard(*this, app.pick("注   意", "NOTE"),
                          {app.pick("執行本功能,系統必需於專用狀況下,", "run the function,need for Exclusive"),
                           app.pick("請確認無使用者,進入本系統,否則會", "please check no user enter the system"),
                           app.pick("造成資料遺失,產生系統程式錯誤.", "Cause loss of data,result system errors")}),
              Section{"", Line{text(entryField, app.pick("暫存目錄", "Temp path")).width(50)},
                      Line{Beside{bar_, percentage_}}}});
    set(entryField, "BAK\\");

    std::vector<Item> buttons{
        space(), button(app.pick("執行維護", "Maintain"), [this] { pressMaintain(); }).named("maintain").primary(),
        button(app.pick("結構更新", "Data update"), [this] { pressRestructure(); }).named("restructure")};
    buttons.insert(buttons.end(), hostButtons.begin(), hostButtons.end());
    const auto leave = [this] { finish(failed_ ? std::optional<Text>("FAILED") : std::nullopt); };
    buttons.push_back(button(app.pick("離     開", "Quit"), leave).named("quit").skipsLeaveTest());
    setFooter(Beside(buttons));
}

void Gendbc::pressMaintain() {
    pTablelist();
    if (entry().startsWith('@'))
        takeCommand(entry().mid(1));
    else if (beginPass())
        maintain(entry());
}

void Gendbc::pressRestructure() {
    pTablelist();
    if (beginPass())
        restructure(entry());
}

void Gendbc::takeCommand(const QString& command) {
    if (command.compare("QUIT", Qt::CaseInsensitive) == 0) {
        app.msgbox(worded("S結束資料維護", "SComplete the data maintenance"));
        return;
    }
    runScript(command);
    app.msgbox(worded("S完成%1指令,請繼續<@QUIT結束>", "SComplete %1 command,please continue<@QUIT>").arg(command));
    focus(entryField);
}

void Gendbc::runScript(const QString& command) {
    ScriptHost host;
    offerLibrary(host, app);
    host.run(command, name());
}

bool Gendbc::beginPass() {
    failed_ = true; // until the pass has come to its end, which closes the form
    showProgress(0, 1);
    if (!pcheckdbf())
        return true;
    app.msgbox(worded("W本系統目前有使用使用中,請使用者離線後,再執行",
                      "WThis system users, the user is offline, and then perform"));
    return false;
}

Tables Gendbc::hostTables() const {
    Tables tables;
    for (const QString& name : cTable) {
        const std::string qualified = (cDbcname + "!" + name).toStdString();
        if (!tables.emplace_back(app.data.findTable(qualified)))
            throw FileMissing(qualified);
    }
    return tables;
}

void Gendbc::maintain(const QString& entry) {
    const Tables tables = hostTables();
    const auto nameOf = [&](const Table& table) { return cTable[std::ranges::find(tables, &table) - tables.begin()]; };
    const auto afterTable = [&](const Table& table) {
        if (entry == "DEMO")
            app.msgbox(worded("Y範例資料產生", "YSample data generation"));
        if (const QString prefix = "#" + nameOf(table) + "@"; entry.startsWith(prefix))
            runScript(entry.mid(prefix.size()));
    };
    pack({tables, [&](const Table& table) { return entry == "ZAP" && nameOf(table) != "HELPQZ"; }, afterTable});
}

void Gendbc::restructure(const QString& entry) {
    update({.source = entry, .backUp = true, .tables = hostTables()});
}

void Gendbc::pack(Packing packing) {
    int done = 0;
    packing.afterTable = [&, hostsOwn = packing.afterTable](const Table& table) {
        hostsOwn(table);
        showProgress(++done, int(packing.tables.size()));
    };
    packTables(app.data, packing);
    endPass(worded("S資料索引完成", "SCompletion of the data index"));
}

void Gendbc::update(StructureUpdate update) {
    const Progress wait(app.dialogs);
    int done = 0;
    update.backingUp = [&] { wait.show(worded("資料整理中,請稍後!", "Data compilation, please wait!")); };
    update.reloading = [&] { wait.show(worded("資料回覆中請稍後!", "Please wait data reply!")); };
    update.afterTable = [&](const Table&) { showProgress(++done, int(update.tables.size())); };
    updateStructure(app, update);
    endPass(worded("S資料結構更新完成", "SData structure update is complete"));
}

void Gendbc::showProgress(int done, int total) {
    bar_->setRange(0, total);
    bar_->setValue(done);
    percentage_->setText(QString("%1%").arg(100 * done / total, 4));
    keepPainting();
}

void Gendbc::endPass(const QString& message) {
    bar_->setValue(bar_->maximum());
    percentage_->setText("100%");
    app.msgbox(message);
    finish();
}

} // namespace revoz
