// `getaddr`: composes an address from the address tree and a keypad of words, and answers it.
#include "masterdata/forms.h"

#include "framework/windows/dialog.h"
#include "masterdata/address_picker.h"
#include "schema/st.h"

namespace revoz {
namespace {

const TextField composed("address", 100);

// All input meets in the one box: the level buttons append a picked name, the keys a single word,
// and both go through write. A picked county or district is also kept by its serial number,
// because the next level is chosen among that node's children.
class AddressKeypad : public Dialog {
public:
    explicit AddressKeypad(const Opening& opening) : Dialog(opening, "地址輸入法") {
        const Item address = text(composed).width(80);
        const Beside levels{button("縣   市", [this] { pickPlace({}, county_); }).named("countybtn"),
                            button("鄉鎮市區", [this] { pickPlace(county_, district_); }).named("districtbtn"),
                            button("路 村 街", [this] { pickRoad(); }).named("roadbtn"), space()};
        setContent(Stack{Section{"", Line{Stack{address, levels}}},
                         Section{"", Line{Stack{keys("縣市鄉鎮區村里街路段巷弄號樓室"),
                                                keys("一二三四五六七八九十佰仟"), keys("0123456789之零拾萬")}}}});
    }

private:
    Item keys(const QString& words) {
        std::vector<Item> row;
        // Iterating over a QString yields single UTF-16 units, so each character here must fit in
        // one; a rarer one would be split over two keys.
        for (const QString word : words) {
            Button& key = button(word, [this, word] { write(soFar() + word); }).small().named(word);
            key.widget()->setFixedSize(32, 32);
            row.emplace_back(key);
        }
        row.push_back(space());
        return Beside(row);
    }

    Text soFar() const { return get(composed).trimmed(); }

    // What goes beyond the box's width is cut off at the end, so a full box takes no further
    // words. The cursor returns to the end for typing on.
    void write(const Text& address) {
        set(composed, address.cut(composed.width));
        editor(composed).focusAtEnd();
    }

    // An empty parent stands for the top level, as the county button uses it. Without a pick
    // `kept` holds the former place, and the text is written back as it was.
    void pickPlace(const Text& parent, Text& kept) {
        const auto place = pickChildOf(app, parent);
        if (place)
            kept = place->serno;
        write(place ? soFar() + place->name : get(composed));
    }

    /// The road's postal code goes in front, in all its five places.
    void pickRoad() {
        const auto road = pickChildOf(app, district_);
        write(road ? Text::fromBytes(road->areano.padded(addr.areano.width) + (soFar() + road->name).bytes())
                   : get(composed));
    }

    // Answers what stands in the box, with anything typed by hand.
    void accept() override { finish(get(composed)); }

    // The serial numbers of the last picks.
    Text county_, district_;
};

} // namespace

void registerAddressKeypad(FormRegistry& forms) {
    forms.add<AddressKeypad>({"getaddr", opened});
}

} // namespace revoz
