/*
 * Checks the procedures that forms and scripts share: message boxes, rights, lookups, table locks,
 * temporary files, database creation and small conversions. An Office stands in for the running
 * program; its dialogs take their answers from a prepared list and record what was shown, so no
 * test waits for a user. Several tests do the same thing from C++ and through a script, because
 * both ways must give the same result.
 */
#include "core/lookups.h"
#include "core/script_library.h"
#include "core/table_access.h"
#include "core/temporary_files.h"
#include "core/utilities.h"
#include "platform/os/files.h"
#include "support/office.h"
#include "support/testing.h"

namespace revoz {
namespace {

TEST(Messages, TheFirstLetterPicksTheKind) {
    Office office;
    office.dialogs.answers = {Answer::Yes};
    EXPECT_EQ(office.app.msgbox("y 繼續 "), Answer::Yes);
    // A "Q" shows nothing at all, and a "C" goes to a wait window; neither gives an answer. That
    // is why only two boxes are counted below.
    EXPECT_EQ(office.app.msgbox("Q不顯示"), Answer::None);
    EXPECT_EQ(office.app.msgbox("C稍後"), Answer::None);
    office.app.marks.put(mark::english, '!');
    // X is no known kind: the box still appears, with OK and Cancel, and its title follows the
    // language mark set just before.
    office.app.msgbox("X停");
    const auto& boxes = office.dialogs.boxes;
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text + boxes[0].title, "繼續選擇視窗");
    EXPECT_EQ(boxes[1].title, "Message window");
    EXPECT_THAT(boxes[1].buttons, ElementsAre(Answer::Ok, Answer::Cancel));
    EXPECT_THAT(office.dialogs.waits, ElementsAre("稍後"));
}

TEST(Messages, TheKindDecidesTitleIconAndButtonsAlike) {
    using enum MessageKind;
    using enum Answer;
    struct Case {
        MessageKind kind;
        const char* look;
        std::vector<Answer> buttons;
    };
    const Case cases[] = {{Information, "訊息視窗 information", {Ok}},
                          {Warning, "警示視窗 stop", {Ok}},
                          {WarningOrCancel, "警示視窗 stop", {Ok, Cancel}},
                          {YesNo, "選擇視窗 question", {Yes, No}},
                          {YesNoCancel, "選擇視窗 question", {Yes, No, Cancel}},
                          {RetryCancel, "訊息視窗 question", {Retry, Cancel}},
                          {AbortRetryIgnore, "訊息視窗 question", {Abort, Retry, Ignore}}};
    Office office;
    for (const Case& one : cases) {
        // Named by the program, or by a script's letter: the same box.
        office.app.say({one.kind, "文"});
        // The enumerator's value is the letter itself, so the cast builds the text that a script
        // would pass.
        office.app.msgbox(QChar(char(one.kind)) + QString("文"));
        // said() returns the messages since its previous call, so each round sees just its own
        // two.
        ASSERT_EQ(office.said(), QStringList({"文", "文"})) << char(one.kind);
        for (const MessageBox& box : office.dialogs.told) {
            EXPECT_EQ(ScriptedDialogs::lookOf(box), one.look) << char(one.kind);
            EXPECT_EQ(box.buttons, one.buttons) << char(one.kind);
        }
    }
    EXPECT_EQ(office.app.say(msg::fileInUse, QString("CTM")), Answer::Ok);
    EXPECT_THAT(office.said(), ElementsAre("檔案使用中(CTM)"));
    EXPECT_EQ(office.dialogs.lastLook(), "警示視窗 stop");
}

TEST(Messages, AFailureShowsTheWarningIconWhateverItsKindWhichKeepsItsTitleButtonsAndAnswer) {
    using enum MessageKind;
    Office office;
    // The answers serve the second and third messages. A box that has only an OK button returns Ok
    // and uses up none of them.
    office.dialogs.answers = {Answer::Yes, Answer::Retry};
    EXPECT_EQ(office.app.say(failure(Information, {"傳送有誤,%1"}), QString("請檢查")), Answer::Ok);
    EXPECT_EQ(office.app.say(failure(YesNo, {"失敗,是否重試"})), Answer::Yes);
    EXPECT_EQ(office.app.say(failure(RetryCancel, {"失敗"})), Answer::Retry);
    // The same kind as the first message but without failure(), to show that the stop icon comes
    // from failure() alone.
    EXPECT_EQ(office.app.say(Message{Information, {"完成"}}), Answer::Ok);
    EXPECT_THAT(office.said(), ElementsAre("傳送有誤,請檢查", "失敗,是否重試", "失敗", "完成"));
    const auto& boxes = office.dialogs.told;
    EXPECT_EQ(ScriptedDialogs::lookOf(boxes[0]), "訊息視窗 stop");
    EXPECT_EQ(ScriptedDialogs::lookOf(boxes[1]), "選擇視窗 stop");
    EXPECT_THAT(boxes[1].buttons, ElementsAre(Answer::Yes, Answer::No));
    EXPECT_EQ(ScriptedDialogs::lookOf(boxes[2]), "訊息視窗 stop");
    EXPECT_EQ(ScriptedDialogs::lookOf(boxes[3]), "訊息視窗 information");
}

TEST(Rights, DenyOnlyWhatTheLoginDeniedWhileLoginsAreOn) {
    Office office;
    office.app._xur[{1, 1}] = RightsString("0111111111");
    // True means that the right is denied. The leading 0 denies it, but this has no effect until
    // the rights mark is on.
    EXPECT_FALSE(office.app.isgetright(1, 1));
    office.app.marks.put(mark::rights, '1');
    EXPECT_TRUE(office.app.isgetright(1, 1));
    // Nothing is recorded for this pair, and a right without a record is not denied.
    EXPECT_FALSE(office.app.isgetright(1, 2));
}

TEST(Lookups, FindTheFirstWholeKeyFromCodeAndFromScripts) {
    Office office;
    const auto anAccount = [](const Text& code, const Text& name, int cash) {
        return account.blankRow().set(account.accno, code).set(account.accname, name).set(account.cash, cash);
    };
    // A12 stands first on purpose: a search by prefix would stop there and give 甲 for the key A1.
    office.add(account, {anAccount("A12", "甲", 1), anAccount("A1", "乙", 2), anAccount("A1", "丙", 3)});
    DataFolder& data = office.app.data;
    // Blanks at the end of the key do not count, and of the two A1 rows the first one wins.
    EXPECT_EQ(getname(data, "A1  ", account.accno, account.accname), Value("乙"));
    // When no row matches, getname gives an empty text even for a number field, while getfldname
    // gives the field's own empty value, 0.
    EXPECT_EQ(getname(data, "A", account.accno, account.cash), Value(""));
    EXPECT_EQ(getfldname(data, "A", account.accno, account.cash), 0);
    // The second key must match as well: cash 3 passes over 乙 and finds 丙.
    EXPECT_EQ(get2fldname(data, "A1", 3, account.accno, account.cash, account.accname), Value("丙"));
    EXPECT_EQ(getbfldname(office.app, "A1", account.accno, {account.accno, account.accname}, 3), Value("A1乙,A1丙,"));

    ScriptHost host;
    office.app.marks.put(mark::smsPassword, "Q");
    offerReadingLibrary(host, office.app);
    // The parts are 乙, then 3 for the cash of 丙, the date 0114.03.15 and an asterisk: position 73
    // belongs to the password, which a script sees only masked. Table names work with or without
    // the database before them.
    EXPECT_EQ(host.run("getname('A1', 'ck!account', 'ACCNO', 'accname') + get2fldname('A1', '丙', 'account', 'accno', "
                       "'accname', 'cash')"
                       " + dtoc(_xtoday) + getNmark('5', 73, 1)",
                       "a"),
              "乙30114.03.15*");
    // The library is for reading only, so assigning to a program variable must fail.
    EXPECT_THROW(host.run("_xtitle = 'x'", "a"), ScriptError);
}

TEST(TableAccess, SaysOnceThatATableIsInUseAndWaitsForALock) {
    Office office, elsewhere(office.app.folder);
    OpenTable theirs = openfile(elsewhere.app, "st!seqno");
    // openonly needs the table to itself and fails while the other office has it open. It reports
    // this with one message and a false result, whereas a missing table raises an error.
    EXPECT_FALSE(openonly(office.app, "seqno"));
    EXPECT_THAT(office.said(), ElementsAre("檔案使用中(seqno)"));
    EXPECT_THAT(errorOf([&] { openfile(office.app, "nosuch"); }), HasSubstr("nosuch.dbf"));

    EXPECT_EQ(theirs.appenddb(), 1u);
    // Runs while the message is on screen and releases the lock that appenddb left on the table.
    // The next try for the lock then succeeds, so the message appears once.
    office.dialogs.meanwhile = [&](const MessageBox&) { theirs.unlockdb(); };
    openfile(office.app, "seqno").lockfdb();
    EXPECT_THAT(office.said(), ElementsAre("目前檔案被鎖定,請重試"));
}

TEST(TemporaryFiles, AreNamedErasedAndFallBackToTheSystemsFolder) {
    Office office;
    const Path base = tempfile(office.app);
    EXPECT_THAT(base.filename().string(), testing::MatchesRegex("_[0-9A-Z]{9}"));
    // 1 byte for the deletion flag, 30 for tel, 4 for the memo pointer and 14 for n make 49.
    EXPECT_EQ(createdbf(base, {"tel C(30)", "rem M", "n N(14,4)"}).shape().recordLength(), 49);
    // The table and its memo file; erasetemp must remove both, although it is given only the base
    // name.
    EXPECT_EQ(fileSystem().list(office.app.folder / "tmp").size(), 2u);
    erasetemp(base);
    EXPECT_THAT(fileSystem().list(office.app.folder / "tmp"), IsEmpty());

    // A folder that cannot be used brings one message, and the program goes on with a folder that
    // exists.
    office.app.settings._xtemppath = "Z:\\TEMP\\";
    chooseTemporaryFolder(office.app);
    EXPECT_EQ(office.said().size(), 1);
    EXPECT_TRUE(isFolder(office.app.temporaryFolder));
}

TEST(Creators, ReplaceTheirOwnDatabaseOnlyAndNotWhileItIsInUse) {
    Office office;
    office.loadSample();
    // The open form holds the tables, so the creator must refuse before it replaces anything.
    office.with("checkin", [&](Form&) { EXPECT_THROW(_indexck(office.app), FileInUse); });
    _indexck(office.app);
    EXPECT_THAT(office.all(checkin), IsEmpty());
    // Customers belong to another database and must keep their rows.
    EXPECT_FALSE(office.all(ctm).empty());
    EXPECT_EQ(office.dialogs.waits.size(), 1 + 10 + 13 + 1);
    EXPECT_EQ(office.dialogs.waits[1], "Creating table ACCOUNT...");
}

TEST(Utilities, CheckDigitsAndCodedNumbers) {
    // For "C" the digits are weighted 1,2,1,2,1,2,4,1 and the digits of the products added:
    // 90000109 gives 9+2+9 = 20, a multiple of ten. A 7 in seventh place gives 28, then 2+8 = 10,
    // which may count as 1 or 0, so 90000071 and 90000070 are both sound. A "P" number may begin
    // with a small letter, and an unknown kind is never sound.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"C", "90000109", true},    {"C", "90000108", false},   {"C", "9000010", false},
        {"C", "90000071", true},    {"C", "90000070", true},    {"P", "a123456789", true},
        {"P", "A123456788", false}, {"P", "1123456789", false}, {"X", "90000109", false}};
    for (const auto& [kind, number, sound] : cases)
        EXPECT_EQ(chkid(kind, number), sound) << number;
    // The key's first ten characters replace the digits 0 to 9, so 1 becomes B and 5 becomes F.
    // The point follows them, and the last character stands for minus.
    EXPECT_EQ(ntop("-1234.5"_dec, "ABCDEFGHIJ.pm", 1), "mBCDE.F");
    // The digits are replaced one after another in the whole text: 0 becomes 1 first, giving 11,
    // and then both ones become B.
    EXPECT_EQ(ntop(10, "1BCDEFGHIJ", 0), "BB");
}

