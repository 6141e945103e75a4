/*
 * Checks how document numbers are built from a scheme, a date and a stored counter. A mark digit
 * picks the layout, Preview shows the next number and Take also stores it in seqno, while numbers
 * already used in bankio are stepped over. The last test lets several processes draw from one
 * counter at the same time.
 */
#include "core/document_numbers.h"
#include "support/office.h"
#include "support/processes.h"
#include "support/testing.h"

#include <set>

namespace revoz {
namespace {

using enum NumberMode;

class DocumentNumbers : public testing::Test {
protected:
    Numbering scheme(char digit, Date day = Office::today) const {
        return documentNumbering(office.app.marks, digit, day, "B");
    }
    void counter(const Text& value) { office.add(seqno, {seqno.blankRow().set(seqno.bkseqno, value)}); }
    void document(const Text& number) { office.add(bankio, {bankio.blankRow().set(bankio.tradeno, number)}); }

    Office office;
    DataFolder& data = office.app.data;
};

TEST_F(DocumentNumbers, FollowTheirSchemeAndCalendar) {
    EXPECT_EQ(getbotno1(data, scheme('0'), Preview), "B14030001");
    // 2016 is year 105 of the Taiwan calendar, cut to its last two digits, 05; scheme '2' below
    // pads 114 to four digits instead.
    EXPECT_EQ(getbotno1(data, scheme(' ', {2016, 3, 1}), Preview), "B05030001");
    EXPECT_EQ(getbotno1(data, scheme('2'), Preview), "0114031501");
    EXPECT_THAT(office.all(seqno), IsEmpty());

    // The daily counter begins like the monthly one, and must not be taken for it.
    EXPECT_EQ(getbotno1(data, scheme('3'), Take), "1403150001");
    EXPECT_EQ(getbotno1(data, scheme('0'), Take), "B14030001");
    EXPECT_EQ(getbotno1(data, scheme('0'), Take), "B14030002");
    EXPECT_EQ(getbotno2(data, scheme('0'), Take), "B14030001");
    // Counters are kept without the "B". The blank third entry comes from getbotno2, which counts
    // apart from getbotno1 and so began at 0001 again.
    EXPECT_THAT(office.all(seqno.bkseqno), ElementsAre("1403150001", "14030002", ""));

    office.app.marks.put(mark::dateStyle, ' ');
    EXPECT_EQ(scheme('2').number(1), "2025031501");
    EXPECT_EQ(recordNumbering(office.app.marks, '3', Office::today, 'S').number(1), "S25030001");
}

TEST_F(DocumentNumbers, TakingStepsOverNumbersInUseAndPreviewingDoesNot) {
    counter("14030002");
    counter("14030004");
    for (const char* number : {"B14030005", "B14030006", "B14030008"})
        document(number);
    EXPECT_EQ(getbotno1(data, scheme('0'), Preview), "B14030005");
    // The highest counter, 4, leads to 5. The result fits a step that grows with each clash: 5, 6
    // and 8 are in use, so 11 is taken, and the free 7 is passed by.
    EXPECT_EQ(getbotno1(data, scheme('0'), Take), "B14030011");
    EXPECT_THAT(office.all(seqno.bkseqno), ElementsAre("14030002", "14030011"));
}

TEST_F(DocumentNumbers, AFullPeriodIsRefusedAndItsCounterStays) {
    counter("0114031598");
    // The serial has two digits here, so after 98 only 99 is left, and a document already uses it.
    document("0114031599");
    EXPECT_EQ(errorOf([&] { getbotno1(data, scheme('2'), Take); }), "本期單號已用完");
    EXPECT_THAT(office.all(seqno.bkseqno), ElementsAre("0114031598"));
}

TEST_F(DocumentNumbers, TheRunningSerialGoesOnUnderANewStartCharacter) {
    const auto next = [&](char start, NumberMode mode) {
        return getbotno(data, seqno.bkseqno, bankio.tradeno, start, mode);
    };
    EXPECT_EQ(next('0', Preview), "000001");
    EXPECT_THAT(office.all(seqno.bkseqno), ElementsAre(""));
    EXPECT_EQ(next('0', Take), "000001");
    document("S00002");
    // The start character replaces the first digit, and the serial goes on from 1. S00002 is in
    // use, so even a preview moves on to 3, unlike that of getbotno1.
    EXPECT_EQ(next('S', Preview), "S00003");
    data.zap(seqno, {seqno.blankRow().set(seqno.bkseqno, "S99999")});
    EXPECT_THROW(next('S', Take), PeriodFull);
}

TEST_F(DocumentNumbers, SeveralProcessesGetNoNumberTwice) {
    inProcesses(4, [&](int) {
        // Each process opens the data folder for itself, so the processes can agree only through
        // the files.
        DataFolder own(data.path(), allDatabases());
        const DataUse use = own.enter();
        for (int i = 0; i < 40; ++i) {
            const Text number = getbotno1(own, scheme('0'), Take);
            own.write([&](Transaction& db) { db.append(bankio, bankio.blankRow().set(bankio.tradeno, number)); });
        }
        return 0;
    });
    const std::vector<Text> numbers = office.all(bankio.tradeno);
    // 4 processes with 40 numbers each; a number given twice would make the set smaller. The
    // counter ending at 0160 shows that none was skipped either.
    EXPECT_EQ(std::set(numbers.begin(), numbers.end()).size(), 160u);
    EXPECT_THAT(office.all(seqno.bkseqno), ElementsAre("14030160"));
}

} // namespace
} // namespace revoz
