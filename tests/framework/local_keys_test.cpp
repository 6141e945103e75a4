/*
 * Checks moves from key to key, first through localKey on a small table and then through a form
 * whose record logic carries a condition. A move takes the nearest key in its direction and passes
 * over rows outside the user's data groups or the form's condition. The groups come from the
 * context's settings, which the first test changes between calls to the same lookup.
 */
#include "framework/rules/record_logic.h"
#include "framework/windows/record_form.h"
#include "schema/ck.h"
#include "support/office.h"
#include "support/stand_ins.h"
#include "support/testing.h"

namespace revoz {
namespace {

struct GroupedTable : Table {
    // Member initialisers run before this body, so tradeno is ready when the tag is made on it.
    GroupedTable() : Table("grouped") { tag("groupedn", tradeno); }
    TextField tradeno = text("tradeno", 10);
    TextField dtgno = text("dtgno", 10);
    TextField delmark = text("delmark", 1);
};
inline const GroupedTable grouped;
inline const Database groupedDatabase{"gr", {&grouped}};

TEST(LocalServerMode, MovesKeepToTheUsersDataGroupsAndTheFormsCondition) {
    TempFolder folder;
    ScriptedDialogs dialogs;
    RecordingDesktop desktop;
    std::filesystem::create_directories(folder / "data");
    Context context(folder.path(), {&groupedDatabase}, dialogs, desktop);
    context.data.createMissing();
    context.data.write([](Transaction& db) {
        // The rows hold the awkward cases: a quote in a key, blanks in front of a group, and a row
        // marked as deleted that has the largest key.
        for (const auto& [code, group, mark] : {std::tuple("A'1", "  NORTH", ""),
                                                {"B2", "SOUTH", ""},
                                                {"C3", "NORTH", ""},
                                                {"D4", "EAST", ""},
                                                {"E5", "NORTH", "1"}}) {
            db.append(
                grouped,
                grouped.blankRow().set(grouped.tradeno, code).set(grouped.dtgno, group).set(grouped.delmark, mark));
        }
    });
    const auto notDeleted = [](const Row& row) { return row[grouped.delmark].empty(); };
    const auto find = [&](KeySeek seek, const char* current) {
        return context.data.read(
            [&](Reader& db) { return localKey(context, db, grouped.tradeno, seek, Text(current), notDeleted); });
    };
    EXPECT_EQ(find(KeySeek::Greatest, ""), Text("D4"));
    EXPECT_EQ(find(KeySeek::Above, "A'1"), Text("B2"));

    // With the mark set, NORTH,WEST leaves A'1 and C3, since B2 and D4 are of other groups and E5
    // is deleted. So the key above A'1 is now C3 and no longer B2.
    context.settings._xdtgmark = 1;
    context.settings._xdtglist = "NORTH,WEST";
    EXPECT_EQ(find(KeySeek::Least, ""), Text("A'1"));
    EXPECT_EQ(find(KeySeek::Above, "A'1"), Text("C3"));
    EXPECT_EQ(find(KeySeek::Below, "C3"), Text("A'1"));
    EXPECT_EQ(find(KeySeek::Greatest, ""), Text("C3"));
    EXPECT_EQ(find(KeySeek::Above, "C3"), std::nullopt);
    context.settings._xdtglist = "WEST";
    EXPECT_EQ(find(KeySeek::Greatest, ""), std::nullopt);
}

} // namespace
} // namespace revoz

namespace revoz {
namespace {

/// Cheques whose moves skip the void ones, by key query.
class KeyedCheques : public RecordForm {
public:
    explicit KeyedCheques(const Opening& opening) : RecordForm(opening, "票據", checkin.checkno, checkin.checkno) {
        // Of the cheques A, B, C and Z stored below, this leaves A and C, as B and Z have status
        // 6.
        logic.pcsview = [](const Row& row) { return row[checkin.outchk] != Decimal(6); };
        setContent(Section{"", Line{key(checkin.checkno, "號碼").own()}});
    }
};

TEST(LocalServerMode, AFormMovesByKeyAndAnUndoneNewRecordGivesWayToTheLargestKey) {
    Office office;
    office.app.forms.add<KeyedCheques>("keyed");
    for (const auto& [number, status] : {std::pair("A", 1), {"B", 6}, {"C", 1}, {"Z", 6}})
        office.add(checkin, {checkin.blankRow().set(checkin.checkno, number).set(checkin.outchk, status)});
    office.with("keyed", [&](Form& form) {
        alt(form, 'I');
        EXPECT_EQ(form.get(checkin.checkno), Text("A"));
        alt(form, 'K');
        EXPECT_EQ(form.get(checkin.checkno), Text("C"));
        alt(form, 'K');
        EXPECT_EQ(form.get(checkin.checkno), Text("C"));
        EXPECT_THAT(office.said(), ElementsAre("檔內無任何資料或已是最後筆資料"));
        // The new record is begun from A, so landing on C shows that undoing goes to the largest
        // key in view, neither back to A nor on to Z.
        alt(form, 'I');
        alt(form, 'A');
        alt(form, 'U');
        EXPECT_EQ(form.get(checkin.checkno), Text("C"));
    });
}

} // namespace
} // namespace revoz
