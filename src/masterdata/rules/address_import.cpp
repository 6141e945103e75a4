/*
 * Turns the flat rows of the postal file into a tree of numbered nodes, and loads such a tree into
 * the data folder. Both runs read through readLike and gather everything in memory before they
 * write, so a source that fails midway leaves the target as it was. TreeBuilder makes counties,
 * then districts, then roads, because each level needs the numbers given to the one above.
 */
#include "masterdata/rules/address_import.h"

#include "masterdata/rules/address_tree.h"
#include "platform/os/files.h"
#include "platform/tables/free_table.h"
#include "platform/tables/row_converter.h"
#include "schema/address_files.h"

namespace revoz {
namespace {

// Each level is numbered in one run over the whole country.
constexpr int countyBase = 100'000, districtBase = 200'000, roadBase = 300'000;

/// Hands over each row of a file that has all the text fields of `model`.
void readLike(const Table& model, const Path& file, FreeTable::Access access, const Progress& progress,
              const std::function<void(const Row&)>& take) try {
    FreeTable source(file, access);
    // The columns are checked before the first row is handed over, so `take` can read every field
    // of `model` from each row.
    for (const Column& wanted : model.shape().columns()) {
        const Column* column = source.shape().find(wanted);
        if (!column || column->type != FieldType::Text)
            throw FileDamaged(file);
    }
    for (const Row& row : source.rows()) {
        take(row);
        progress.show(row.id().record, source.recordCount());
    }
} catch (const FileDamaged&) {
    // Only a damaged or unsuitable file gets this message; other errors, such as a file in use,
    // pass through unchanged.
    throw Error("所選擇的匯入檔格式不正確，請確認");
}

/// By bytes, so that a character which would not survive a trip through Unicode stays as it is.
Text withoutFullWidthSpaces(const Text& text) {
    std::string kept;
    for (std::string_view rest = text.bytes(); !rest.empty();) {
        // Walks by whole characters, one byte or two. A plain search for the bytes A1 40 would
        // also hit the middle of A4 A1 40, which is the character A4 A1 followed by "@". At the
        // end of the text substr yields just what is left, so remove_prefix cannot overrun.
        const std::string_view character = rest.substr(0, big5::boundary(rest, 1) == 1 ? 1 : 2);
        if (character != "\xA1\x40")
            kept += character;
        rest.remove_prefix(character.size());
    }
    return Text::fromBytes(kept);
}

/// One row of the postal file.
struct Stretch {
    Text city, area, road, zipcode, zip3a, scoop;
};

// All the work happens in the constructor; afterwards `nodes` is complete. Numbers are raised
// before use, so the first county is 100001, the first district 200001 and the first road 300001.
// Roads can run up to 999999, beyond which serialNumber throws.
class TreeBuilder {
public:
    explicit TreeBuilder(const std::vector<Stretch>& stretches) {
        addCounties(stretches);
        addDistricts(stretches);
        int number = roadBase;
        // Roads keep the order of the file, one node for each row, even when a name repeats. at()
        // always finds the district, since addDistricts went over the same rows.
        for (const Stretch& stretch : stretches) {
            add(++number, districts_.at({stretch.city, stretch.area}), stretch.road, stretch.zipcode, stretch.city)
                .set(addr.type, "1")
                .set(addr.scoop, withoutFullWidthSpaces(stretch.scoop).trimmed());
        }
    }

    ResultSet nodes{oaddrShape()};

private:
    /// In the order of the postal code of each one's first row.
    void addCounties(const std::vector<Stretch>& stretches) {
        std::vector<const Stretch*> firsts;
        for (const Stretch& stretch : stretches) {
            // Enters the county with an empty number, just to recognise its first row; the real
            // number follows after sorting. The pointers in `firsts` stay valid because
            // `stretches` is not changed.
            if (counties_.try_emplace(stretch.city).second)
                firsts.push_back(&stretch);
        }
        // Stable, so counties with equal postal codes stay in file order.
        std::ranges::stable_sort(firsts, {}, &Stretch::zipcode);
        int number = countyBase;
        for (const Stretch* first : firsts)
            counties_[first->city] = add(++number, {}, first->city, first->zip3a, first->city)[addr.serno];
    }

    /// In the order of the county's name and their own.
    void addDistricts(const std::vector<Stretch>& stretches) {
        // The map does the sorting, and try_emplace keeps the area code of the district's first
        // row.
        std::map<std::pair<Text, Text>, Text> areaCodes;
        for (const Stretch& stretch : stretches)
            areaCodes.try_emplace({stretch.city, stretch.area}, stretch.zip3a);
        int number = districtBase;
        for (const auto& [place, areaCode] : areaCodes) {
            const auto& [city, area] = place;
            districts_[place] = add(++number, counties_.at(city), area, areaCode, city)[addr.serno];
        }
    }

    // Makes a node of type "0", as counties and districts are. It returns the node so that the
    // constructor can turn a road's into "1" and add the remark.
    Row& add(int number, const Text& parent, const Text& name, const Text& areano, const Text& city) {
        Row& node = nodes.add().set(addr.serno, serialNumber(number)).set(addr.fatherno, parent).set(addr.type, "0");
        return node.set(addr.name, name).set(addr.areano, areano).set(rall1.city, city);
    }

    // Serial numbers by name.
    std::map<Text, Text> counties_;
    // Keyed by county and district together, because different counties have districts of the same
    // name.
    std::map<std::pair<Text, Text>, Text> districts_;
};

} // namespace

bool convertAddresses(const Path& postalFile, const Path& oaddr, const Progress& progress) {
    std::vector<Stretch> stretches;
    readLike(rall1, postalFile, FreeTable::Access::ReadAlone, progress, [&](const Row& row) {
        stretches.push_back({row[rall1.city], row[rall1.area], row[rall1.road], row[rall1.zipcode], row[rall1.zip3a],
                             row[rall1.scoop]});
    });
    // Tested before the tree is built, so a refusal leaves `oaddr` untouched.
    const auto tooLong = [](const Stretch& stretch) {
        return stretch.city.width() > rall1.city.width || stretch.area.width() > addr.name.width;
    };
    if (std::ranges::any_of(stretches, tooLong))
        return false;
    const TreeBuilder tree(stretches);
    replaceFileBy(oaddr, [&](const Path& aside) { FreeTable::create(aside, tree.nodes.shape(), tree.nodes.rows()); });
    return true;
}

void importAddresses(DataFolder& data, const Path& oaddr, const Progress& progress) {
    ResultSet nodes(addr.shape());
    readLike(addr, oaddr, FreeTable::Access::Read, progress, [&](const Row& row) {
        // Cut, a node's number or its parent's could become another node's.
        for (const TextField& code : {addr.serno, addr.fatherno})
            requireWhole(row, code, code.width);
        nodes.add(row);
    });
    // Reached only when all rows were read and their numbers checked; until here the stored tree
    // is unchanged.
    data.zap(addr, nodes.rows());
}

} // namespace revoz
