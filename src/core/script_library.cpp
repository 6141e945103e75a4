/*
 * Defines the functions and variables that scripts can use on a ScriptHost. offerReadingLibrary
 * gives marks, lookups, formatting and settings without setters; offerLibrary adds the setters,
 * message boxes, mail and table repair. An entry is typically a lambda that converts the script's
 * arguments by position, calls the C++ routine and hands the result back as a script value. Many
 * entries hold a reference to the context, which therefore has to outlive their use. readScript
 * stands apart and loads a script's source.
 */
#include "core/script_library.h"

#include "core/code_pages.h"
#include "core/lookups.h"
#include "core/mark_comparison.h"
#include "core/server_access.h"
#include "core/system_utilities.h"
#include "core/table_repair.h"
#include "core/utilities.h"
#include "platform/os/files.h"
#include "platform/values/picture.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace revoz {
namespace {

using Arguments = const QVariantList&;

// QList::value gives an invalid QVariant for an index past the end, so an omitted argument becomes
// an empty text here, and 0 in whole, instead of failing.
QString text(Arguments all, int index) {
    return all.value(index).toString();
}

/// Widths and counts; a script cannot ask for a text of any size.
int whole(Arguments all, int index) {
    // -5 becomes 0 and 20000 becomes 9999; a text that is no number gives 0.
    return std::clamp(all.value(index).toInt(), 0, 9999);
}

Decimal number(Arguments all, int index) {
    return fromScript(all.value(index), Decimal()).as<Decimal>();
}

Date date(Arguments all, int index) {
    return fromScript(all.value(index), Date()).as<Date>();
}

// Turns a script's table and field names into the stored column. An unknown table throws
// FileMissing. The result refers to the column itself, not to a copy.
const Column& columnOf(const Context& context, const QString& table, const QString& field) {
    const Table* found = context.data.findTable(table.trimmed().toStdString());
    if (!found)
        throw FileMissing(table.toStdString());
    return found->shape().column(TextField(field.trimmed().toStdString(), 0));
}

void offerMarks(ScriptHost& host, const Context& context) {
    // from is the index of the start position among the arguments, with the count after it: 0 for
    // getmark, 1 for getNmark, whose first argument is the suffix. The marks are masked anew at
    // each call, so scripts see current values with stars for the password.
    const auto slice = [&context](const QString& suffix, Arguments all, int from) {
        return big5::decode(
            context.marks.masked().getNmark(suffix.toStdString(), whole(all, from), whole(all, from + 1)));
    };
    host.define("getmark", [slice](Arguments all) { return slice("", all, 0); });
    host.define("get2mark", [slice](Arguments all) { return slice("2", all, 0); });
    for (const char* name : {"getNmark", "getnmark"})
        host.define(name, [slice](Arguments all) { return slice(text(all, 0), all, 1); });
}

void offerSettings(ScriptHost& host, Context& context, bool writable) {
    for (const QString& name : Settings::textNames()) {
        // Secret settings get no variable, so scripts can neither read nor set them by name.
        if (Settings::isSecret(name))
            continue;
        // The getter and setter keep this pointer and so work on the live setting; it must stay at
        // the same address while the host uses them.
        QString* setting = context.settings.findText(name);
        const std::function<void(QVariant)> set = [setting](const QVariant& value) { *setting = value.toString(); };
        host.defineVariable(
            name, [setting] { return *setting; }, writable ? set : nullptr);
    }
    host.defineVariable("_xtoday", [&context] { return toScript(context._xtoday); });
    host.defineVariable("_xnowuser", [&context] { return context._xnowuser.str(); });
    host.defineVariable("_xsysrunid", [&context] { return context._xsysrunid; });
    host.defineVariable("_xlibverno", [] { return "03.00.0001"; });
}

void offerLookups(ScriptHost& host, Context& context) {
    host.define("getname", [&context](Arguments all) {
        // The script's order is key, table, key field, result field. The columns are found first,
        // as the key column's blank goes into converting the key.
        const Column& key = columnOf(context, text(all, 1), text(all, 2));
        const Column& result = columnOf(context, text(all, 1), text(all, 3));
        return toScript(getname(context.data, fromScript(all.value(0), key.blank()), key, result));
    });
    // The keys come first, then the table, then the key fields and the result.
    for (const auto& [name, keys] : {std::pair("getfldname", 1), {"get2fldname", 2}, {"get3fldname", 3}}) {
        host.define(name, [&context, keys = keys](Arguments all) {
            std::vector<std::pair<AnyField, Value>> wanted;
            // With keys = 2 the arguments are the keys at 0 and 1, the table at 2, the key fields
            // at 3 and 4, and the result field at 5, which is 2 * keys + 1.
            for (int i = 0; i < keys; ++i) {
                const Column& key = columnOf(context, text(all, keys), text(all, keys + 1 + i));
                wanted.emplace_back(key, fromScript(all.value(i), key.blank()));
            }
            return toScript(
                getfldname(context.data, wanted, columnOf(context, text(all, keys), text(all, 2 * keys + 1))));
        });
    }
}

/// Lookups on the database server, over the run's shared connection.
void offerServerLookups(ScriptHost& host, Context& context) {
    const auto value = [](Arguments all, int index) { return fromScript(all.value(index)); };
    host.define("getsqlname", [&context, value](Arguments all) {
        return toScript(getsqlname(context, value(all, 0), text(all, 1), text(all, 2), text(all, 3), text(all, 4)));
    });
    host.define("get2sqlname", [&context, value](Arguments all) {
        return toScript(get2sqlname(context, value(all, 0), value(all, 1), text(all, 2), text(all, 3), text(all, 4),
                                    text(all, 5), text(all, 6)));
    });
    host.define("get3sqlname", [&context, value](Arguments all) {
        return toScript(get3sqlname(context, {value(all, 0), value(all, 1), value(all, 2)}, text(all, 3),
                                    {text(all, 4), text(all, 5), text(all, 6)}, text(all, 7), text(all, 8)));
    });
}

void offerFormatting(ScriptHost& host, const Context& context) {
    host.define("getpiccomma", [](Arguments all) { return getpiccomma(whole(all, 0), whole(all, 1)); });
    host.define("getimk", [](Arguments all) { return getimk(whole(all, 0), whole(all, 1)); });
    host.define("getcomma", [](Arguments all) { return getcomma(number(all, 0), whole(all, 1), whole(all, 2)); });
    host.define("ntop", [](Arguments all) { return ntop(number(all, 0), text(all, 1), whole(all, 2)); });
    host.define("chkid", [](Arguments all) { return chkid(text(all, 0), text(all, 1)); });
    host.define("getmemotrim", [](Arguments all) { return getmemotrim(text(all, 0)); });
    host.define("capdate", [](Arguments all) { return capdate(date(all, 0)); });
    host.define("capprice", [](Arguments all) { return capprice(number(all, 0)); });
    host.define("dtoc", [&context](Arguments all) { return context.format(date(all, 0)); });
    host.define("year", [](Arguments all) { return date(all, 0).year(); });
    host.define("month", [](Arguments all) { return date(all, 0).month(); });
    host.define("day", [](Arguments all) { return date(all, 0).day(); });
    host.define("GetMmaxday", [](Arguments all) {
        // whole never gives less than 0, so only the upper bound needs a test before the cast; 4
        // or more falls back to Taiwan dates.
        const int style = whole(all, 0);
        return GetMmaxday(style <= 3 ? DateStyle(style) : DateStyle::Taiwan, whole(all, 1), whole(all, 2));
    });
    host.define("nothing", [](Arguments) { return QVariant(); });
}

/// Bytes travel in scripts as texts whose characters stand for 0 to 255.
QString asBytes(const std::string& bytes) {
    // Latin-1 maps each byte to the character of the same number: 0xA4 becomes U+00A4, and
    // toLatin1 brings it back.
    return QString::fromLatin1(QByteArray::fromStdString(bytes));
}

void offerSystemRoutines(ScriptHost& host) {
    host.define("getMarkStr", [](Arguments all) { return getMarkStr(text(all, 0), text(all, 1), whole(all, 2)); });
    host.define("getOS", [](Arguments) { return getOS(); });
    host.define("GetLoIp", [](Arguments) { return GetLoIp(); });
    // Script texts are Unicode, so only the choice of characters is left of a change of code page.
    host.define("big2gb", [](Arguments all) {
        const std::string gb = big2gb(big5::encode(text(all, 0)), all.value(1).toBool());
        // The decoder returns a lazy object that points at gb; converting to QString here finishes
        // the work before gb goes out of scope.
        return QStringDecoder("GBK")(QByteArrayView(gb.data(), qsizetype(gb.size()))).operator QString();
    });
    host.define("gb2big", [](Arguments all) {
        const QByteArray gb = QStringEncoder("GBK")(text(all, 0));
        return big5::decode(gb2big(gb.toStdString()));
    });
    host.define("Dec2Word", [](Arguments all) { return asBytes(Dec2Word(unsigned(whole(all, 0)))); });
    host.define("Word2Dec", [](Arguments all) { return Word2Dec(text(all, 0).toLatin1().toStdString()); });
    host.define("UnMSBLSB", [](Arguments all) { return qulonglong(UnMSBLSB(text(all, 0).toLatin1().toStdString())); });
    host.define("ToMSBLSB", [](Arguments all) {
        // An omitted second argument is 1 here, where whole alone would give 0. The first bypasses
        // whole, whose limit of 9999 would cut larger numbers.
        return asBytes(ToMSBLSB(all.value(0).toULongLong(), all.value(1).canConvert<int>() ? whole(all, 1) : 1));
    });
}

} // namespace

