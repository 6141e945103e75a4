// The light edition's table map: one row per area, four fields for each table of it.
#include "pos/development_host.h"
#include "pos/rules/table_map_tables.h"
#include "pos/table_map_host.h"
#include "support/office.h"
#include "support/testing.h"

namespace revoz::pos {
namespace {

using L = LightTstableTable;

// A blank row means free tables. Sixty minutes of use is the span that fills a table's time bar
// once.
Row area(const char* number) {
    return lightTstable.blankRow().set(lightTstable.areano, Text(number)).set(lightTstable.usetime, 60);
}

// One workstation. Two of them on the same folder share the stored tables, which lets a test
// change a table behind the open map.
struct LightStation {
    explicit LightStation(const Path& folder = {}) : office(folder, {&lightTableMapDatabase}) {
        registerDevelopmentHost(office.app.forms);
        office.app._xnowuser = Text("U1");
    }
    // Opens the map afresh, loads the area, runs work and closes the form, so checks on the map's
    // state belong inside work and checks on stored data may follow it.
    void withMap(const Text& shown, const std::function<void(TableMapHost&)>& work) {
        office.with("posltable", [&](Form& form) {
            auto& map = static_cast<TableMapHost&>(form);
            map.loadArea(shown);
            work(map);
            form.close();
        });
    }
    void set(const char* areaNo, const AnyField& field, const Value& value) {
        office.app.data.write([&](Transaction& t) {
            t.updateWhere(
                lightTstable, [&](const Row& r) { return r[lightTstable.areano] == Text(areaNo); },
                [&](Row& r) { r.setValue(field, value); });
        });
    }
    Office office;
};

class LightTableMap : public testing::Test {
protected:
    // Area A has table 1 seated at 12:00 with 3 guests and 450.5, area B has only a colour on its
    // table 2, and order T1 stands on desk A1.
    LightTableMap() {
        Row a = area("A");
        a.setValue(L::ttime(1), Text("12:00")).setValue(L::tmqty(1), Decimal(3)).setValue(L::tamo(1), "450.5"_dec);
        Row b = area("B");
        b.setValue(L::tabcolor(2), Decimal(0xAABBCC));
        station.office.add(lightTstable, {a, b});
        station.office.add(toutp, {toutp.blankRow().set(toutp.tradeno, Text("T1")).set(toutp.deskno, Text("A1"))});
    }
    // Reads the file with an outside reader, so a test sees what is really on disk: one line per
    // area, with the fields of tables 1 and 2.
    std::string stored() {
        return python("import dbfread\nfor r in dbfread.DBF(sys.argv[1], encoding='cp950'):\n"
                      "    print(r['AREANO'], r['TTIME1'], r['TMQTY1'], r['TAMO1'], r['TTIME2'], r['TMQTY2'], "
                      "r['TAMO2'], r['TABCOLOR2'], sep='|')",
                      station.office.app.data.path() / "tstable.dbf");
    }
    std::string heads() {
        return python(
            "import dbfread\nfor r in dbfread.DBF(sys.argv[1]):\n    print(r['TRADENO'], r['DESKNO'], sep='|')",
            station.office.app.data.path() / "toutp.dbf");
    }
    LightStation station;
};

TEST_F(LightTableMap, OpeningATableShowsItsFieldsOfTheAreaRow) {
    std::vector<OrderingCall> calls;
    station.withMap(Text("A"), [&](TableMapHost& map) {
        map.host.windows.output4 = [&](const OrderingCall& call) { calls.push_back(call); };
        map.map.paddmode = true;
        LightTableButton* first = map.lightTable(1);
        first->execbtn->click();
        EXPECT_EQ(first->tbnowcond->text(), "用餐中");
        EXPECT_EQ(first->tbintime->text(), "12:00");
        // The tile rounds 450.5 to 451; the stored amount keeps its decimal, as the move test
        // shows.
        EXPECT_EQ(first->tbinpno->text(), "3人$451");
        EXPECT_EQ(first->tableform->colour(), map.map._xUseColor);
        // 138 / 60 is 2.3, so the bar may grow past the table's width.
        EXPECT_EQ(first->barWidth(), first->tableform->width() * 23 / 10); // 138 of 60 minutes, ahead of now
        EXPECT_FALSE(map.map.paddmode);
        EXPECT_TRUE(map.timer1.isActive());
        // Each command stops the timer on a free table, and it is started again by hand so that
        // the next round proves its own stop. None of them may open an order: the check below
        // still counts one call.
        for (int command : {Reserve, Split, Merge, MergeForCheckout}) {
            map.map.pcmdtype = command;
            map.lightTable(2)->execbtn->click();
            EXPECT_FALSE(map.timer1.isActive());
            map.timer1.start();
        }
    });
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].tableno, Text("A1"));
    EXPECT_EQ(calls[0].area, Text("A"));
    EXPECT_EQ(calls[0].staff, Text("U1"));
    EXPECT_TRUE(calls[0].addmode);
    EXPECT_TRUE(station.office.said().isEmpty());
}

