/*
 * Loads the children of one node for editing and saves the ticked ones. A save runs in a single
 * transaction: StoredTree first gathers row ids, the largest number and the siblings' type, then
 * each ticked line updates its node or is appended as a new one.
 */
#include "masterdata/rules/address_tree.h"

#include <unordered_map>

namespace revoz {
namespace {

constexpr int firstSerial = 100'001, lastSerial = 999'999;

/// What a save must know of the stored tree. `addr` has no tag, so all of it is gathered in one pass.
class StoredTree {
public:
    StoredTree(Reader& db, const Text& parent) {
        Text lastSibling;
        for (const Row& node : db.all(addr)) {
            const Text serno = node[addr.serno];
            ids_.try_emplace(serno, node.id());
            largest_ = std::max(largest_, std::atoi(serno.bytes().c_str()));
            // The type comes from the sibling with the highest number, whatever the order of the
            // rows. Without siblings it stays empty.
            if (node[addr.fatherno] == parent && serno >= lastSibling) {
                lastSibling = serno;
                siblingType = node[addr.type];
            }
        }
    }

    // A line without a number is new and must not match a stored row whose number is blank. The
    // empty RowId counts as not found.
    RowId find(const Text& serno) const {
        const auto found = serno.empty() ? ids_.end() : ids_.find(serno);
        return found == ids_.end() ? RowId() : found->second;
    }

    /// One more than the largest; when the numbers have run out, the lowest that is free.
    Text takeSerial() {
        // With 300250 as the largest, the next is 300251. With 999999, or with no number at all,
        // the search climbs from 100001 past those taken. try_emplace also reserves the number, so
        // two new lines in one save cannot share it. When none is free, serialNumber throws at
        // 1000000 and ends the loop.
        int number = largest_ > 0 && largest_ < lastSerial ? largest_ + 1 : firstSerial;
        while (!ids_.try_emplace(serialNumber(number)).second)
            ++number;
        largest_ = std::max(largest_, number);
        return serialNumber(number);
    }

    Text siblingType;

private:
    std::unordered_map<Text, RowId> ids_;
    int largest_ = 0;
};

void copyEdits(const Row& line, Row& node) {
    for (const TextField& field : {addr.name, addr.areano, addr.scoop})
        node.set(field, line[field]);
}

} // namespace

Shape nodeListShape() {
    return addr.shape().with({nodeTicked});
}

ResultSet childrenOf(DataFolder& data, const Text& parent) {
    ResultSet children = data.read([&](Reader& db) {
        ResultSet found(nodeListShape());
        for (const Row& node : db.matching(addr.fatherno, parent))
            found.add(node);
        return found;
    });
    children.sortBy({addr.serno});
    return children;
}

void saveTickedNodes(DataFolder& data, const Text& parent, const ResultSet& list) {
    data.write([&](Transaction& db) {
        StoredTree tree(db, parent);
        for (const Row& line : list) {
            if (line[nodeTicked] != 1)
                continue;
            // A line whose number is no longer stored is appended like a new one, under a fresh
            // number.
            if (const RowId id = tree.find(line[addr.serno])) {
                db.update(addr, id, [&](Row& node) { copyEdits(line, node); });
                continue;
            }
            Row node = addr.blankRow();
            node.set(addr.serno, tree.takeSerial()).set(addr.fatherno, parent).set(addr.type, tree.siblingType);
            copyEdits(line, node);
            db.append(addr, node);
        }
    });
}

// Padded to a fixed width, 42 becoming "000042", so that sorting the texts also sorts the numbers.
Text serialNumber(int number) {
    if (number > lastSerial)
        throw ValueTooWide();
    return QString::number(number).rightJustified(6, '0');
}

} // namespace revoz