TEST(Utilities, AmountsInCapitalNumerals) {
    // Amounts are rounded to whole units, with halves going away from zero: 1234.4999 gives 1234,
    // -1234.5 gives 1235 after the minus word, and 99999999.5 carries over into 億. Gaps get no
    // zero word, and an empty group of four digits loses its unit, so 1,200,000,005 has no 萬.
    const std::pair<Decimal, const char*> cases[] = {{0, "圓整"},
                                                     {10, "壹拾圓整"},
                                                     {1001, "壹仟壹圓整"},
                                                     {100'100, "壹拾萬壹佰圓整"},
                                                     {10'010'000, "壹仟壹萬圓整"},
                                                     {98'765'432, "玖仟捌佰柒拾陸萬伍仟肆佰參拾貳圓整"},
                                                     {"1234.4999"_dec, "壹仟貳佰參拾肆圓整"},
                                                     {"-1234.5"_dec, "＜負＞壹仟貳佰參拾伍圓整"},
                                                     {"99999999.5"_dec, "壹億圓整"},
                                                     {1'200'000'005, "壹拾貳億伍圓整"},
                                                     {300'020'000, "參億貳萬圓整"}};
    for (const auto& [amount, words] : cases)
        EXPECT_EQ(capprice(amount), words);
}

} // namespace
} // namespace revoz
