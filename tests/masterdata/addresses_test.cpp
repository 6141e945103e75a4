// The address tree: keypad, maintenance, conversion and import.
#include "masterdata/rules/address_tree.h"
#include "platform/os/files.h"
#include "platform/tables/free_table.h"
#include "schema/address_files.h"
#include "schema/sample_company.h"
#include "support/office.h"
#include "support/testing.h"

namespace revoz {
namespace {

// The comparison is textual: "300001" is greater than "3" and gets type 1, while "100001" and
// "200001" get type 0.
Row node(const Text& serno, const Text& parent, const Text& name, const Text& areano = {}) {
    Row row = addr.blankRow();
    row.set(addr.serno, serno).set(addr.fatherno, parent).set(addr.name, name).set(addr.areano, areano);
    return row.set(addr.type, serno > "3" ? "1" : "0");
}

class Addresses : public testing::Test {
protected:
    // 乙縣 is added before 甲市 on purpose. The tests expect 甲市, with the lower number, in row 0 of
    // the county list, so an unsorted list would show up.
    Addresses() {
        office.add(addr, {node("100002", "", "乙縣"), node("100001", "", "甲市"), node("200001", "100001", "東區"),
                          node("200002", "100002", "西鄉"), node("300001", "200001", "一二三四五六七路", "100")});
    }

    // Must be called before the key or click that opens the list, since it only leaves a handler
    // behind. The row is captured by value because the handler runs after this method has
    // returned.
    void willPick(int row) {
        office.whenOpens("seekcity1", [row](Form& list) {
            for (int i = 0; i < row; ++i)
                press(list, Qt::Key_Down);
            type(list, "\n");
        });
    }

    // The click puts the focus in the box, so that F2 opens the list belonging to it.
    void pick(Form& form, const QString& box, int row) {
        click(form, box);
        willPick(row);
        press(form, Qt::Key_F2);
    }

    /// Presses the run button of the conversion or the import.
    QStringList run(const QString& window) {
        // Asking for the messages also clears them, so each run returns just its own.
        office.with(window, [](Form& form) { click(form, "runbtn"); });
        return office.said();
    }

