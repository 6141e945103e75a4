// The windows for a call from a number that no customer or supplier has, and for messages about a party.
#include "contacts/contracts.h"
#include "schema/cr.h"
#include "support/office.h"
#include "support/testing.h"

namespace revoz {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Works the caller's window and the message window through their own controls, then checks what
// the user was told and which rows were stored. The UnlistedCaller fixture puts in one salesperson
// and one customer, and its call() opens the window for the number 0912, lets the test act and
// reports whether the window closed of its own accord. Windows that a click opens in turn are
// answered by handlers, which are registered with whenOpens before that click. The LeaveMessage
// test opens its window with an Office of its own.
const TextField codeBox("ctmno", 10), nameBox("ctmname", 50), addressBox("addressc", 60), phoneBox("tel1", 20),
    staffCode("salesno", 10), messageText("askmemo", 2000);

class UnlistedCaller : public ::testing::Test {
protected:
    UnlistedCaller() {
        office.add(sales, {sales.blankRow().set(sales.salesno, "S1").set(sales.salesname, "林小姐")});
        // The group list has blanks round it and no comma after 222; the group test depends on
        // both.
        office.add(ctm,
                   {ctm.blankRow().set(ctm.ctmno, "C001").set(ctm.ctmname, "甲公司").set(ctm.tellist, " 111,222 ")});
        // A fixed time with a one-digit hour and minute, so that the stored "09:05" also proves
        // the padding.
        office.app.clock = [] { return QDateTime(QDate(2025, 3, 15), QTime(9, 5)); };
    }

    /// With the window up for a call from 0912: `work` there. Answers whether it closed by itself.
    bool call(const std::function<void(Form&)>& work) {
        bool closed = false;
        office.with("tunknow", {.given = IncomingCall{"0912"}}, [&](Form& window) {
            // The mark is 1 while the window is up and must be 0 again after it, however the
            // window ended.
            EXPECT_EQ(office.app._xtelstatus, 1);
            work(window);
            // Must be read here, while the callback still has the window.
            closed = !window.isOpen();
        });
        EXPECT_EQ(office.app._xtelstatus, 0);
        return closed;
    }

