/*
 * Fills the gaps of an item from its code, and lists the items of a code range. completeItem
 * changes just the row it is given; storing it is left to the caller.
 */
#include "masterdata/rules/items.h"

namespace revoz {
namespace {

// For "1102-001" the name of the first item read that begins with "1102" is returned, even if that
// name is blank.
Text nameInSameGroup(Reader& db, const Text& code) {
    for (const Row& item : db.all(items)) {
        if (item[items.itemno].cut(4) == code.cut(4))
            return item[items.itemname];
    }
    return {};
}

} // namespace

bool lacksCode(const Row& item) {
    const Text code = item[items.itemno].trimmed();
    return code.empty() || code == "-";
}

void completeItem(DataFolder& data, Row& item) {
    if (lacksCode(item))
        return;
    const Text code = item[items.itemno];
    // The kind is the first two digits: "1102-001" gives "11".
    if (item[items.kindno].empty())
        item.set(items.kindno, code.cut(2));
    if (item[items.itemname].empty())
        item.set(items.itemname, data.read([&](Reader& db) { return nameInSameGroup(db, code); }));
}

ResultSet itemList(DataFolder& data, const Range<Text>& codes, ItemChoice choice) {
    ResultSet list = data.read([&](Reader& db) {
        const Names kindName = db.names(kind.kindno, kind.kindname);
        ResultSet found(items.shape().with({kind.kindname}));
        for (const Row& item : db.between(items.itemno, codes)) {
            // WithBalance leaves out an item whose `remaina` and `remainb` are equal, say 500 and
            // 500.
            if (choice == ItemChoice::All || item[items.remaina] != item[items.remainb])
                found.add(item).set(kind.kindname, kindName(item[items.kindno]));
        }
        return found;
    });
    list.sortBy({items.itemno});
    return list;
}

} // namespace revoz
