/*
 * Compares the live marks byte by byte with the copy in context.markSnapshot and builds a report
 * such as "<參 >  31:0/1,". COMP uses whatever the snapshot holds, so INIT has to come first. A
 * string without differences adds nothing to the report.
 */
#include "core/mark_comparison.h"

namespace revoz {
namespace {

constexpr std::string_view comparedStrings = "1234567890";

QString shown(const std::string& bytes, char string, std::size_t index) {
    const Mark secret = mark::smsPassword;
    if (index >= bytes.size())
        return "^";
    if (string == secret.string && int(index) + 1 >= secret.start && int(index) + 1 < secret.start + secret.width)
        return "*";
    return big5::decode({&bytes[index], 1});
}

QString differences(const Context& context, char string) {
    const std::string& before = context.markSnapshot.string(string);
    const std::string& now = context.marks.string(string);
    QString section;
    if (before.size() != now.size())
        section = context.pick(words::lengthChanged).arg(before.size()).arg(now.size());
    for (std::size_t i = 0; i < std::max(before.size(), now.size()); ++i) {
        // The size tests come first, so that neither string is read past its end.
        if (i >= before.size() || i >= now.size() || before[i] != now[i])
            section += QString::number(i + 1).rightJustified(4) + ':' + shown(before, string, i) + '/' +
                       shown(now, string, i) + ',';
    }
    if (section.isEmpty())
        return {};
    const bool translated = context.marks.english() && (string > '3' || string == '0');
    return words::markStringHead.in(translated) + (string == '1' ? ' ' : string) + '>' + section;
}

} // namespace

QString chksysMark(Context& context, const QString& mode) {
    if (mode == "INIT")
        context.markSnapshot = context.marks;
    if (mode != "COMP")
        return "INIT";
    QString report;
    for (const char string : comparedStrings)
        report += differences(context, string);
    if (context.marks.at(mark::showMarkComparison) == '!') {
        // With the display on, the caller too gets the unchanged text instead of an empty report.
        if (report.isEmpty())
            report = context.pick(words::marksUnchanged);
        context.say({MessageKind::Information, report});
    }
    return report;
}

} // namespace revoz
