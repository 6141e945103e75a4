/*
 * Checks identity numbers, writes amounts in numerals or in code, and passes mail and sounds to
 * the desktop. The functions keep no state between calls.
 */
#include "core/utilities.h"

namespace revoz {
namespace {

// A missing or non-digit character counts as 0, so the sums below can run before the length is
// known.
int digitAt(const QString& text, qsizetype index) {
    return index < text.size() && text[index] >= '0' && text[index] <= '9' ? text[index].digitValue() : 0;
}

bool isBusinessNumber(const QString& number) {
    constexpr int weights[] = {1, 2, 1, 2, 1, 2, 4, 1};
    int sum = 0;
    for (int i = 0; i < 8; ++i) {
        const int product = digitAt(number, i) * weights[i];
        // The digits of each product are added, not the product: 7 times 4 is 28 and adds 10.
        sum += product / 10 + product % 10;
    }
    // A 7 in the seventh place adds 10, which may also be reduced to 1; modulo 10 that equals
    // adding one to the sum.
    return number.size() == 8 && (sum % 10 == 0 || (number[6] == '7' && (sum + 1) % 10 == 0));
}

bool isPersonalNumber(const QString& number) {
    const QString lettersByCode = "ABCDEFGHJKLMNPQRSTUVXYWZIO";
    const qsizetype place = number.isEmpty() ? -1 : lettersByCode.indexOf(number[0].toUpper());
    if (place < 0)
        return false;
    const int code = int(place) + 10;
    int sum = code / 10 + code % 10 * 9 + digitAt(number, number.size() - 1);
    for (int i = 1; i <= 8; ++i)
        sum += digitAt(number, i) * (9 - i);
    return sum % 10 == 0;
}

QString capitalNumerals(Decimal::Units number) {
    static const std::pair<int, QString> units[] = {
        {100'000'000, "億"}, {10'000, "萬"}, {1000, "仟"}, {100, "佰"}, {10, "拾"}};
    for (const auto& [size, unit] : units) {
        // Units run from large to small, and the count before a unit is written the same way:
        // 120000 is 12 times 萬, giving 壹拾貳萬.
        if (number >= size)
            return capitalNumerals(number / size) + unit + capitalNumerals(number % size);
    }
    return number == 0 ? QString() : QString("壹貳參肆伍陸柒捌玖").mid(int(number) - 1, 1);
}

} // namespace

QString capprice(Decimal amount) {
    // The sign is written apart because the numerals take no negative number; zero leaves just 圓整.
    return (amount < 0 ? "＜負＞" : "") + capitalNumerals(amount.abs().scaled(0)) + "圓整";
}

bool chkid(const QString& kind, const QString& number) {
    return kind == "C" ? isBusinessNumber(number.trimmed()) : kind == "P" && isPersonalNumber(number.trimmed());
}

QString ntop(Decimal number, const QString& code, int decimals) {
    // Filling the code with blanks to 13 characters gives each plain character a partner, even
    // when the code is short. With a code that starts "1A", a 0 first becomes 1 and then A.
    const QString plain = "0123456789.+-", secret = code.leftJustified(plain.size());
    QString text = QString::fromStdString(number.fixed(decimals));
    // One after another, so a code character that is a digit is coded again: printed labels rely on that.
    for (qsizetype i = 0; i < plain.size(); ++i)
        text.replace(plain[i], secret[i]);
    return text;
}

void qzmail(Context& context, const QString& recipient, const QString& subject, const QString& body,
            const QString& attachment) {
    // A blank attachment is passed as an empty path instead of being resolved as a file name.
    context.desktop.composeMail({recipient.trimmed(), subject.trimmed(), body,
                                 attachment.trimmed().isEmpty() ? Path() : context.resolve(attachment)});
}

void startMail(Context& context, const QString& recipient) try {
    qzmail(context, recipient, {}, {}, {});
} catch (const Error&) {
    context.say(msg::mailNotInstalled);
}

void bellbox(Context& context, const QString& waveFile) {
    context.desktop.playSound(context.find(waveFile).value_or(context.resolve(waveFile)));
}

} // namespace revoz
