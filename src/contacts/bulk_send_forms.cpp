// `smsgctm`, `smsgsup`, `mailctm` and `mailsup`: one SMS text, or one e-mail, to many customers or suppliers. The
// user loads parties into a send list, ticks the rows to send to, and sends.
#include "contacts/forms.h"
#include "contacts/rules/messages.h"
#include "contacts/rules/send_list.h"
#include "contacts/rules/wizard_settings.h"
#include "framework/controls/grid.h"
#include "framework/focus_gate.h"
#include "framework/form.h"
#include "framework/layout.h"
#include "platform/tables/result_set.h"

#include <QDir>

namespace revoz {
namespace {

// What sets the customer and the supplier form of one medium apart. `kind` is a reference, and the
// forms in turn refer to their twin, so a twin must outlive every form opened with it.
struct Twin {
    QString caption;
    const PartnerKind& kind;
    QString rangeLabel;
    bool bySalesStaff;
    QString tickHeader;
};

// `bySalesStaff` is true for customers only: their forms alone show the box for the sales staff.
const Twin customersBySms{"客戶整批簡訊發送", customers, "客戶代號 從", true, "發送"};
const Twin suppliersBySms{"廠商整批簡訊發送", suppliers, "廠商代號 從", false, "通知"};
const Twin customersByMail{"客戶整批郵件發送", customers, "客戶代號 從", true, "通知"};
const Twin suppliersByMail{"廠商整批郵件發送", suppliers, "廠商代號 從", false, "通知"};

const TextField salesBox("salesno", 10), postalBox("areano", 10), addressBox("address", 60), messageBox("smbody", 400),
    subjectBox("subject", 150), bodyBox("body", 8000);

// Holds the send list with its filters and buttons. A derived class names the field that a row
// needs for sending, calls arrange() once in its constructor with its message boxes and send
// button, and on sending calls prune() before sendEach().
class BulkSendForm : public Form {
protected:
    // `needed` is given as a customer field, such as `ctm.email`, and `kind.own` turns it into the
    // field of the twin's own table. The derived classes therefore need not know which kind of
    // partner they serve. The list has the fields of the partner's table and the send mark.
    BulkSendForm(const Opening& opening, const Twin& twin, const TextField& needed, const QString& neededHeader)
        : Form(opening, twin.caption), twin_(twin),
          needed_(twin.kind.own(needed)), range_{TextField("b" + twin.kind.code.name(), 10),
                                                 TextField("e" + twin.kind.code.name(), 10)},
          list_(twin.kind.table().shape().with({sendmark})) {
        setModal(true);
        const PartnerKind& kind = twin.kind;
        KeyEditor& code = key(kind.code, kind.word + "代號").in(kind.code).lookup(kind.lookup);
        code.onChange([this] { refillCurrent(); });
        // The last column but one is the field needed for sending. It can be edited, and an e-mail
        // address gets 26 where a phone number gets 14.
        grid_ = &grid(list_, std::vector<GridColumn>{
                                 GridColumn(code).wide(10), GridColumn(kind.name, kind.word + "名稱").wide(24),
                                 GridColumn(kind.own(ctm.tel1), "電話").wide(14),
                                 GridColumn(kind.own(ctm.fax1), "傳真").wide(14),
                                 GridColumn(kind.own(ctm.addressc), "公司地址").wide(30),
                                 GridColumn(text(needed_, neededHeader)).wide(needed.name() == "email" ? 26 : 14),
                                 GridColumn(check(sendmark, twin.tickHeader)).wide(4)});
        grid_->blankRows().rowsInSight(9);
        set(range_, extent(kind.code));
    }

