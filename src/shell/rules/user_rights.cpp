/*
 * Makes, compares and reads the rights rows that say what a user may do in each function of the
 * menu. The template, made from the menu if its file is missing, supplies the functions; earlier
 * rows supply the flags. Before rows are stored, completeRights packs their flags into the string
 * that signing in reads, and storedRights brings them back in the order of the menu.
 */
#include "shell/rules/user_rights.h"

#include "platform/tables/free_table.h"
#include "schema/ck.h"
#include "shell/rules/menu_table.h"

#include <span>

namespace revoz {
namespace {

// The highest pad number that positionOf accepts, well above the pads that the menu has now.
constexpr int matrixPads = 60;

void createTemplate(const Path& file, const Screens& screens) {
    ResultSet functions({useritem.funno, useritem.funname, useritem.rem, useritem.menucol, useritem.menurow});
    for (const MenuPad& pad : menuPads(screens)) {
        for (const MenuBar& bar : pad.bars) {
            // Help and exit bars get no row, so no right can be withheld for them.
            if (bar.kind == MenuBar::Kind::Form || bar.kind == MenuBar::Kind::Module)
                functions.add()
                    .set(useritem.funno, functionCode(bar.position))
                    .set(useritem.funname, bar.prompt)
                    .set(useritem.menucol, bar.position.pad)
                    .set(useritem.menurow, bar.position.function);
        }
    }
    FreeTable::create(file, functions.shape(), functions.rows());
}

// The result points into `rows`, so it holds only as long as that set lives unchanged. It is null
// when no row matches.
const Row* firstWith(const ResultSet& rows, const TextField& field, const Row& like) {
    const auto found = std::ranges::find(rows, like[field], [&](const Row& row) { return row[field]; });
    return found == rows.end() ? nullptr : &*found;
}

} // namespace

const std::array<RightsFlag, 10>& rightsFlags() {
    static const std::array<RightsFlag, 10> flags{{{useritem.ok0, "可用"},
                                                   {useritem.ok1, "新增"},
                                                   {useritem.ok2, "查詢"},
                                                   {useritem.ok3, "修改"},
                                                   {useritem.ok4, "刪除"},
                                                   {useritem.ok5, "列印"},
                                                   {useritem.ok6, "成本"},
                                                   {useritem.ok7, "預1"},
                                                   {useritem.ok8, "預2"},
                                                   {useritem.ok9, "預3"}}};
    return flags;
}

// Two digits each keep the codes in menu order when sorted as text: "08-03" comes before "08-11".
Text functionCode(MenuPosition position) {
    return QString::asprintf("%02d-%02d", position.pad, position.function);
}

std::optional<MenuPosition> positionOf(const Text& functionCode) {
    const QString code = functionCode.str();
    // Reads characters 1 to 2 and 4 to 5 and ignores the one between. Text that is no number
    // becomes 0, which the lower bounds then refuse.
    const MenuPosition position{code.left(2).toInt(), code.mid(3, 2).toInt()};
    const bool inside = position.pad >= 1 && position.pad <= matrixPads && position.function >= 1;
    return inside ? std::optional(position) : std::nullopt;
}

ResultSet rightsTemplate(const Context& context, const Screens& screens) {
    std::optional<Path> file = context.find("menuitem.dbf");
    if (!file)
        createTemplate(*(file = context.data.path() / "MENUITEM.DBF"), screens);
    FreeTable stored(*file);
    ResultSet functions(useritem_v.shape);
    // The ids are cleared because they number the rows of the template file, not those of the
    // rights table.
    for (const Row& row : stored.rows())
        functions.add(row).setId({});
    return functions;
}

// One function missing or renamed is enough for false. Rows that the template no longer has do not
// count, so they alone do not make the rights outdated.
bool followsTemplate(const ResultSet& rights, const ResultSet& functions) {
    return std::ranges::all_of(functions, [&](const Row& function) {
        const Row* row = firstWith(rights, useritem.funno, function);
        return row && (*row)[useritem.funname] == function[useritem.funname];
    });
}

// Matches by name, not by code, so a function that moved from 08-03 to 08-05 keeps its flags and
// takes the new code. Rows whose name left the template are dropped.
ResultSet rightsFor(ResultSet functions, const ResultSet& earlier) {
    for (Row& row : functions.rows()) {
        const Row* before = firstWith(earlier, useritem.funname, row);
        for (const RightsFlag& flag : rightsFlags())
            row.set(flag.field, !before || (*before)[flag.field]);
    }
    return functions;
}

void followUsableFlag(Row& rights) {
    const bool usable = rights[useritem.ok0];
    const auto others = std::span(rightsFlags()).subspan(1);
    // Usable with at least one other right is a deliberate choice and stays. Otherwise all nine
    // others take the value of the first flag: off with it, or on if it stands alone.
    if (usable && std::ranges::any_of(others, [&](const RightsFlag& flag) { return rights[flag.field]; }))
        return;
    for (const RightsFlag& flag : others)
        rights.set(flag.field, usable);
}

// A row with only the first three flags set gets "1110000000". Call it after the last change to
// the flags, as the string does not follow them by itself.
void completeRights(Row& rights, const Text& user) {
    QString flags;
    for (const RightsFlag& flag : rightsFlags())
        flags += rights[flag.field] ? '1' : '0';
    rights.set(useritem.usright, flags).set(useritem.logno, user).set(useritem.logid, {});
}

ResultSet storedRights(Reader& db, const Text& user) {
    ResultSet rights(useritem.shape());
    for (const Row& row : db.matching(useritem.logno, user))
        rights.add(row).set(useritem.logid, {}); // earlier versions copied the password here
    rights.sortBy({useritem.funno});
    return rights;
}

} // namespace revoz