    Office office;
};

TEST_F(UnlistedCaller, AMessageAfterAFruitlessSearchKeepsTheCodeAndTheCallersNumber) {
    EXPECT_TRUE(call([](Form& window) {
        fill(window, codeBox, "X9");
        fill(window, addressBox, "台北市");
        click(window, "findctmbtn");
        fill(window, nameBox, "新來電者");
        // The tab leaves the staff box as a user would, before the message text is set directly.
        fill(window, staffCode, "S1\t");
        window.set(messageText, "請回電");
        click(window, "messagebtn");
    }));
    EXPECT_THAT(office.said(), ElementsAre("查無資料", "留言完成!"));
    const std::vector<Row> messages = office.all(svevent);
    // This stops the test when it fails, because messages[0] would be read from an empty vector.
    ASSERT_EQ(messages.size(), 1U);
    const Row& message = messages[0];
    EXPECT_EQ(message[svevent.ctmno], "X9");
    // Nobody typed this number: it comes from the IncomingCall that call() passes in.
    EXPECT_EQ(message[svevent.tel], "0912");
    EXPECT_EQ(message[svevent.address], "台北市");
    EXPECT_EQ(message[svevent.ctmname], "新來電者");
    EXPECT_EQ(message[svevent.tradetime], "09:05");
    EXPECT_EQ(message[svevent.salesno], "S1");
    // Only the presence of a number is checked, not its form.
    EXPECT_FALSE(message[svevent.tradeno].empty());
}

TEST_F(UnlistedCaller, TheNumberJoinsAGroupWhoseLastEntryLacksItsComma) {
    // Shows that the editor did open; without it the check inside the handler could be skipped
    // unnoticed.
    bool edited = false;
    office.whenOpens("ctm", [&](Form& editor) {
        edited = true;
        EXPECT_EQ(editor.get(ctm.ctmno), "C001");
        editor.finish();
    });
    EXPECT_TRUE(call([this](Form& window) {
        fill(window, codeBox, "C001");
        office.whenOpens("lookctm", [](Form& result) { result.finish(); }); // cancelled: the boxes stay
        // The search has to come before groupbtn, even though it is cancelled: with C001 merely
        // typed, the group is refused, as the next test shows.
        click(window, "findctmbtn");
        click(window, "groupbtn");
    }));
    EXPECT_TRUE(edited);
    // " 111,222 " loses its outer blanks, gains the comma it lacked and then takes "0912,", so
    // that the list now ends in a comma.
    EXPECT_THAT(office.all(ctm.tellist), ElementsAre("111,222,0912,"));
}

TEST_F(UnlistedCaller, RefusesABlankCodeAKnownOneAndAGroupWithoutAParty) {
    // Each of the first four buttons clicked gives one refusal, in the order expected below. The
    // window must survive them all, since the same one is used until exitbtn.
    call([](Form& window) {
        click(window, "newctmbtn");
        click(window, "newsupbtn");
        // C001 is the fixture's customer, so a new one is refused; the code then stays in the box
        // for groupbtn, which has had no search to go by.
        fill(window, codeBox, "C001");
        click(window, "newctmbtn");
        click(window, "groupbtn");
        click(window, "exitbtn");
    });
    EXPECT_THAT(office.said(),
                ElementsAre("客戶代號無法為空白,故不可存檔", "廠商代號無法為空白,故不可存檔",
                            "此客戶已存在,請改點加入電話群組", "未輸入客戶或廠商資料,故無法加入電話群組"));
    EXPECT_EQ(office.all(ctm).size(), 1U);
}

TEST_F(UnlistedCaller, ANewSupplierTakesTheCallersNumber) {
    office.whenOpens("sup", [](Form& editor) { editor.finish(); });
    EXPECT_TRUE(call([](Form& window) {
        fill(window, codeBox, "S9");
        fill(window, phoneBox, "02-1111");
        click(window, "newsupbtn");
    }));
    EXPECT_THAT(office.said(), ElementsAre("新增完成"));
    // The caller's 0912 wins over the 02-1111 typed in the phone box.
    EXPECT_THAT(office.all(sup.tel1), ElementsAre("0912"));
}

TEST_F(UnlistedCaller, AMessageForASupplierFoundKeepsTheAddressTypedAndACustomersTheOneOnFile) {
    office.add(sup, {sup.blankRow()
                         .set(sup.supno, "V1")
                         .set(sup.supname, "丙廠商")
                         .set(sup.tel1, "02-1234")
                         .set(sup.addressc, "新北市")});
    office.add(ctm, {ctm.blankRow().set(ctm.ctmno, "C002").set(ctm.ctmname, "乙公司").set(ctm.addressc, "台中市")});
    for (const auto& [code, search, list] :
         {std::tuple{"V1", "findsupbtn", "looksup"}, {"C002", "findctmbtn", "lookctm"}}) {
        // Enter takes the row found, where finish() without a value would cancel the search.
        office.whenOpens(list, [](Form& found) { type(found, "\n"); });
        EXPECT_TRUE(call([&](Form& window) {
            fill(window, codeBox, code);
            click(window, search);
            // Typed after the search, so it replaces whatever address the party found brought with
            // it.
            fill(window, addressBox, "板橋區府中路");
            fill(window, staffCode, "S1\t");
            window.set(messageText, "請回電");
            click(window, "messagebtn");
        }));
    }
    EXPECT_THAT(office.said(), ElementsAre("留言完成!", "留言完成!"));
    const std::vector<Row> messages = office.all(svevent);
    ASSERT_EQ(messages.size(), 2U);
    EXPECT_EQ(messages[0][svevent.supno], "V1");
    EXPECT_EQ(messages[0][svevent.address], "板橋區府中路");
    // Once a supplier is found, its own number is stored and not the caller's 0912.
    EXPECT_EQ(messages[0][svevent.tel], "02-1234");
    EXPECT_EQ(messages[1][svevent.ctmno], "C002");
    // The customer's message went through the same typing, yet the address on file, 台中市, is the
    // one stored.
    EXPECT_EQ(messages[1][svevent.address], "台中市");
}

TEST(LeaveMessage, RecordsMessagesOneAfterAnotherWithTheSuppliersOwnData) {
    Office office;
    office.add(sales, {sales.blankRow().set(sales.salesno, "S1")});
    office.add(sup, {sup.blankRow()
                         .set(sup.supno, "C001")
                         .set(sup.supname, "丙廠商")
                         .set(sup.tel1, "02-1234")
                         .set(sup.addressc, "新北市")
                         .set(sup.mobtel, "0988")});
    // A customer's message under the code that the supplier also has, so a history looked up by
    // code alone would find it.
    office.add(svevent, {svevent.blankRow().set(svevent.tradeno, "A1").set(svevent.ctmno, "C001")});
    // A list, so that the check below proves both the number and that the window opened exactly
    // once.
    QStringList smsNumbers;
    office.whenOpens("addmsg2", [&](Form& sms) {
        smsNumbers << sms.get(TextField("mobtel", 20)).str();
        sms.finish();
    });
    office.with("addmsg", {.given = MessageAbout{"廠商", "C001", "丙廠商"}}, [&](Form& window) {
        click(window, "historybtn"); // the customer's message with the same code is not the supplier's
        for (const char* text : {"請回電", "第二則"}) {
            fill(window, staffCode, "S1\t");
            window.set(messageText, text);
            click(window, "messagebtn");
        }
        // Saving empties the name but keeps the code, which is why the second message still
        // belongs to C001.
        EXPECT_EQ(window.get(nameBox), "");
        EXPECT_EQ(window.get(codeBox), "C001");
        click(window, "smsbtn");
    });
    EXPECT_THAT(office.said(), ElementsAre("無此廠商留言記錄", "留言完成!", "留言完成!"));
    EXPECT_THAT(smsNumbers, ElementsAre("0988"));
    std::vector<Row> messages = office.all(svevent);
    // The message put in at the start is index 0, and the two written here follow it.
    ASSERT_EQ(messages.size(), 3U);
    EXPECT_EQ(messages[1][svevent.supno], "C001");
    EXPECT_EQ(messages[1][svevent.ctmno], "");
    EXPECT_EQ(messages[1][svevent.ctmname], "丙廠商");
    EXPECT_EQ(messages[1][svevent.tel], "02-1234");
    EXPECT_EQ(messages[1][svevent.address], "新北市");
    EXPECT_EQ(messages[2][svevent.ctmname], ""); // a second message has the name only when it is typed again
    EXPECT_NE(messages[1][svevent.tradeno], messages[2][svevent.tradeno]);
}

} // namespace
} // namespace revoz