    /// The filters above the list, then what the twin sends, then its buttons.
    void arrange(const Item& message, Button& send) {
        std::vector<Line> filters{
            Line{codeRange(range_, twin_.rangeLabel, twin_.kind.code, twin_.kind.lookup)},
        };
        // The box is left out for suppliers, although load() asks for its value in either case.
        if (twin_.bySalesStaff)
            filters.push_back(
                Line{combo(salesBox, "業務代號", sales.salesno, sales.salesname).beside(note("(空白表全部)"))});
        filters.push_back(Line{text(postalBox, "郵遞區號").beside(note("(空白表全部)"))});
        filters.push_back(Line{text(addressBox, "地        址 從")});
        // The local button hides the member function of the same name, hence `this->` in the
        // lambda.
        Button& load = button("查詢資料", [this] { this->load(); }).named("loadbtn");
        Button& all = pictureButton("ticked", "全選/全不選", [this] { tickEvery(); }).named("allbtn");
        Button& drop = pictureButton("qzdelete", "刪除", [this] { dropCurrent(); }).named("deletebtn");
        // Kept in a member because load() moves the focus there when it finds nobody. Leaving the
        // form must work even while a box holds something that would not pass the leave test.
        end_ = &button("結束作業", [this] { finish(); }).named("exitbtn").skipsLeaveTest();
        cancelButton = end_;
        setContent(Stack{Beside{Section("", filters), Stack{load, space()}}, Beside{*grid_, Stack{all, drop, space()}},
                         message});
        setFooter(Beside{space(), send, *end_});
    }

    /// Takes out what is not to be sent; false, with the warning and the list as it was, when nothing would be left.
    bool prune() {
        // The grid is refreshed in both cases, and before the warning, so that the clerk sees the
        // list that the warning is about.
        const bool left = pruneSendList(list_, twin_.kind, needed_);
        refresh();
        if (!left)
            app.say(msg::nothingToSend);
        return left;
    }

    // `Perhaps` counts as gone out when the rows are unticked, and is kept apart from `Yes` only
    // for the closing message.
    enum class Sent { Yes, No, Perhaps };
    struct Attempt {
        Sent sent;
        bool endsRun = false; ///< the rows after it are not tried
    };
    // A row that failed without ending the run is in none of the counts. With 10 rows, 7 sent, 1
    // unanswered and 0 left, 2 have failed.
    struct Run {
        int sent = 0;    ///< confirmed
        int perhaps = 0; ///< gone out, with no answer
        int left = 0;    ///< not tried, after a stop or an error
        bool stopped = false;
    };

    /// Sends to each row in list order, under one wait window that the clerk may stop before the next row. A run
    /// that ends early unticks every row whose message went out, answered or not, so that the next press goes only
    /// to those not yet tried and no number gets a message twice unasked.
    Run sendEach(const std::function<QString(int, const Row&)>& waitText, const QString& stopping,
                 const std::function<Attempt(const Row&)>& send) {
        Run run;
        const int count = list_.size();
        std::vector<int> gone;
        bool early = false;
        for (int i = 0; i < count && !early; ++i) {
            // Not asked before the first row, so at least one message is tried. A stop pressed
            // during the last row has no effect, as the loop is over by then. With 5 rows and a
            // stop seen at `i` 2, two rows were tried and 3 are left.
            if (i > 0 && app.dialogs.stopAsked()) {
                run.stopped = early = true;
                run.left = count - i;
                break;
            }
            const Row row = list_.at(i);
            app.dialogs.showStoppable(waitText(i, row), i, count, stopping);
            const Attempt attempt = send(row);
            // The positions stay valid until the rows are unticked below, because the loop itself
            // neither removes nor reorders rows.
            if (attempt.sent != Sent::No)
                gone.push_back(i);
            run.sent += attempt.sent == Sent::Yes;
            run.perhaps += attempt.sent == Sent::Perhaps;
            early = attempt.endsRun;
            // A row that failed counts as left, one that may have gone out does not. When the row
            // at `i` 2 of 5 ends the run, 3 are left after `No` and 2 after `Perhaps`.
            if (early)
                run.left = count - i - (attempt.sent == Sent::No ? 0 : 1);
        }
        app.dialogs.clearWait();
        if (early) {
            for (const int i : gone) {
                // Editing works on the current row, so each one has to be moved to first. The list
                // goes back to its first row afterwards.
                list_.moveTo(i);
                list_.edit([](Row& row) { row.set(sendmark, 0); });
            }
            list_.first();
        }
        refresh();
        return run;
    }