TEST_F(LightTableMap, AMoveToAnotherAreaCarriesEveryDecimalAndRefusesATableSeatedMeanwhile) {
    LightStation other(station.office.app.folder);
    station.office.dialogs.answers = {Answer::Yes, Answer::Yes};
    station.withMap(Text("A"), [&](TableMapHost& map) {
        map.command(Move);
        map.lightTable(1)->execbtn->click();
        EXPECT_EQ(map.map.poldtradeno, Text("T1"));
        map.loadArea(Text("B")); // the target is on the other area's map
        // Runs while the question is on the screen: B1 was free when touched and is taken before
        // the answer counts, so the move has to look again at the stored row.
        station.office.dialogs.meanwhile = [&](const MessageBox& box) {
            if (box.text == "確定換桌至B1?")
                other.set("B", L::ttime(1), Text("09:30"));
        };
        map.lightTable(1)->execbtn->click();
        EXPECT_EQ(station.office.said(), QStringList({"確定換桌至B1?", "本桌不是空桌,無法執行換桌作業,請重新點選"}));
        EXPECT_EQ(heads(), "T1|A1\n");

        station.office.dialogs.meanwhile = {};
        map.loadArea(Text("A"));
        map.command(Move);
        map.lightTable(1)->execbtn->click();
        map.loadArea(Text("B"));
        map.lightTable(2)->execbtn->click();
        // said() gives only what came since it was last asked, so the first attempt's messages are
        // not repeated.
        EXPECT_EQ(station.office.said(), QStringList({"確定換桌至B2?", "換桌完成!"}));
        EXPECT_EQ(map.map.pcmdtype, Ordering);
        EXPECT_TRUE(map.timer1.isActive());
    });
    EXPECT_EQ(heads(), "T1|B2\n");
    // A1's fields are cleared and arrive whole at B2. B1 keeps the other station's 09:30, and B2
    // its own colour, 0xAABBCC, which is 11189196.
    EXPECT_EQ(stored(), "A||0|0.0||0|0.0|0\nB|09:30|0|0.0|12:00|3|450.5|11189196\n");
}

TEST_F(LightTableMap, ATableSeatedBeforeMidnightIsTimedFromYesterday) {
    station.set("A", L::ttime(2), Text("23:50"));
    station.set("A", lightTstable.usetime, Decimal(100));
    // The clock is earlier in the day than the seating, so the count runs over midnight: 10
    // minutes before and 10 after make 20.
    station.office.app.clock = [] { return QDateTime(QDate(2025, 3, 16), QTime(0, 10)); };
    station.withMap(Text("A"), [&](TableMapHost& map) {
        LightTableButton* late = map.lightTable(2);
        ASSERT_TRUE(late);
        EXPECT_EQ(late->tbintime->text(), "23:50");
        EXPECT_EQ(late->barWidth(), late->tableform->width() / 5); // 20 of 100 minutes
    });
}

TEST_F(LightTableMap, EnglishModeSpeaksEnglish) {
    station.office.app.marks.put(Mark{'0', 97}, '!');
    station.withMap(Text("A"), [&](TableMapHost& map) {
        map.lightTable(1)->execbtn->click();
        EXPECT_EQ(map.lightTable(1)->tbnowcond->text(), "Dine In");
        EXPECT_EQ(map.lightTable(1)->tbinpno->text(), "3人$451");
        map.command(Move);
        map.lightTable(2)->execbtn->click();
        map.command(Clear);
        // The first touch puts the table on the list and the second is answered with a message, so
        // the list holds ,2 once.
        map.lightTable(2)->execbtn->click();
        map.lightTable(2)->execbtn->click();
        EXPECT_EQ(map.map.ppklist, ",2");
    });
    EXPECT_EQ(station.office.said(), QStringList({"This table without order item,not required to perform change table!",
                                                  "This table has been selected,do not have to repeat the selected"}));
}

} // namespace
} // namespace revoz::pos
