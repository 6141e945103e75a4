// The numbers that the message form and the to-do form give, under each numbering mode and date style.
#include "contacts/contracts.h"
#include "contacts/rules/numbers.h"
#include "support/office.h"
#include "support/testing.h"

namespace revoz {
namespace {

// Checks the numbers that new records get, by running one table of cases through both forms. Each
// case gets an Office of its own, where the marks, the counter and the record on file are set
// before the form opens; the number is then read once before the save and once from the stored
// rows. The other tests cover a period with no number left, numbers typed by hand, a window that
// opens ready to add, and a blank date. The expected values rest on the Office's date being 15
// March 2025.
struct NumberedForm {
    const char* name;
    const RecordKind* kind;
};
const NumberedForm both[] = {{"svevent", &messageRecords}, {"wkmsg", &todoItems}};

struct Case {
    const char* what;
    // '0' numbers serially, '2' by day and '3' by month; '1', used further down, leaves the number
    // to be typed.
    char mode;
    char dateStyle;
    /// The counter as another workstation or the wizard settings left it, if any.
    const char* counter;
    /// A record that is on file already, if any.
    const char* onFile;
    // Compared twice: with the number shown before the save and with those on file after it.
    const char* expected;
    // Stands last with a default, so that cases which are not about the start character can leave
    // it out.
    char start = 'A';
};

// By day the number is a four-digit year, month, day and a two-digit count: 2025 less 1911 is 114,
// so the Taiwan form is 0114 03 15 01. By month it is the start character, the last two digits of
// the year, the month and a four-digit count: A 14 03 0001 or A 25 03 0001. A serial skips numbers
// on file: after A00100, with A00101 taken, comes A00102.
const Case cases[] = {
    // Each mode under each date style: only the Taiwan style "0" numbers by the Taiwan year.
    {"serial", '0', '0', nullptr, nullptr, "A00001"},
    {"serial", '0', '1', nullptr, nullptr, "A00001"},
    {"serial", '0', '2', nullptr, nullptr, "A00001"},
    {"serial", '0', '3', nullptr, nullptr, "A00001"},
    {"by day", '2', '0', nullptr, nullptr, "0114031501"},
    {"by day", '2', '1', nullptr, nullptr, "2025031501"},
    {"by day", '2', '2', nullptr, nullptr, "2025031501"},
    {"by day", '2', '3', nullptr, nullptr, "2025031501"},
    {"by month", '3', '0', nullptr, nullptr, "A14030001"},
    {"by month", '3', '1', nullptr, nullptr, "A25030001"},
    {"by month", '3', '2', nullptr, nullptr, "A25030001"},
    {"by month", '3', '3', nullptr, nullptr, "A25030001"},
    // Counters as others left them.
    {"serial, counter set by hand, next one on file", '0', '2', "A00100", "A00101", "A00102"},
    {"serial, counter under another start character", '0', '2', "B00007", nullptr, "A00008"},
    {"by day, first of the day after yesterday's", '2', '3', "2025031407", nullptr, "2025031501"},
    {"by day, the same day goes on", '2', '1', "2025031507", nullptr, "2025031508"},
    {"by day, Taiwan year goes on", '2', '0', "0114031509", nullptr, "0114031510"},
    {"by month, first of the month after last month's", '3', '3', "25020044", nullptr, "A25030001"},
    {"by month, the same month goes on", '3', '0', "14030099", nullptr, "A14030100"},
    {"a setting after 2 numbers by month", '9', '2', "25030044", nullptr, "A25030045"},
    // The start character as it stands.
    {"serial, blank start character", '0', '0', nullptr, nullptr, " 00001", ' '},
    {"by month, blank start character", '3', '2', nullptr, nullptr, " 25030001", ' '},
    {"by day, no start character", '2', '2', nullptr, nullptr, "2025031501", 'Z'},
};

void putCounter(Office& office, const RecordKind& kind, const char* counter) {
    // The length picks the field: a serial counter such as "A00100" has six characters, while the
    // period counters have eight ("25020044") or ten ("2025031407").
    const TextField& field = std::string(counter).size() == 6 ? kind.serialCounter : kind.periodCounter;
    office.add(*field.table, {field.table->blankRow().set(field, counter)});
}

class Numbers : public ::testing::Test {
protected:
    // For the tests that use the fixture's own office; those that loop over both forms set up a
    // fresh one in each round.
    void setUp(const RecordKind& kind, char mode, char dateStyle) {
        office.app.marks.put(kind.mode, mode);
        office.app.marks.put(kind.start, 'A');
        office.app.marks.put(mark::dateStyle, dateStyle);
    }