    const Twin& twin_;
    const TextField needed_;
    RangeFields<Text> range_;
    ResultSet list_;

private:
    void load() {
        // Nothing is loaded while the box being edited is refused by its leave test.
        if (!gate().leave())
            return;
        const Range<Text> codes{get(range_.from), get(range_.to)};
        // Replaces the whole list, so ticks and rows added by hand are lost with a new search.
        list_.assign(sendList(app.data, twin_.kind, {codes, get(salesBox), get(postalBox), get(addressBox)}));
        refresh();
        if (list_.empty()) {
            app.say(msg::noDataInPeriod);
            focus(*end_);
        }
    }

    // Called when the code in a row of the grid changes. There is nothing to look up past the end
    // of the list or for a blank code.
    void refillCurrent() {
        if (list_.pastEnd() || list_.row()[twin_.kind.code].empty())
            return;
        // Works on a copy, which is put back only if refillSendRow() returns true. Otherwise the
        // row in the list stays as it was.
        Row row = list_.row();
        if (app.data.read([&](Reader& db) { return refillSendRow(db, twin_.kind, row); }))
            list_.edit([&](Row& current) { current = row; });
        refresh();
    }

    void tickEvery() {
        tickAll(list_);
        refresh();
    }

    void dropCurrent() {
        // Past the end there is no current row to remove.
        if (!list_.pastEnd())
            list_.remove();
        refresh();
    }