void offerReadingLibrary(ScriptHost& host, Context& context) {
    offerMarks(host, context);
    offerSettings(host, context, false);
    offerLookups(host, context);
    offerServerLookups(host, context);
    offerFormatting(host, context);
    offerSystemRoutines(host);
}

void offerLibrary(ScriptHost& host, Context& context) {
    offerReadingLibrary(host, context);
    // Defines the settings a second time, now with setters, so it has to come after
    // offerReadingLibrary, which defines the same names without them.
    offerSettings(host, context, true);
    host.define("msgbox", [&context](Arguments all) { return int(context.msgbox(text(all, 0))); });
    host.define("chksysMark", [&context](Arguments all) { return chksysMark(context, text(all, 0)); });
    host.define("qzmail", [&context](Arguments all) {
        qzmail(context, text(all, 0), text(all, 1), text(all, 2), text(all, 3));
        return QVariant();
    });
    host.define("UFIXDBF", [&context](Arguments all) { return UFIXDBF(context, text(all, 0)); });
    host.define("UFIXFPT", [&context](Arguments all) { return UFIXFPT(context, text(all, 0)); });
    host.define("FixTable", [&context](Arguments all) {
        // These numbers bypass whole, so negative ones and those above 9999 reach FixTable
        // unchanged.
        return FixTable(context, text(all, 0), all.value(1).toInt(), all.value(2).toInt());
    });
    host.define("bellbox", [&context](Arguments all) {
        bellbox(context, text(all, 0));
        return QVariant();
    });
}

QString readScript(const Path& path) {
    const std::string bytes = readFile(path);
    // Stateless makes a sequence cut off at the end of the file an error instead of a state kept
    // for a next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString source = utf8(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    // hasError counts only once the text is decoded, which storing it as a QString has forced. One
    // bad sequence sends the whole file to Big5; plain ASCII passes as UTF-8.
    return utf8.hasError() ? big5::decode(bytes) : source;
}

} // namespace revoz
