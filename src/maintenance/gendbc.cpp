/*
 * Runs the maintenance panel: a press of a button first lets the host name its tables, then reads
 * the entry as a command, a script or the argument of a pass. A pass starts only when nobody is in
 * the data, moves the bar after each table and ends in `endPass`, which closes the form. Until
 * then `failed_` stays set, so leaving after a refusal or an exception answers "FAILED".
 */
#include "maintenance/gendbc.h"

#include "core/script_library.h"
#include "framework/look.h"
#include "maintenance/messages.h"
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
    // Needs both widgets to exist. The total is 1 because `showProgress` divides by it.
    showProgress(0, 1);

    setContent(Stack{
        warningCard(*this, app.pick(words::note),
                    {app.pick(words::exclusiveUse), app.pick(words::noUserIn), app.pick(words::elseDataLost)}),
        Section{"", Line{text(entryField, app.pick(words::tempFolder)).width(50)}, Line{Beside{bar_, percentage_}}}});
    set(entryField, "BAK\\");

    std::vector<Item> buttons{
        space(), button(app.pick(words::maintain), [this] { pressMaintain(); }).named("maintain").primary(),
        button(app.pick(words::updateStructure), [this] { pressRestructure(); }).named("restructure")};
    buttons.insert(buttons.end(), hostButtons.begin(), hostButtons.end());
    // `failed_` is read when the button is pressed, not when the panel is built.
    const auto leave = [this] { finish(failed_ ? std::optional<Text>("FAILED") : std::nullopt); };
    buttons.push_back(button(app.pick(words::leaveMaintenance), leave).named("quit").skipsLeaveTest());
    setFooter(Beside(buttons));
}

void Gendbc::pressMaintain() {
    pTablelist();
    // "@X" runs X as a script and "@QUIT" only says goodbye; neither goes through `beginPass`, so
    // the check for other users is not made.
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
        tell(msg::maintenanceEnded);
        return;
    }
    runScript(command);
    tell(msg::commandDone, command);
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
    tell(msg::othersInSystem);
    return false;
}

// Keeps the order of `cTable`, on which `maintain` relies to get from a table back to its name.
Tables Gendbc::hostTables() const {
    Tables tables;
    for (const QString& name : cTable) {
        const std::string qualified = (cDbcname + "!" + name).toStdString();
        // `emplace_back` returns the new element, so a null pointer from the search is caught
        // here.
        if (!tables.emplace_back(app.data.findTable(qualified)))
            throw FileMissing(qualified);
    }
    return tables;
}

void Gendbc::maintain(const QString& entry) {
    const Tables tables = hostTables();
    // The position in `tables` is also the position in `cTable`.
    const auto nameOf = [&](const Table& table) { return cTable[std::ranges::find(tables, &table) - tables.begin()]; };
    const auto afterTable = [&](const Table& table) {
        if (entry == "DEMO")
            tell(msg::sampleGenerated);
        // With the entry "#ITEM@X", script X runs once table ITEM is done; other tables do not
        // match the prefix.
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
    // The capture takes the host's callback before the assignment replaces it; calling
    // `packing.afterTable` inside would call this lambda again.
    packing.afterTable = [&, hostsOwn = packing.afterTable](const Table& table) {
        hostsOwn(table);
        showProgress(++done, int(packing.tables.size()));
    };
    packTables(app.data, packing);
    endPass(msg::indexed);
}

void Gendbc::update(StructureUpdate update) {
    const Progress wait(app.dialogs);
    int done = 0;
    update.backingUp = [&] { wait.show(worded(words::backingUp)); };
    update.reloading = [&] { wait.show(worded(words::reloading)); };
    update.afterTable = [&](const Table&) { showProgress(++done, int(update.tables.size())); };
    updateStructure(app, update);
    endPass(msg::structureUpdated);
}

// `total` must not be 0. The division drops the fraction: 2 of 3 tables show 66%.
void Gendbc::showProgress(int done, int total) {
    bar_->setRange(0, total);
    bar_->setValue(done);
    percentage_->setText(QString("%1%").arg(100 * done / total, 4));
    keepPainting();
}

// Finishes without an answer, so a completed pass never reports "FAILED". An exception in a pass
// skips this and leaves the form open.
void Gendbc::endPass(const Message& message) {
    bar_->setValue(bar_->maximum());
    percentage_->setText("100%");
    tell(message);
    finish();
}

} // namespace revoz