    Grid* grid_ = nullptr;
    Button* end_ = nullptr;
};

// A number that fails does not end the run: `endsRun` stays false, the clerk is told at once, and
// the next number is tried. Only the clerk's stop ends it early.
class BulkSmsForm : public BulkSendForm {
public:
    BulkSmsForm(const Opening& opening, const Twin* twin) : BulkSendForm(opening, *twin, ctm.mobtel, "行動電話") {
        arrange(Section{"", Line{memo(messageBox, "發送內容", 3).phrases()}},
                button("發送簡訊", [this] { send(); }).named("sendbtn").primary());
    }

private:
    // The list is pruned before the text is tested, so rows that were not ticked are already gone
    // when a missing or overlong text sends the clerk back to the form.
    void send() {
        if (!gate().leave() || !prune())
            return;
        // The trimmed text is both what is measured and what is sent. A text of blanks alone
        // counts as missing.
        const Text message = get(messageBox).trimmed();
        if (message.empty())
            return void(app.say(msg::smsTextMissing));
        if (!smsFits(message))
            return void(app.say(msg::smsTooLong));
        // Asked before the first row, so that the clerk is told once and not for each number.
        if (!gatewaySends(app.marks))
            return void(app.say(msg::smsGatewaySendsNothing, gatewayName(app.marks)));
        const QString folder = QDir::currentPath();
        // Taken after prune(), so the total shown counts the rows that remain to be sent.
        const int count = list_.size();
        const Run run = sendEach(
            [&](int i, const Row& row) {
                // `i` starts at 0, so the third of 12 rows shows 12 and 3, each padded to five
                // places.
                return app.pick(words::smsSendingRow).arg(count, 5).arg(i + 1, 5).arg(row[needed_].trimmed().str());
            },
            app.pick(words::smsStopping),
            [&](const Row& row) {
                const Text number = row[needed_];
                WebRequest request = smsSendRequest(app.settings, number, message);
                request.inputWhileWaiting = true; // the wait window's stop
                const WebReply reply = app.webGet(request);
                const QString shown = big5::decode(number.padded(needed_.width));
                if (reply.succeeded())
                    return Attempt{Sent::Yes};
                // Without an answer the message may have reached the phone, so the row becomes
                // `Perhaps`. A plain failure becomes `No`.
                app.say(reply.unanswered ? msg::smsToNumberUnconfirmed : msg::smsToNumberFailed, shown);
                return Attempt{reply.unanswered ? Sent::Perhaps : Sent::No};
            });
        // `left` is told only after a stop, since nothing else leaves SMS rows untried.
        if (run.stopped && run.perhaps > 0)
            app.say(msg::smsStoppedUnconfirmed, run.sent, run.perhaps, run.left);
        else if (run.stopped)
            app.say(msg::smsStopped, run.sent, run.left);
        else if (run.sent == 0)
            app.say(run.perhaps > 0 ? msg::smsUnconfirmed : msg::smsNoneSent);
        else
            app.say(msg::smsAllSent, folder);
    }
};

// Differs from the SMS form in that both kinds of error set `endsRun`.
class BulkMailForm : public BulkSendForm {
public:
    BulkMailForm(const Opening& opening, const Twin* twin) : BulkSendForm(opening, *twin, ctm.email, "E-MAIL") {
        arrange(Section{"", Line{text(subjectBox, "主旨").phrases()}, Line{memo(bodyBox, "發送內容", 3).phrases()}},
                button("E-Mail", [this] { send(); }).named("sendbtn").primary());
    }

private:
    /// A mail error stops the run: the rows after it are not mailed, and no completion is told. A mail program that
    /// took the message and never answered may have sent it.
    void send() {
        if (!gate().leave() || !prune())
            return;
        // Remembered because a mail program may change the current folder of the process. It is
        // set back after the run, however that ended.
        const QString folder = QDir::currentPath();
        const QString subject = get(subjectBox).trimmed().str();
        const QString body = withCrLf(get(bodyBox).str());
        const int count = list_.size();
        std::optional<Said> failure; // what ended the run, when the mail program failed
        const Run run =
            sendEach([&](int i, const Row&) { return app.pick(words::mailSendingRow).arg(count, 5).arg(i + 1, 5); },
                     app.pick(words::mailStopping),
                     [&](const Row& row) {
                         const QString address = row[needed_].trimmed().str();
                         try {
                             app.desktop.sendMail({address, subject, body, {}});
                             return Attempt{Sent::Yes};
                         } catch (const MailUnanswered&) {
                             // Told at once, while the wait window is still up. The failure below
                             // is kept until later.
                             app.say(msg::mailToAddressUnconfirmed, address);
                             return Attempt{Sent::Perhaps, true};
                         } catch (const Error& error) {
                             // Only stored here. It is said after sendEach() has cleared the wait
                             // window and the folder has been set back.
                             failure = msg::mailFailure(error);
                             return Attempt{Sent::No, true};
                         }
                     });
        QDir::setCurrent(folder);
        // An unanswered mail ends the run at once, so `perhaps` is 1 at most. If the fourth of 10
        // mails gets no answer, the message tells 3 sent, 1 unconfirmed and 6 left.
        if (failure)
            app.say(*failure);
        else if (run.perhaps > 0)
            app.say(msg::mailStoppedUnconfirmed, run.sent, run.perhaps, run.left);
        else if (run.stopped)
            app.say(msg::mailStopped, run.sent, run.left);
        else
            app.say(msg::mailAllSent, folder);
    }
};

} // namespace

// The twins are passed by address, so that each form refers to the constant itself.
void registerBulkSendForms(FormRegistry& forms) {
    forms.add<BulkSmsForm>({"smsgctm", bar("客戶整批簡訊發送", {7, 12}, MenuBar::Kind::Form, mark::sms)},
                           &customersBySms);
    forms.add<BulkSmsForm>({"smsgsup", bar("廠商整批簡訊發送", {7, 13}, MenuBar::Kind::Form, mark::sms)},
                           &suppliersBySms);
    forms.add<BulkMailForm>({"mailctm", bar("客戶整批郵件發送", {7, 8}, MenuBar::Kind::Form, mark::mail)},
                            &customersByMail);
    forms.add<BulkMailForm>({"mailsup", bar("廠商整批郵件發送", {7, 9}, MenuBar::Kind::Form, mark::mail)},
                            &suppliersByMail);
}

} // namespace revoz
