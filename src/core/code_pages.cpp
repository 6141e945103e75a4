#include "core/code_pages.h"

#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/tables/free_table.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <unicode/translit.h>

namespace revoz {
namespace {

constexpr const char* gbName = "GBK";
constexpr const char* big5Name = "windows-950";

/// Maps character for character between the two scripts. Opened once.
QString transliterate(const QString& text, bool toSimplified) {
    const auto open = [](const char* id) {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Transliterator> made(
            icu::Transliterator::createInstance(icu::UnicodeString::fromUTF8(id), UTRANS_FORWARD, status));
        if (U_FAILURE(status))
            throw Error(std::string("無法載入繁簡對照表 ") + id);
        return made;
    };
    static const auto simplified = open("Hant-Hans");
    static const auto traditional = open("Hans-Hant");
    icu::UnicodeString mapped(reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
    (toSimplified ? simplified : traditional)->transliterate(mapped);
    return QString(reinterpret_cast<const QChar*>(mapped.getBuffer()), mapped.length());
}

QString decoded(std::string_view bytes, const char* codePage) {
    QStringDecoder decoder(codePage);
    return decoder(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

std::string encoded(const QString& text, const char* codePage) {
    QStringEncoder encoder(codePage);
    return QByteArray(encoder(text)).toStdString();
}

using Conversion = std::function<std::string(std::string_view)>;

Conversion conversionFor(const QString& direction) {
    const QString upper = direction.trimmed().toUpper();
    if (upper == "BIG")
        return [](std::string_view bytes) { return gb2big(bytes); };
    if (upper == "GB")
        return [](std::string_view bytes) { return big2gb(bytes, true); };
    if (upper == "GB2")
        return [](std::string_view bytes) { return big2gb(bytes, false); };
    return {};
}

bool isText(const Column& column) {
    return column.type == FieldType::Text || column.type == FieldType::Memo;
}

/// The row with each text converted, cut to its field without halving a character.
void convertRow(Row& row, const Conversion& convert) {
    for (const Column& column : row.shape().columns()) {
        if (isText(column))
            row.setAt(column, Text::fromBytes(convert(row.valueAt(column).as<Text>().bytes())));
    }
}

/// Converts a copy of the files, then puts the copy in their place.
void convertFreeTable(const Path& path, const Conversion& convert) {
    const Path folder = path.parent_path();
    const std::string stem = path.stem().string();
    const Path memo = resolvePath(folder, stem + ".FPT");
    const bool hasMemo = isFile(memo);
    // Made as new files under a fresh name, so that nothing standing at a name of the copy is written through.
    const std::string aside = "~" + std::to_string(randomId());
    const Path table = folder / (aside + ".dbf"), asideMemo = folder / (aside + ".fpt");
    try {
        copyToNewFile(path, table);
        if (hasMemo)
            copyToNewFile(memo, asideMemo);
        {
            FreeTable copy(table, FreeTable::Access::Exclusive);
            std::vector<Row> rows;
            for (const Row& row : copy.rows())
                rows.push_back(row);
            for (const Row& row : rows) {
                Row changed = row;
                convertRow(changed, convert);
                if (!changed.sameAs(row))
                    copy.update(changed);
            }
        }
        if (hasMemo)
            fileSystem().rename(asideMemo, memo);
        fileSystem().rename(table, path);
    } catch (...) {
        fileSystem().remove(table);
        if (hasMemo)
            fileSystem().remove(asideMemo);
        throw;
    }
}

} // namespace

std::string big2gb(std::string_view big5, bool simplify) {
    QString text = decoded(big5, big5Name);
    if (simplify)
        text = transliterate(text, true);
    return encoded(text, gbName);
}

std::string gb2big(std::string_view gb) {
    return encoded(transliterate(decoded(gb, gbName), false), big5Name);
}

void setdb_code(Context& context, const QString& name, const QString& direction) {
    const Conversion convert = conversionFor(direction);
    if (!convert)
        return;
    if (const Table* table = context.data.findTable(name.trimmed().toStdString())) {
        context.data.write([&](Transaction& transaction) {
            std::vector<Row> rows;
            for (const Row& row : transaction.all(*table))
                rows.push_back(row);
            for (const Row& row : rows) {
                Row changed = row;
                convertRow(changed, convert);
                if (!changed.sameAs(row))
                    transaction.update(*table, row.id(), [&](Row& stored) { convertRow(stored, convert); });
            }
        });
        return;
    }
    convertFreeTable(context.resolve(name.trimmed()), convert);
}

} // namespace revoz
