/*
 * Keeps the mark strings and reads or writes them by place. Positions count from 1 and bytes from
 * 0, hence the start - 1. Reads past a string's end give a blank or a shorter slice, while put
 * lengthens the string first. Both find their string through string(), which throws on an unknown
 * suffix.
 */
#include "core/marks.h"

#include "platform/os/paths.h"
#include "platform/values/error.h"

#include <utility>

namespace revoz {
namespace {

constexpr int zeroFilled = 400;

bool isLettered(char suffix) {
    return suffix >= 'a';
}

} // namespace

Marks Marks::fresh() {
    Marks marks;
    // normalise zero-fills blank strings except '1', so '1' gets its zeros here; its positions 401
    // to 500 then become blanks.
    marks.string('1').assign(zeroFilled, '0');
    marks.normalise();
    // Texts start blank: filled with "0" they would read "00000000".
    for (const Mark place : {mark::ledgerFolder, mark::salesFolder, mark::telephonyFolder, mark::extension,
                             mark::smsAccount, mark::smsPassword, mark::logoPicture, mark::bannerPicture})
        marks.put(place, Text());
    for (int i = 0; i < 8; ++i)
        marks.put(mark::voucherItems[i], Text());
    for (int i = 0; i < 5; ++i) {
        marks.put(mark::customerCaptions[i], Text());
        marks.put(mark::supplierCaptions[i], Text());
    }
    marks.put(mark::pictureFolder, "jpg\\");
    return marks;
}

QString Marks::nameOf(char string) {
    return string == '1' ? QString("_xsysmark") : QString("_xsysmark") + string;
}

void Marks::normalise() {
    for (const char suffix : suffixes) {
        std::string& bytes = string(suffix);
        // A blank numbered string ends as 400 zeros and 100 blanks, a lettered one as 500 zeros. A
        // lettered string with content keeps its length.
        if (suffix != '1' && bytes.find_first_not_of(' ') == std::string::npos)
            bytes.assign(isLettered(suffix) ? length : zeroFilled, '0');
        if (!isLettered(suffix))
            bytes.resize(length, ' ');
    }
}

const std::string& Marks::string(char suffix) const {
    const std::size_t index = suffixes.find(suffix);
    if (index == std::string_view::npos)
        throw Error("無此參數字串");
    return strings_[index];
}

std::string& Marks::string(char suffix) {
    return const_cast<std::string&>(std::as_const(*this).string(suffix));
}

char Marks::at(Mark place) const {
    const std::string& bytes = string(place.string);
    return place.start >= 1 && std::size_t(place.start) <= bytes.size() ? bytes[place.start - 1] : ' ';
}

int Marks::digit(Mark place) const {
    const char c = at(place);
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

Text Marks::text(Mark place) const {
    const std::string bytes =
        getNmark(place.string == '1' ? "" : std::string(1, place.string), place.start, place.width);
    // A single "0" is a value in its own right, so only wider places count all zeros as empty.
    return place.width > 1 && bytes == std::string(place.width, '0') ? Text() : Text::fromBytes(bytes).trimmed();
}

void Marks::put(Mark place, char value) {
    put(place, Text::fromBytes({&value, 1}));
}

void Marks::put(Mark place, const Text& value) {
    std::string& bytes = string(place.string);
    // Grows a short string with blanks, as replace throws when its start lies past the end.
    bytes.resize(std::max<std::size_t>(bytes.size(), place.start - 1 + place.width), ' ');
    bytes.replace(place.start - 1, place.width, value.padded(place.width));
}

DateStyle Marks::dateStyle() const {
    switch (at(mark::dateStyle)) {
    case '1': return DateStyle::MonthDayYear;
    case '2': return DateStyle::YearMonthDay;
    case '3': return DateStyle::DayMonthYear;
    default: return DateStyle::Taiwan;
    }
}

std::string Marks::getNmark(std::string_view suffix, int start, int count) const {
    const std::string name = lowerCase(Text::fromBytes(suffix).trimmed().bytes());
    // An empty suffix means string '1'; "1" itself or a longer name becomes '?', which string()
    // refuses.
    const std::string& bytes = string(name.empty() ? '1' : name.size() == 1 && name != "1" ? name[0] : '?');
    return start < 1 || count < 1 || std::size_t(start) > bytes.size() ? "" : bytes.substr(start - 1, count);
}

Marks Marks::masked() const {
    Marks copy = *this;
    // The stars fill all 20 positions whatever the password's length; an unset one stays visibly
    // empty.
    if (!text(mark::smsPassword).empty())
        copy.put(mark::smsPassword, QString(mark::smsPassword.width, '*'));
    return copy;
}

} // namespace revoz
