// One level of the address keypad, on a tree of 100,000 nodes. Neither side has an index.
#include "bench.h"

#include "masterdata/rules/address_tree.h"

namespace revoz::bench {
namespace {

const Cases addresses({"address-level"}, [] {
    Office office;
    fillTable(office.app.data, addr, 100'000, [](int n) {
        Row road = addr.blankRow();
        // Spreads the nodes over 370 parents, 200001 to 200370, each with 270 or 271 children.
        // Parent 200100, the one asked for below, gets the rows where n % 370 is 99, which makes
        // 271. The nodes' own numbers start at 300001, so none is its own parent.
        road.set(addr.serno, serialNumber(300'001 + n)).set(addr.fatherno, serialNumber(200'001 + n % 370));
        return road.set(addr.name, "青禾路")
            .set(addr.areano, "10091")
            .set(addr.type, "1")
            .set(addr.scoop, "單 99號以下");
    });
    PlainSqlite plain;
    plain.copy(office.app.data, addr);
    auto roads = plain.prepare("SELECT * FROM addr WHERE fatherno = ? ORDER BY serno");
    const Text district = "200100";
    compare(
        "address-level", 2.0, [&] { return std::to_string(childrenOf(office.app.data, district).size()); },
        [&] {
            int count = 0;
            // Stepping alone would not fetch the column values, so readAll makes SQLite deliver
            // each row in full.
            for (roads.with({district}); roads.step(); ++count)
                roads.readAll();
            return std::to_string(count);
        });
});

} // namespace
} // namespace revoz::bench