    Office office;
};

// The second county pick adds 乙縣 to the text but leaves the district chosen. The road list still
// shows the road under 東區, and its code 100 is padded to five places in front. The space typed
// after 12 is gone once 號 follows.
TEST_F(Addresses, TheKeypadPutsTheRoadsPaddedCodeInFrontAndKeepsTheOldDistrict) {
    const auto address = office.with("getaddr", [&](Form& form) {
        for (const auto& [level, row] :
             {std::pair{"countybtn", 0}, {"districtbtn", 0}, {"countybtn", 1}, {"roadbtn", 0}}) {
            willPick(row);
            click(form, level);
        }
        type(form, "12 ");
        click(form, "號");
        click(form, "Command1");
    });
    EXPECT_EQ(address, Text("100  甲市東區乙縣一二三四五六七路12號"));
}

TEST_F(Addresses, ATickedCopyIsANewNodeUnderTheParentThatWasLoaded) {
    Form& form = office.open("addredit");
    pick(form, "county", 0);
    pick(form, "district", 0);
    click(form, "loadbtn");
    // Changes the box after loading. The new road must still go under 200001, the district that
    // was loaded, and not under anything of 乙縣.
    pick(form, "county", 1);
    press(form, Qt::Key_F6);
    type(form, "未勾選");
    press(form, Qt::Key_D, Qt::ControlModifier);
    // The final space ticks the copied row. The row named 未勾選 stays unticked and is not saved,
    // which is why six nodes are expected and not seven.
    type(form, "新路\n\n ");
    // The answer has to be waiting before the click, because saving asks its question at once.
    office.dialogs.answers = {Answer::Yes};
    click(form, "savebtn");

    const std::vector<Row> nodes = office.all(addr);
    ASSERT_EQ(nodes.size(), 6u);
    EXPECT_EQ(nodes[4][addr.name], "一二三四五六七路");
    EXPECT_TRUE(nodes[5].sameAs(node("300002", "200001", "新路", "100")));
    EXPECT_FALSE(form.control("savebtn")->enabled());
}

TEST_F(Addresses, ANewCountyOrAnEmptiedBoxLeadsBackUp) {
    Form& form = office.open("addredit");
    // Loads the children of whatever the boxes now say and returns the name in the current row,
    // which shows the level that was loaded.
    const auto firstLoaded = [&] {
        click(form, "loadbtn");
        return dynamic_cast<Editor*>(form.control("name"))->value();
    };
    pick(form, "county", 0);
    pick(form, "district", 0);
    // Choosing another county empties the district box. The load then lists the districts of 乙縣,
    // so 西鄉 comes first; with the county emptied as well, it lists the counties.
    pick(form, "county", 1);
    EXPECT_EQ(firstLoaded(), Value(Text("西鄉")));
    fill(form, TextField("county", 16), "");
    EXPECT_EQ(firstLoaded(), Value(Text("甲市")));
}

TEST_F(Addresses, PastTheLastSerialNumberTheLowestFreeOnesAreUsed) {
    // With 999998 taken, one number is left at the top. The three new nodes get 999999 and then,
    // as 100001 and 100002 are in use, 100003 and 100004.
    office.add(addr, {node("999998", "200001", "末路")});
    ResultSet list = childrenOf(office.app.data, "100002");
    // A ticked row that already has a number is updated in place: 200002 keeps its number and its
    // position, and only the name changes.
    list.rows()[0].set(addr.name, "改名").set(nodeTicked, 1);
    for (int i = 0; i < 3; ++i)
        list.add().set(nodeTicked, 1);
    saveTickedNodes(office.app.data, "100002", list);
    EXPECT_THAT(office.all(addr.serno),
                ElementsAre("100002", "100001", "200001", "200002", "300001", "999998", "999999", "100003", "100004"));
    EXPECT_EQ(office.all(addr.name)[3], "改名");
}

TEST_F(Addresses, TheConversionNumbersEachLevelInItsOwnOrder) {
    const auto stretch = [](const Text& city, const Text& area, const Text& road, const Text& zipcode) {
        Row row = rall1.blankRow();
        row.set(rall1.city, city).set(rall1.area, area).set(rall1.road, road).set(rall1.zipcode, zipcode);
        return row.set(rall1.zip3a, zipcode.cut(3));
    };
    // The name is in capitals here and in small letters in the tests below; the conversion has to
    // find both.
    FreeTable::create(office.app.folder / "RALL1.DBF", rall1.shape(),
                      {stretch("A", "y", "r1", "90001").set(rall1.scoop, "　 單　1 號"),
                       stretch("B", "x", "r2", "20001"), stretch("A", "x", "r3", "10001")});
    EXPECT_THAT(run("addrtran2"), ElementsAre("地址轉檔處理完成。"));
    // An independent reader checks the written table. Counties are numbered by postal code, B with
    // 200 before A with 900, the code of A's first stretch. Districts go by city and then name:
    // A's x, A's y, B's x. In the scope text the full-width spaces and the leading blank go, but
    // the one between 1 and 號 stays.
    EXPECT_EQ(python("import sys, dbfread\n"
                     "for r in dbfread.DBF(sys.argv[1], encoding='cp950'): print(*r.values(), sep='|')",
                     office.app.folder / "oaddr.dbf"),
              "100001||B|200|0||B\n100002||A|900|0||A\n"
              "200001|100002|x|100|0||A\n200002|100002|y|900|0||A\n200003|100001|x|200|0||B\n"
              "300001|200002|r1|90001|1|單1 號|A\n300002|200003|r2|20001|1||B\n300003|200001|r3|10001|1||A\n");
}

// Three bad inputs in turn: no file, a file that is no table, and a table with the expected field
// names whose city is declared 10 wide. None may leave an oaddr.dbf behind.
TEST_F(Addresses, ABadPostalFileWritesNothing) {
    const Path file = office.app.folder / "rall1.dbf";
    EXPECT_THAT(run("addrtran2"), ElementsAre("找不到檔案"));
    replaceFile(file, "no table");
    EXPECT_THAT(run("addrtran2"), ElementsAre("所選擇的匯入檔格式不正確，請確認"));
    const Shape wide{TextField("city", 10), rall1.area, rall1.road, rall1.zipcode, rall1.zip3a, rall1.scoop};
    FreeTable::create(file, wide, {Row(wide).set(rall1.city, "四個字市")});
    EXPECT_THAT(run("addrtran2"), ElementsAre("錯誤")); // a failure, not a passing wait window
    EXPECT_EQ(office.dialogs.lastLook(), "警示視窗 stop");
    EXPECT_FALSE(isFile(office.app.folder / "oaddr.dbf"));
}

TEST_F(Addresses, ARefusedImportKeepsTheTreeAndAGoodOneReplacesItAndClosesTheForm) {
    // A QPointer turns null when the form is deleted, so the last check holds whether the form was
    // only closed or is already gone.
    const QPointer<Form> form = &office.open("addredit");
    const auto import = [&] {
        office.whenOpens("addrtran", [](Form& window) { click(window, "runbtn"); });
        click(*form, "importbtn");
        return office.said();
    };
    // Here serno is a number field where text is expected, and that alone has the file refused.
    FreeTable::create(office.app.folder / "oaddr.dbf",
                      {NumberField("serno", 6), addr.fatherno, addr.name, addr.areano, addr.type, addr.scoop});
    EXPECT_THAT(import(), ElementsAre("所選擇的匯入檔格式不正確，請確認"));

    writeSampleRall1(office.app.folder / "rall1.dbf");
    // Calling run also takes away the conversion's own message, which would otherwise turn up in
    // the next import's list.
    run("addrtran2");
    // While this second use holds the table open, the import is refused and the five old nodes
    // stay.
    DataUse colleague = office.app.data.open(addr);
    EXPECT_THAT(import(), ElementsAre("檔案使用中(addr)"));
    EXPECT_EQ(office.all(addr).size(), 5u);

    colleague.reset();
    EXPECT_THAT(import(), ElementsAre("匯入資料成功。"));
    // The total is that of the sample alone, 24 nodes. Had the old tree been added to instead of
    // replaced, there would be 29.
    EXPECT_EQ(office.all(addr).size(), 6u + 7 + 11);
    EXPECT_FALSE(form && form->isOpen());
}

// The county is record 1 and fits, so the message has to name record 2, the value and the field. A
// seven-character number cut to six would become 200001 or 100001, a different and plausible node.
TEST_F(Addresses, ANodeNumberThatOursWouldCutRefusesTheImportAndIsNamed) {
    const Shape wide{TextField("serno", 10), TextField("fatherno", 10), addr.name, addr.areano, addr.type, addr.scoop};
    const auto file = [&](const Text& serno, const Text& parent) {
        const Row county = Row(wide).set(addr.serno, "100001").set(addr.name, "甲市");
        FreeTable::create(office.app.folder / "oaddr.dbf", wide,
                          {county, Row(wide).set(addr.serno, serno).set(addr.fatherno, parent).set(addr.name, "東區")});
    };
    const Path stored = office.app.data.path() / addr.fileName();
    // The stored file is compared byte for byte, so even a rewrite that changed its bytes without
    // changing the nodes would be noticed.
    const std::string tree = readFile(stored);
    file("2000011", "100001");
    EXPECT_THAT(run("addrtran"), ElementsAre("第2筆的代號「2000011」超過欄位serno的6個字元,無法匯入"));
    file("200001", "1000011");
    EXPECT_THAT(run("addrtran"), ElementsAre("第2筆的代號「1000011」超過欄位fatherno的6個字元,無法匯入"));
    EXPECT_EQ(readFile(stored), tree);

    // Numbers that fit, in wider fields.
    file("200001", "100001");
    EXPECT_THAT(run("addrtran"), ElementsAre("匯入資料成功。"));
    EXPECT_THAT(office.all(addr.serno), ElementsAre("100001", "200001"));
}

} // namespace
} // namespace revoz
