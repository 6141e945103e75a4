// Text as the tables hold it: Big5 bytes without trailing blanks.
//
// Width and order go by bytes. The second byte of a Chinese character can be an ASCII one (許 ends in '\'), so
// everything here steps by characters. A Text that is only copied keeps its bytes, also those that would not survive
// a trip through Unicode.
#pragma once

#include <QString>

#include <compare>
#include <string>
#include <string_view>

namespace revoz {

class Text {
public:
    Text() = default;
    /// Throws NotBig5 for a character that cannot be stored.
    Text(const QString& unicode);
    Text(const char* utf8) : Text(QString::fromUtf8(utf8)) {}
    Text(const Text&) = default;
    Text(Text&&) = default;
    Text& operator=(const Text&) & = default;
    Text& operator=(Text&&) & = default;

    static Text fromBytes(std::string_view big5);
    /// For text that is only displayed or logged: what Big5 lacks is left out.
    static Text lossy(const QString& unicode);

    QString str() const;
    const std::string& bytes() const { return bytes_; }
    int width() const { return int(bytes_.size()); }
    bool empty() const { return bytes_.empty(); }

    /// The longest beginning that fits the width without halving a character.
    Text cut(int width) const;
    /// Exactly `width` bytes: cut, then filled with blanks.
    std::string padded(int width) const;
    /// Without leading blanks too.
    Text trimmed() const;
    bool beginsWith(const Text& part) const;
    bool contains(const Text& part) const;

    friend Text operator+(const Text& a, const Text& b) { return fromBytes(a.bytes_ + b.bytes_); }
    friend bool operator==(const Text&, const Text&) = default;
    friend std::strong_ordering operator<=>(const Text&, const Text&) = default;

private:
    std::string bytes_;
};

namespace big5 {

QString decode(std::string_view bytes);
/// Keeps trailing blanks. Throws NotBig5.
std::string encode(const QString& unicode);
/// Bytes the text would take; a character that Big5 lacks counts two.
int width(const QString& unicode);
/// The length of the longest beginning of `bytes` that is at most `limit` long and ends between characters.
std::size_t boundary(std::string_view bytes, std::size_t limit);

} // namespace big5

/// Turns the full-width forms an input method gives (１２３．) into their ASCII twins.
QString foldFullWidth(QString text);
/// The other way: ASCII letters, digits, signs and blanks as their full-width twins, for displays that show only
/// double-width cells.
QString widenHalfWidth(QString text);

} // namespace revoz

template <>
struct std::hash<revoz::Text> {
    std::size_t operator()(const revoz::Text& text) const noexcept { return std::hash<std::string>()(text.bytes()); }
};
