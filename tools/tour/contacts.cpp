// The message and to-do windows need a few records of the days around today, in several urgencies.
#include "tour.h"

#include "contacts/contracts.h"
#include "platform/tables/result_set.h"

namespace revoz {
namespace {

// Customer code, name and message. The name is stored as written here, while address, telephone
// and the like come from the customer's record. The list of impmark values in addRecords has one
// entry for each of these six rows, so a row added here needs one there.
const char* const callers[][3] = {
    {"C001", "青禾食品股份有限公司", "請回電確認三月份票據到期日,並告知託收銀行。"},
    {"C002", "沐川電子有限公司", "詢問上月退票的補票方式,希望本週內處理。"},
    {"C003", "岳朗機械股份有限公司", "會計林小姐來電,請寄送二月份對帳單。"},
    {"C005", "禾順五金股份有限公司", "新開票據的抬頭需更改,請業務聯絡。"},
    {"C006", "映竹文具有限公司", "詢問貼現額度,請財務主管回覆。"},
    {"C008", "望潮水產有限公司", "票據已寄出,請查收並回覆。"},
};
// Subject and text of each to-do; the five impmark values for wkmsg in addRecords go with these
// rows by position.
const char* const tasks[][2] = {
    {"整理三月份應收票據到期明細", "依客戶整理到期票據,交業務確認。"},
    {"更新銀行存提款對帳", "核對青山銀行與白河銀行的本月存提款。"},
    {"聯絡退票客戶補票", "沐川電子退票一張,需於週五前補票。"},
    {"準備資金預估表", "彙整下月預估收支,提報主管。"},
    {"檢查系統備份", "確認每日備份是否正常完成。"},
};

// Fills the message table, the to-do table and the row of last numbers together. Several stops
// call it on an office that may have been filled before, so it returns at once when there are
// messages; a second filling would repeat the numbers A00001 onward.
void addRecords(Office& office) {
    if (!office.all(svevent).empty())
        return;
    const Date today = Office::today;
    std::vector<Row> messages;
    int serial = 0;
    for (const auto& [code, name, text] : callers) {
        const int i = serial++;
        // A code that is not in the customer table gives a blank row, so the message is still
        // made, with address, telephone and the other customer fields empty.
        const Row customer = office.app.data.find(ctm.ctmno, code).value_or(ctm.blankRow());
        // The first four messages are dated today, the fifth two days back and the sixth three.
        // Times run from 09:00 to 14:25, five minutes and an hour further each time. The fourth,
        // A00004, is the one that is closed: it alone has clsmark 1, today as clsdate and a text
        // in wksos.
        messages.push_back(svevent.blankRow()
                               .set(svevent.address, customer[ctm.addressc])
                               .set(svevent.attention, customer[ctm.attention])
                               .set(svevent.email, customer[ctm.email])
                               .set(svevent.fax, customer[ctm.fax1])
                               .set(svevent.wksos, i == 3 ? "已請業務於下午回電處理。" : "")
                               .set(svevent.tradeno, QString::asprintf("A%05d", i + 1))
                               .set(svevent.tradedate, today - (i < 4 ? 0 : i - 2))
                               .set(svevent.tradetime, QString::asprintf("%02d:%02d:00", 9 + i, 5 * i))
                               .set(svevent.ctmno, code)
                               .set(svevent.ctmname, name)
                               .set(svevent.tel, customer[ctm.tel1])
                               .set(svevent.tsalesno, "S01")
                               .set(svevent.salesno, i % 2 ? "S02" : "S03")
                               .set(svevent.askmemo, text)
                               .set(svevent.impmark, std::array{0, 9, 4, 0, 6, 7}[i])
                               .set(svevent.clsmark, i == 3 ? 1 : 0)
                               .set(svevent.clsdate, i == 3 ? today : Date())
                               .set(svevent.svokdate, today + 2));
    }
    office.add(svevent, messages);
    // These are the last numbers handed out here, six messages and five to-dos, and must change
    // with the length of the two lists above.
    office.add(crseqno, {crseqno.blankRow().set(crseqno.sveventno, "A00006").set(crseqno.wkmsgno, "W00005")});
    std::vector<Row> items;
    // Counting starts again at 0, so the to-dos are numbered from W00001 and pick their own values
    // by position.
    serial = 0;
    for (const auto& [subject, text] : tasks) {
        const int i = serial++;
        // The first three are dated today, the others three and four days back, with times from
        // 08:30 to 12:30. Each pshipdate is a day later than the last, from today to today + 4.
        // W00002 is the finished one, with okmark 1 and today as okdate.
        items.push_back(wkmsg.blankRow()
                            .set(wkmsg.tradeno, QString::asprintf("W%05d", i + 1))
                            .set(wkmsg.tradedate, today - (i < 3 ? 0 : i))
                            .set(wkmsg.tradetime, QString::asprintf("%02d:30:00", 8 + i))
                            .set(wkmsg.wksub, subject)
                            .set(wkmsg.wkmemo, text)
                            .set(wkmsg.kindno, i % 2 ? "對帳" : "票據")
                            .set(wkmsg.msgtype, i == 0 ? "處理中" : "待處理")
                            .set(wkmsg.tsalesno, "S01")
                            .set(wkmsg.salesno, i % 2 ? "S02" : "S03")
                            .set(wkmsg.impmark, std::array{8, 0, 9, 5, 0}[i])
                            .set(wkmsg.pshipdate, today + i)
                            .set(wkmsg.okmark, i == 1 ? 1 : 0)
                            .set(wkmsg.okdate, i == 1 ? today : Date()));
    }
    office.add(wkmsg, items);
}

// Hands the window no arguments; the records are put into the tables before it is given the empty
// set.
Stop withRecords() {
    return {.arguments = [](Office& office) {
        addRecords(office);
        return Arguments();
    }};
}

/// Every record of a table, for a result or history window, or for the edit of a day list's row.
template <class Given>
Stop over(const Table& table) {
    // The table is held by reference and read when the stop is reached, so it must outlive the
    // stop. addRecords comes first, or the copy taken below could be empty.
    return {.arguments = [&table](Office& office) {
        addRecords(office);
        auto all = std::make_shared<ResultSet>(table.shape());
        for (const Row& row : office.all(table))
            all->add(row);
        return Arguments{.given = Given{all}};
    }};
}

// Keeps the pointer, not a copy of the text, so the number has to be a string literal or live as
// long. It should be one that addRecords creates.
Stop startingAt(const char* number) {
    return {.arguments = [number](Office& office) {
        addRecords(office);
        return Arguments{.given = KeyToShow{number}};
    }};
}

/// A customer's dial list, as the customer form hands it over.
Stop dialList() {
    // Needs no records, as the list is made up on the spot. Each row sets tel and leaves rem at
    // its blank value.
    return {.arguments = [](Office&) {
        const TextField tel("tel", 30), rem("rem", 30);
        auto numbers = std::make_shared<ResultSet>(Shape{tel, rem});
        for (const char* number : {"02-2345-6789", "02-2345-6790", "0912-345-678", "03-555-1234"})
            numbers->add().set(tel, number);
        return Arguments{.given = NumbersToDial{numbers}};
    }};
}

// The underscore keeps the name svevent free for the table, which the stops further down still
// pass to over; wkmsg_ is named so for the same reason.
const AddStop svevent_("svevent", withRecords());
const AddStop callout("callout", dialList());
// The keys are clicked in order, 0 2 2 3 4 5, the beginning of a telephone number.
const AddStop phonecall("phonecall", {.prepare = [](Office&, Form& pad) {
                            for (const char* key : {"key0", "key2", "key2", "key3", "key4", "key5"})
                                click(pad, key);
                        }});
const AddStop addmsg("addmsg", {.arguments = [](Office&) {
                         return Arguments{.given = MessageAbout{"客戶", "C001", "青禾食品股份有限公司"}};
                     }});
const AddStop tunknow("tunknow", {.arguments = [](Office&) { return Arguments{.given = IncomingCall{"0912345678"}}; }});
const AddStop addmsg2("addmsg2", {.arguments = [](Office&) { return Arguments{.given = SmsTo{"0912-345-678"}}; }});
const AddStop
    addmail("addmail", {.arguments = [](Office&) {
                return Arguments{.given = MailTo{"客戶", "C001", "青禾食品股份有限公司", "account@qinghe.example"}};
            }});
const AddStop wkmsg_("wkmsg", withRecords());
const AddStop registry("registry", withRecords());
const AddStop wkregistry("wkregistry", withRecords());
const AddStop pdaymsg("pdaymsg", withRecords());
const AddStop pdwkmsg("pdwkmsg", withRecords());
const AddStop seeksvevent("seeksvevent", withRecords());
const AddStop seekwkmsg("seekwkmsg", withRecords());
const AddStop looksvev("looksvev", over<Listing>(svevent));
const AddStop looksvev1("looksvev1", over<Listing>(svevent));
const AddStop lookwkmsg("lookwkmsg", over<Listing>(wkmsg));
const AddStop newsvevent("newsvevent", over<RowToEdit>(svevent));
const AddStop newwkmsg("newwkmsg", over<RowToEdit>(wkmsg));
// The numbers come from addRecords: A00003 is the message of customer C003, and W00002 is the
// finished to-do.
const AddStop looksvevbrs("looksvevbrs", startingAt("A00003"));
const AddStop lookwkmsgbrs("lookwkmsgbrs", startingAt("W00002"));
const AddStop psvevent("psvevent", startingAt("A00002"));

} // namespace
} // namespace revoz