    Office office;
};

TEST_F(Numbers, FollowTheModeAndTheDateStyle) {
    for (const auto& [name, kind] : both) {
        for (const Case& c : cases) {
            // A shared Office would carry the counter and the saved record of one case into the
            // next and shift its number.
            Office fresh;
            fresh.app.marks.put(kind->mode, c.mode);
            fresh.app.marks.put(kind->start, c.start);
            fresh.app.marks.put(mark::dateStyle, c.dateStyle);
            if (c.counter)
                putCounter(fresh, *kind, c.counter);
            if (c.onFile)
                fresh.add(*kind->number.table, {kind->number.table->blankRow().set(kind->number, c.onFile)});
            Form& form = fresh.open(name);
            alt(form, 'A');
            // Enter makes the form show its number before anything is saved.
            type(form, "\n");
            const Text previewed = form.get(kind->number);
            press(form, Qt::Key_F3);
            EXPECT_EQ(previewed, c.expected) << name << ": " << c.what;
            // Contains, not an exact list, because a case with a record already on file ends with
            // two.
            EXPECT_THAT(fresh.all(kind->number), testing::Contains(Text(c.expected))) << name << ": " << c.what;
            EXPECT_EQ(form.state(), FormState::Browse) << name << ": " << c.what;
        }
    }
}

TEST_F(Numbers, AFullPeriodIsRefusedAndTheInputStays) {
    for (const auto& [name, kind] : both) {
        Office fresh;
        fresh.app.marks.put(kind->mode, '2');
        fresh.app.marks.put(mark::dateStyle, '2');
        // 99 is the highest two-digit count, here for the very day the form numbers, so the next
        // one has no room.
        putCounter(fresh, *kind, "2025031599");
        Form& form = fresh.open(name);
        alt(form, 'A');
        // The two forms keep their free text in different fields; comparing addresses tells which
        // kind this round is for.
        const TextField& subject = kind == &messageRecords ? svevent.ctmname : wkmsg.wksub;
        form.set(subject, "KEPT");
        type(form, "\n");
        EXPECT_THAT(fresh.said(), ElementsAre("本期單號已用完")) << name;
        press(form, Qt::Key_F3);
        // said() gives only the messages since it was last read, so this one was told again by the
        // save.
        EXPECT_THAT(fresh.said(), ElementsAre("本期單號已用完")) << name;
        EXPECT_EQ(form.state(), FormState::Add) << name;
        EXPECT_EQ(form.get(subject), "KEPT") << name;
        EXPECT_THAT(fresh.all(*kind->number.table), IsEmpty()) << name;
    }
}

TEST_F(Numbers, TypedNumbersMustBeGivenAndNew) {
    for (const auto& [name, kind] : both) {
        Office fresh;
        fresh.app.marks.put(kind->mode, '1');
        fresh.add(*kind->number.table, {kind->number.table->blankRow().set(kind->number, "T1")});
        Form& form = fresh.open(name);
        alt(form, 'A');
        press(form, Qt::Key_F3);
        EXPECT_THAT(fresh.said(), ElementsAre("單號未輸入")) << name;
        EXPECT_EQ(form.state(), FormState::Add) << name;
        // Typed without picking a box, so the refusal must have left the focus in the number box.
        type(form, "T1\t");
        EXPECT_THAT(fresh.said(), ElementsAre("此編號已存在檔內")) << name;
        fill(form, kind->number, "T2");
        press(form, Qt::Key_F3);
        EXPECT_THAT(fresh.all(kind->number), ElementsAre("T1", "T2")) << name;
        // A typed number leaves the counters alone: not even a row is created for them.
        EXPECT_THAT(fresh.all(*kind->serialCounter.table), IsEmpty()) << name;
    }
}

TEST_F(Numbers, AToDoFormOpenedToAddStartsOnANewItem) {
    setUp(todoItems, '0', '0');
    office.with("wkmsg", {.given = TodoOpening{true}}, [](Form& form) {
        EXPECT_TRUE(form.isModal());
        EXPECT_EQ(form.state(), FormState::Add);
        // The number is there on opening, without the Enter that the table test presses first.
        EXPECT_EQ(form.get(wkmsg.tradeno), "A00001");
        press(form, Qt::Key_F3);
    });
    EXPECT_THAT(office.all(wkmsg.tradeno), ElementsAre("A00001"));
}

TEST_F(Numbers, ADatedModeRefusesABlankDateAtTheSave) {
    setUp(messageRecords, '3', '2');
    Form& form = office.open("svevent");
    alt(form, 'A');
    // Select all and Backspace empty the box that has the focus after Alt+A, which is the date.
    press(form, Qt::Key_A, Qt::ControlModifier);
    press(form, Qt::Key_Backspace);
    // The answer is laid ready before the tab, as the message box comes up during that keystroke.
    office.dialogs.answers = {Answer::Cancel};
    type(form, "\t");
    EXPECT_THAT(office.said(), ElementsAre("服務日期未輸入"));
    press(form, Qt::Key_F3);
    EXPECT_THAT(office.said(), ElementsAre("服務日期未輸入"));
    EXPECT_EQ(form.state(), FormState::Add);
    EXPECT_THAT(office.all(svevent), IsEmpty());
    // A refused save must not use up a number, so the counter table stays without a row.
    EXPECT_THAT(office.all(sveseqno), IsEmpty());
}

} // namespace
} // namespace revoz
