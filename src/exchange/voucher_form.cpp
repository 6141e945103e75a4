/*
 * Lists the cheques that a period and two codes choose, and has the ticked ones written as
 * vouchers into the general ledger. `lines_` carries the data: load fills it, the grid lets the
 * user change ticks and memos, and save hands copies of the ticked rows to exportVouchers.
 * `stage_` orders the work: loading needs Opened, saving needs Loaded, and clearing leads back to
 * Opened.
 */
#include "exchange/voucher_form.h"

#include "core/lookups.h"
#include "exchange/messages.h"
#include "exchange/rules/outside_tables.h"
#include "framework/rules/record_logic.h"
#include "schema/ga.h"

namespace revoz {
namespace {

// The boxes above the list.
const RangeFields<Date> period{DateField("fromdate"), DateField("todate")};
const TextField partner("bypartner", 10);
const TextField bank("byaccount", 10);
const TextField debit("debititem", 8);
const TextField debitName("debitname", 40);
const TextField credit("credititem", 8);
const TextField creditName("creditname", 40);
const DateField voucherDay("voucherday");
const FlagField byChequeDate("bychequedate");

} // namespace

// `kind` must not be null and must outlive the form, which keeps a reference to it. `lines_`
// starts with the same columns that voucherCheques gives its result.
VoucherForm::VoucherForm(const Opening& opening, const VoucherKind* kind)
    : Form(opening, kind->caption), kind_(*kind), lines_(kind->side->withNames({voucher::remnote, voucher::tranmk})) {
    // All four kinds share this name, and runAdjustScript builds its file name from it, so one
    // `prg\Scr_chkoutacc.prg` adapts them all.
    internalName = "chkoutacc";
    setModal(true);
    const Item panel = filters();
    setContent(Stack{panel, grid(lines_, columns()).rowsInSight(14)});
    setFooter(buttons());
}

Item VoucherForm::filters() {
    set(period, {app._xtoday, app._xtoday});
    set(byChequeDate, true);
    // Without both codes in the settings the boxes stay empty here; it is save that refuses to go
    // on.
    const auto codes = voucherItems(app.marks, kind_).value_or(std::pair<Text, Text>());
    const auto itemBoxes = [this](const TextField& codeBox, const TextField& nameBox, const QString& caption,
                                  const Text& code) -> Editor& {
        // A blank code is not looked up. The lambdas below hold copies of the name and the code,
        // because these locals end before the form does.
        const Text name = code.trimmed().empty() ? Text() : getfldname(app.data, code, items.itemno, items.itemname);
        Editor& nameShown = display(nameBox, "/", [name] { return name; }).width(items.itemname.width);
        return display(codeBox, caption, [code] { return code; }).beside(nameShown);
    };
    const PartnerKind& partners = kind_.partners();
    const auto blankForAll = [](Editor& box) -> Editor& { return box.beside(note("(空白表示全部)")); };
    return Section{
        "", Line{dateRange(period, kind_.rangeCaption + " 從"), itemBoxes(debit, debitName, "借方科目", codes.first)},
        Line{blankForAll(key(partner, partners.word + "代號").in(partners.code).lookup(partners.lookup)),
             itemBoxes(credit, creditName, "貸方科目", codes.second)},
        Line{blankForAll(key(bank, kind_.bankCaption).in(account.accno).lookup("seekaccount")),
             date(voucherDay, "傳票日期").beside(check(byChequeDate, kind_.byDateCaption))}};
}

std::vector<GridColumn> VoucherForm::columns() {
    const Register& side = *kind_.side;
    const PartnerKind& partners = side.partners;
    return {{side.checkno, "支票號碼"},
            {kind_.date(), kind_.dateColumn},
            {partners.code, partners.word + "代號"},
            GridColumn(partners.name, partners.word + "名稱").wide(24),
            GridColumn::amount(checkin.amount, "票面金額"),
            text(voucher::remnote, "摘要"),
            check(voucher::tranmk, "轉帳")};
}

// After an export only clearing and leaving work, and a loaded list has to be cleared before the
// next load.
Item VoucherForm::buttons() {
    Button& loading = button("代入資料", [this] { load(); }).named("loadbtn");
    Button& saving = pictureButton("qzsave", "存檔", [this] { save(); }).named("savebtn");
    Button& clearing = button("清除", [this] { clear(); }).named("clearbtn");
    Button& leaving = pictureButton("qzclose2", "離開", [this] { finish(); }).named("exitbtn");
    return Beside{space(), loading.enabledWhen([this] { return stage_ == Stage::Opened; }),
                  saving.primary().enabledWhen([this] { return stage_ == Stage::Loaded; }),
                  clearing.enabledWhen([this] { return stage_ != Stage::Opened; }).skipsLeaveTest(),
                  leaving.skipsLeaveTest()};
}

void VoucherForm::load() {
    {
        // Ends with the inner block, so the progress display is gone before the no-data message
        // comes up.
        const Progress progress(app.dialogs, "資料整理中,請稍後!");
        lines_.assign(
            voucherCheques(app.data, app.marks, kind_, {{get(period.from), get(period.to)}, get(partner), get(bank)}));
    }
    // An empty result counts as loaded too, so the next search needs a clear first.
    stage_ = Stage::Loaded;
    if (lines_.empty())
        app.say(msg::noData);
}

bool VoucherForm::datesGiven(const VoucherRun& run, const std::vector<Row>& ticked) {
    // The typed date is asked for even when nothing is ticked. An undated cheque would get a voucher of no period.
    const auto undated = [&](const Row& line) { return line[kind_.date()].empty(); };
    // A typed date stands for all vouchers and is then the one thing tested; otherwise a single
    // ticked cheque without a date is enough to refuse. With nothing ticked, none_of is true and
    // the run may go on.
    const bool given = run.date ? !run.date->empty() : std::ranges::none_of(ticked, undated);
    if (!given)
        app.say(msg::enterVoucherDate);
    return given;
}

void VoucherForm::save() {
    if (app.say(msg::confirmNobodyUsesLedger) != Answer::Yes)
        return;
    const auto codes = voucherItems(app.marks, kind_);
    if (!codes)
        return void(app.say(msg::setVoucherItems));
    const std::optional<Path> ledger = outsideFolder(app, mark::ledgerFolder);
    if (!ledger)
        return void(app.say(msg::setLedgerFolder));
    VoucherRun run{.debit = codes->first,
                   .credit = codes->second,
                   .date = get(byChequeDate) ? std::nullopt : std::optional(get(voucherDay)),
                   .today = app.clockDate()};
    std::vector<Row> ticked;
    std::ranges::copy_if(lines_.rows(), std::back_inserter(ticked),
                         [](const Row& line) { return line[voucher::tranmk] != 0; });
    if (!datesGiven(run, ticked))
        return;
    // The early returns above leave the stage at Loaded, so the user can correct the input and
    // save again. From here on only the handlers below turn saving back on, which keeps a finished
    // list from being written twice.
    stage_ = Stage::Exported;
    // Every voucher meets the same scheme, so a typed one refuses the whole run.
    if (!ticked.empty() && !voucherNumbering(app.marks, voucherDate(kind_, ticked.front(), run)))
        return void(app.say(msg::voucherNumbersNotTyped));

    Exported exported;
    try {
        const Progress progress(app.dialogs);
        // Holds a reference to `progress`, which ends with the try block, so `run` must not serve
        // another export after it.
        run.onEach = [&](const Row& cheque) {
            progress.show("資料轉出中,票號:" + cheque[kind_.side->checkno].str() + " 請稍候!!!!");
        };
        run.stillLocked = [this] { app.say(msg::fileLocked); };
        exported = exportVouchers(*ledger, app.marks, kind_, ticked, run);
    } catch (const PeriodFull&) {
        stage_ = Stage::Loaded;
        return void(app.say(msg::periodFull));
    } catch (const Error& error) {
        stage_ = Stage::Loaded; // nothing was written, so the same list can be saved again
        return void(app.say(app.failedSave(msg::saveFailedResave, error)));
    }
    app.say({MessageKind::Wait, kind_.doneText});
    app.say(msg::saved);
    if (exported.outsideIndex)
        app.say(msg::reindexLedger);
}

// The boxes keep their values, while ticks and changed memos are lost with the rows.
void VoucherForm::clear() {
    stage_ = Stage::Opened;
    lines_.clear();
}

} // namespace revoz
