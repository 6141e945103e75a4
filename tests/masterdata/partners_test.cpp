// Customers and suppliers, at the real forms.
#include "masterdata/contracts.h"
#include "masterdata/rules/partners.h"
#include "reports/report_form.h"
#include "support/office.h"
#include "support/testing.h"

namespace revoz {
namespace {

// The kind supplies the table and its code and name fields, so one helper builds both customers
// and suppliers.
Row partner(const PartnerKind& kind, const Text& code, const Text& name) {
    return kind.table().blankRow().set(kind.code, code).set(kind.name, name);
}

/// Types into a window, and presses its OK button.
auto answering(const QString& keys) {
    // The keys are captured by value, because the returned handler may run long after this call,
    // when a window opens.
    return [keys](Form& window) {
        type(window, keys);
        click(window, "Command1");
    };
}

TEST(Partners, ACustomerIsFoundAndChangedByKeyboardAndKeepsItsHiddenFields) {
    Office office;
    office.add(ctm, {partner(customers, "A", "甲"), partner(customers, "B", "乙商行").set(ctm.tellist, "110,")});
    office.with("ctm", [&](Form& form) {
        // Three Enters skip to the name box, where 商行 finds B. The edit that follows therefore
        // changes the second customer and not the first.
        office.whenOpens("ctmsfmt", [](Form& query) { type(query, "\n\n\n商行\n\n\n"); });
        alt(form, 'R');
        alt(form, 'E');
        // In Big5 the second byte of 許, 功 and 蓋 is that of a backslash, so the name comes through
        // whole only if no step treats it as an escape. The short name becomes A許功蓋, and tellist
        // keeps its value through the save.
        type(form, "A許功蓋商行\n");
        press(form, Qt::Key_F3);
    });
    EXPECT_THAT(office.all(ctm.shortname), ElementsAre("", "A許功蓋"));
    EXPECT_THAT(office.all(ctm.tellist), ElementsAre("", "110,"));
    EXPECT_EQ(office.app._xtelstatus, 0);
}

TEST(Partners, ANewSupplierNeedsACodeIsDatedAndCopiesOnlyItsShare) {
    Office office;
    office.add(
        sup, {partner(suppliers, "V1", "浩岩").set(sup.areano, "100").set(sup.curtype, "USD").set(sup.udcname1, "x")});
    office.with("sup", [&](Form& form) {
        alt(form, 'A');
        // Without a code both the copy and the save are refused, each with its own message, and
        // the form stays in the new record so that V2 can still be typed.
        alt(form, 'Q');
        press(form, Qt::Key_F3);
        EXPECT_THAT(office.said(), ElementsAre("廠商代號無法為空白", "廠商代號無法為空白,故不可存檔"));
        type(form, "V2");
        office.whenOpens("supcopy", answering("V1"));
        alt(form, 'Q');
        press(form, Qt::Key_F3);
    });
    EXPECT_THAT(office.all(sup.supno), ElementsAre("V1", "V2"));
    EXPECT_THAT(office.all(sup.curtype), ElementsAre("USD", "USD"));
    // The currency comes along with the copy, but the postal code and udcname1 stay blank in V2.
    EXPECT_THAT(office.all(sup.areano), ElementsAre("100", ""));
    EXPECT_THAT(office.all(sup.udcname1), ElementsAre("x", ""));
    EXPECT_EQ(office.all(sup.datadate).at(1), Office::today);
}

TEST(Partners, TheKeypadAppendsAndOnlyTheCompanyAddressFillsABlankPostalCode) {
    Office office;
    office.with("ctm", [&](Form& form) {
        // Composes an address in the keypad for the given field and returns the postal code the
        // form has afterwards.
        const auto compose = [&](const TextField& field, const QString& address) {
            form.focus(field);
            office.whenOpens("getaddr", answering(address));
            press(form, Qt::Key_F2);
            return form.get(ctm.areano);
        };
        alt(form, 'A');
        // The other address never sets the postal code, even when it begins with digits.
        EXPECT_EQ(compose(ctm.addressr, "10091市"), "");
        EXPECT_EQ(compose(ctm.addressc, "12號"), "");
        EXPECT_EQ(compose(ctm.addressc, "000"), "");
        // The code is taken from the text just composed, not from the whole box, which by now
        // begins with 12號. The first three digits of 40391 give 403; 000 before it was not
        // accepted, and 802 after it finds the code already filled.
        EXPECT_EQ(compose(ctm.addressc, "40391"), "403");
        EXPECT_EQ(compose(ctm.addressc, "802"), "403");
        // Shows that the cursor stands behind the appended text: the F lands at the end of 12號,
        // 000, 40391 and 802.
        type(form, "F\n");
        EXPECT_EQ(form.get(ctm.addressc), "12號00040391802F");
    });
}

TEST(Partners, DialingListsEveryNumberButOnlyWithTheModuleOn) {
    Office office;
    office.add(ctm, {partner(customers, "A", "").set(ctm.tel2, " 22").set(ctm.mobtel, "09").set(ctm.tellist, "3,4,"),
                     partner(customers, "B", "")});
    const TextField tel("tel", 30);
    std::vector<Text> numbers;
    office.with("ctm", [&](Form& form) {
        // With the module off this click does nothing. It gives no message either, since the list
        // at the end holds only the one for customer B.
        click(form, "calloutbtn");
        office.app.marks.put(mark::callerId, '1');
        office.whenOpens("callout", [&](Form& window) {
            for (const Row& row : *window.given(dialWindow).numbers)
                numbers.push_back(row[tel]);
        });
        click(form, "calloutbtn");
        alt(form, 'K');
        click(form, "calloutbtn");
    });
    // The blank before 22 is gone, and the comma that ends tellist does not yield an empty fourth
    // entry.
    EXPECT_THAT(numbers, ElementsAre("22", "09", "3", "4"));
    EXPECT_THAT(office.said(), ElementsAre("未輸入任何電話可以撥號"));
    EXPECT_EQ(office.dialogs.lastLook(), "警示視窗 stop") << "a refusal, not information";
}

// In the first case the code A wins although W would find B. The ID number must match in full, so
// 1234 finds B and 123 nobody, while 02 matches the start of a telephone number and not the end of
// 03-02.
TEST(PartnerSearch, TheFirstFilledCriterionDecidesAndWholeCharactersMatch) {
    Office office;
    // In Big5 the second bytes of 灣, 大 and 北 equal W, j and _, so a search by bytes would wrongly
    // find A. B's name holds _, % and a quote, which must match as plain characters and not act as
    // wildcards or end a string.
    office.add(ctm, {partner(customers, "A", "臺灣大北").set(ctm.idno, "12345678").set(ctm.tel1, "03-02"),
                     partner(customers, "B", "W_100%'").set(ctm.idno, "1234").set(ctm.tel1, "02-1")});
    const std::pair<const char*, const char*> cases[] = {
        {"A\n\n\nW", "A"}, {"\n1234", "B"}, {"\n123", ""},    {"\n\n02", "B"},   {"\n\n\nW", "B"},
        {"\n\n\nw", ""},   {"\n\n\nj", ""}, {"\n\n\n_", "B"}, {"\n\n\n%'", "B"}, {"", ""}};
    for (const auto& [keys, code] : cases)
        EXPECT_EQ(office.with("ctmsfmt", answering(keys)).value_or(Text()), code) << keys;
    EXPECT_THAT(office.said(), IsEmpty());
}

TEST(PartnerSearch, ASuppliersCriteriaLockEachOtherAndOneHitIsStillListed) {
    Office office;
    office.add(sup, {partner(suppliers, "V1", "浩岩")});
    // Without this flag a list that never opened could go unnoticed, as the code alone does not
    // show how it was chosen.
    bool listed = false;
    office.whenOpens("looksup", [&](Form& list) {
        listed = true;
        type(list, "\n");
    });
    const auto code = office.with("supssfmt", [](Form& query) {
        // One character in the second box locks the name box; removing it with Backspace must
        // unlock it again, or the name could not be typed next.
        type(query, "\n1");
        EXPECT_FALSE(query.editor(sup.supname).enabled());
        press(query, Qt::Key_Backspace);
        answering("\n\n岩")(query);
    });
    EXPECT_TRUE(listed);
    EXPECT_EQ(code, Text("V1"));
}

TEST(PartnerList, SelectsByCodeAndCompanyAddressInCodeOrder) {
    Office office;
    // B has 臺中 in the other address and must not be selected. C is added before A, so finding A in
    // the first row shows the sorting by code; its 臺中市 also shows that the address need not match
    // in full.
    office.add(ctm, {partner(customers, "C", "").set(ctm.addressc, "臺中"),
                     partner(customers, "B", "").set(ctm.addressr, "臺中"),
                     partner(customers, "A", "").set(ctm.addressc, "臺中市")});
    office.with("pctm", [](Form& form) {
        type(form, "\n\n臺中\n2");
        Report report = dynamic_cast<ReportForm&>(form).reports().at(0);
        EXPECT_EQ(report.layout, "rpctm1");
        // Leaves the lambda if the count is wrong, so that the row below is not read from an empty
        // list.
        ASSERT_EQ(report.rows.size(), 2);
        EXPECT_EQ(report.rows.at(0)[ctm.ctmno], "A");
    });
}

} // namespace
} // namespace revoz
