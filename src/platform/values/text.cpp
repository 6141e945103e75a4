/*
 * Converts between Unicode and Big5 through two lookup tables, and cuts, pads and searches the
 * stored bytes in steps of whole characters. Text::fromBytes strips trailing blanks and NULs, and
 * the constructor from Unicode, lossy, cut and trimmed all end in it, which is why equality and
 * order can compare bytes directly. characterLength decides for decoding, cutting and searching
 * alike whether a position holds one byte or two.
 */
#include "platform/values/text.h"

#include "platform/values/error.h"

#include <QStringConverter>

#include <algorithm>
#include <cstring>
#include <vector>

namespace revoz {
namespace {

bool isLead(unsigned char byte) {
    return byte >= 0x81 && byte <= 0xFE;
}

bool isTrail(unsigned char byte) {
    return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0xA1 && byte <= 0xFE);
}

// A lead byte without a valid second byte counts as one, so damaged text still moves forward and
// nothing past the end is read. The position must lie inside bytes.
std::size_t characterLength(std::string_view bytes, std::size_t at) {
    return isLead(bytes[at]) && at + 1 < bytes.size() && isTrail(bytes[at + 1]) ? 2 : 1;
}

/// Both directions of the code page as flat tables, taken once from the codec. "windows-950" is the one that keeps
/// the user-defined characters which offices use for names.
struct CodePage {
    // Both tables are indexed by the 16-bit number itself, and zero marks an entry without a
    // counterpart.
    std::vector<char16_t> toUnicode = std::vector<char16_t>(0x10000);
    std::vector<std::uint16_t> toBig5 = std::vector<std::uint16_t>(0x10000);

    CodePage() {
        QStringDecoder decoder("windows-950");
        QStringEncoder encoder("windows-950");
        if (!decoder.isValid())
            throw Error("本機缺少Big5字碼表(windows-950)");
        for (unsigned code = 0x8140; code <= 0xFEFE; ++code) {
            if (!isTrail(code & 0xFF))
                continue;
            const char pair[] = {char(code >> 8), char(code)};
            const QString decoded = decoder(QByteArrayView(pair, 2));
            if (decoded.size() != 1 || decoded[0] == QChar::ReplacementCharacter)
                continue;
            const char16_t unicode = toUnicode[code] = decoded[0].unicode();
            // Some characters have two codes; the codec knows which one is written.
            if (!toBig5[unicode] || QByteArray(encoder(decoded)) == QByteArrayView(pair, 2))
                toBig5[unicode] = code;
        }
    }
};

const CodePage& codePage() {
    // Built on first use; if the constructor throws, the next call tries again.
    static const CodePage page;
    return page;
}

std::string encodeText(const QString& unicode, bool skipMissing) {
    std::string bytes;
    bytes.reserve(unicode.size());
    for (qsizetype i = 0; i < unicode.size(); ++i) {
        const char16_t unit = unicode[i].unicode();
        if (unit < 0x80)
            bytes += char(unit);
        else if (const unsigned code = codePage().toBig5[unit])
            bytes += {char(code >> 8), char(code)};
        else if (!skipMissing)
            throw NotBig5(unicode.mid(i, unicode[i].isHighSurrogate() ? 2 : 1).toStdString());
    }
    return bytes;
}

} // namespace

QString big5::decode(std::string_view bytes) {
    QString text(qsizetype(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        const unsigned char byte = bytes[at];
        if (byte < 0x80) {
            *out++ = QChar(byte);
            continue;
        }
        char16_t unicode = 0;
        // The second byte is consumed here, so a pair without a mapping becomes one replacement
        // character, not two.
        if (characterLength(bytes, at) == 2)
            unicode = codePage().toUnicode[byte << 8 | static_cast<unsigned char>(bytes[++at])];
        *out++ = unicode ? QChar(unicode) : QChar(QChar::ReplacementCharacter);
    }
    text.truncate(out - text.constData());
    return text;
}

std::string big5::encode(const QString& unicode) {
    return encodeText(unicode, false);
}

int big5::width(const QString& unicode) {
    int bytes = 0;
    // Each half of a surrogate pair counts one, so the pair counts two.
    for (const QChar c : unicode)
        bytes += c.unicode() < 0x80 || c.isSurrogate() ? 1 : 2;
    return bytes;
}

std::size_t big5::boundary(std::string_view bytes, std::size_t limit) {
    if (bytes.size() <= limit)
        return bytes.size();
    std::size_t at = 0;
    // Two double-byte characters with a limit of 3 stop at 2. The early return above keeps the
    // position inside bytes.
    while (at + characterLength(bytes, at) <= limit)
        at += characterLength(bytes, at);
    return at;
}

Text::Text(const QString& unicode) : Text(fromBytes(big5::encode(unicode))) {}

Text Text::fromBytes(std::string_view big5) {
    // Taking eight blanks at a time only shortens the work. A valid second byte is never below
    // 0x40, so no character loses its half to this stripping.
    while (big5.size() >= 8 && std::memcmp(big5.data() + big5.size() - 8, "        ", 8) == 0)
        big5.remove_suffix(8);
    while (!big5.empty() && (big5.back() == ' ' || big5.back() == '\0'))
        big5.remove_suffix(1);
    Text text;
    text.bytes_ = big5;
    return text;
}

Text Text::lossy(const QString& unicode) {
    return fromBytes(encodeText(unicode, true));
}

QString Text::str() const {
    return big5::decode(bytes_);
}

Text Text::cut(int width) const {
    return fromBytes(std::string_view(bytes_).substr(0, big5::boundary(bytes_, width)));
}

std::string Text::padded(int width) const {
    std::string bytes = bytes_.substr(0, big5::boundary(bytes_, width));
    bytes.resize(width, ' ');
    return bytes;
}

Text Text::trimmed() const {
    // An empty text gives npos, which min turns into a valid start for substr.
    return fromBytes(std::string_view(bytes_).substr(std::min(bytes_.find_first_not_of(' '), bytes_.size())));
}

bool Text::beginsWith(const Text& part) const {
    // The boundary test refuses a part that ends inside a character: the byte A4 is no beginning
    // of A4 40.
    return bytes_.starts_with(part.bytes_) && big5::boundary(bytes_, part.bytes_.size()) == part.bytes_.size();
}

bool Text::contains(const Text& part) const {
    // Stepping by characters keeps the ASCII '@' (40) from being found in the second byte of A4
    // 40.
    for (std::size_t at = 0; at < bytes_.size(); at += characterLength(bytes_, at)) {
        if (std::string_view(bytes_).substr(at).starts_with(part.bytes_))
            return true;
    }
    return part.empty();
}

QString foldFullWidth(QString text) {
    for (QChar& c : text) {
        // The full-width forms run in ASCII order: 0xFF11 is 0x10 past 0xFF01, and '!' + 0x10 is
        // '1'.
        if (c.unicode() >= 0xFF01 && c.unicode() <= 0xFF5E)
            c = QChar(c.unicode() - 0xFF01 + '!');
        else if (c.unicode() == 0x3000)
            c = u' ';
        else if (c.unicode() == 0x3002) // the full stop that an input method gives for the point
            c = u'.';
    }
    return text;
}

QString widenHalfWidth(QString text) {
    for (QChar& c : text) {
        if (c.unicode() >= '!' && c.unicode() <= '~')
            c = QChar(c.unicode() - '!' + 0xFF01);
        else if (c == u' ')
            c = QChar(0x3000);
    }
    return text;
}

} // namespace revoz
