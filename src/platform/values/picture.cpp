/*
 * Reads pictures into counts of digits, builds new ones, and lays numbers out by them. Parsing
 * looks at the nines, the commas and the point and ignores other characters.
 */
#include "platform/values/picture.h"

#include <algorithm>

namespace revoz {

Picture Picture::parse(const QString& picture) {
    const QString whole = picture.section('.', 0, 0);
    return {int(whole.count('9')), int(picture.section('.', 1).count('9')), whole.contains(',')};
}

QString Picture::format(Decimal value) const {
    return separators ? value.grouped(decimals) : QString::fromStdString(value.fixed(decimals));
}

int Picture::width() const {
    return wholeDigits + (separators ? (wholeDigits - 1) / 3 : 0) + (decimals ? decimals + 1 : 0);
}

QString getpiccomma(int width, int decimals) {
    QString picture = "9,999,999,999,999,999,999";
    if (decimals > 0)
        picture += '.' + QString(std::min(decimals, 7), '9');
    // Taking the rightmost characters can leave a comma in front: width 4 gives ",999", which
    // becomes "9,999".
    picture = picture.right(width);
    return picture.startsWith(',') ? '9' + picture : picture;
}

QString getimk(int length, int decimals) {
    if (decimals <= 0)
        return QString(length, '9');
    return QString(std::max(0, length - decimals - 1), '9') + '.' + QString(decimals, '9');
}

QString getcomma(Decimal value, int width, int decimals) {
    // A value with no room left for a point and one decimal is written as a bare whole number.
    const bool crowded = decimals > 0 && int(value.abs().rounded(decimals).fixed(0).size()) + 2 > width;
    const QString text = crowded ? QString::fromStdString(value.fixed(0)) : value.grouped(decimals);
    // Width 10 with 2 decimals leaves room for (10 - 2 - 2) / 3 = 2 separators, so the text is
    // aligned in 12 places.
    return text.rightJustified(width + (width - decimals - 2) / 3);
}

} // namespace revoz
