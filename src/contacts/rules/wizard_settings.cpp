/*
 * Carries the wizard's settings between the mark strings and the boxes on screen, keeps the two
 * running serials, and builds the SMS gateway's requests and reads its balance page.
 * showWizardSettings and withWizardSettings go through the same three lists of places, so a place
 * added to a list is both shown and stored. Options count from 1 on screen and from '0' in the
 * marks.
 */
#include "contacts/rules/wizard_settings.h"

#include "schema/cr.h"

#include <QRegularExpression>

namespace revoz {
namespace {

std::string nameOf(Mark place) {
    // The name holds only the start position, so places from different mark strings that start
    // alike would share one name.
    return "wizard" + std::to_string(place.start);
}

Text slice(const Marks& marks, Mark place) {
    // Places count from 1 and substr from 0: a start of 5 reads from offset 4.
    return Text::fromBytes(marks.string(place.string).substr(place.start - 1, place.width));
}

} // namespace

TextField wizard::text(Mark place) {
    return {nameOf(place), place.width};
}

NumberField wizard::option(Mark place) {
    // Two digits wide, because a mark of 9 is shown as option 10.
    return {nameOf(place), 2};
}

const std::vector<Mark>& wizard::choices() {
    static const std::vector<Mark> places{
        mark::callerId, mark::extensionSource, mark::answerCalls, mark::messageNumbering, mark::sms, mark::smsGateway,
        mark::mail,     mark::mailShowsWindow, mark::todo,        mark::todoNumbering};
    return places;
}

const std::vector<Mark>& wizard::texts() {
    static const std::vector<Mark> places{mark::telephonyFolder, mark::extension, mark::smsAccount, mark::smsPassword};
    return places;
}

const std::vector<Mark>& wizard::startCharacters() {
    static const std::vector<Mark> places{mark::messageStart, mark::todoStart};
    return places;
}

void showWizardSettings(const Settings& settings, const std::function<void(const AnyField&, const Value&)>& show) {
    const Marks& marks = settings.marks;
    for (const Mark place : wizard::choices())
        show(wizard::option(place), marks.digit(place) + 1);
    for (const Mark place : wizard::texts()) // a fresh string shows its run of "0"
        show(wizard::text(place), slice(marks, place));
    for (const Mark place : wizard::startCharacters())
        show(wizard::text(place), slice(marks, place));
    show(wizard::gatewayHost, Text::lossy(settings._xsmshost));
}

// Works on its own copy, so the caller's settings stay as they were until it takes the result.
Settings withWizardSettings(Settings settings, const Panel& boxes) {
    Marks& marks = settings.marks;
    for (const Mark place : wizard::choices())
        marks.put(place, char('0' + std::max<int>(int(boxes.option(wizard::option(place))) - 1, 0)));
    for (const Mark place : wizard::texts())
        marks.put(place, boxes[wizard::text(place)].trimmed());
    for (const Mark place : wizard::startCharacters())
        marks.put(place, boxes[wizard::text(place)].trimmed().cut(1));
    settings._xsmshost = boxes[wizard::gatewayHost].trimmed().str();
    return settings;
}

std::pair<Text, Text> wizardCounters(DataFolder& data) {
    const auto stored = data.read([](Reader& db) { return db.all(crseqno).toVector(); });
    if (!stored.empty())
        return {stored.front()[crseqno.sveventno], stored.front()[crseqno.wkmsgno]};
    data.write([](Transaction& db) {
        // Checked again inside the write, as another workstation may have added the row since the
        // read; a second row must not appear.
        if (db.all(crseqno).toVector().empty())
            db.append(crseqno, crseqno.blankRow());
    });
    return {};
}

// Uses the first row, the same one that wizardCounters reads, and creates it with the value when
// the table is empty.
void storeWizardCounter(DataFolder& data, const TextField& stored, const Text& value) {
    data.write([&](Transaction& db) {
        const auto rows = db.all(crseqno).toVector();
        if (rows.empty())
            db.append(crseqno, crseqno.blankRow().set(stored, value));
        else
            db.update(crseqno, rows.front().id(), [&](Row& row) { row.set(stored, value); });
    });
}

bool gatewaySends(const Marks& marks) {
    return marks.at(mark::smsGateway) == '0';
}

QString gatewayName(const Marks& marks) {
    const char choice = marks.at(mark::smsGateway);
    // Marks count from '0' and names from 1, so '2' reads "3". Characters outside '0' to '8' are
    // shown as they stand.
    return choice >= '0' && choice <= '8' ? QString::number(choice - '0' + 1) : QString(QChar(choice));
}

WebRequest smsSendRequest(const Settings& settings, const Text& number, const Text& message) {
    const Marks& marks = settings.marks;
    return {settings._xsmshost.trimmed(),
            wizard::gatewayPort,
            "SmSendGet.asp",
            {{"username", marks.text(mark::smsAccount)},
             {"password", marks.text(mark::smsPassword)},
             {"dstaddr", number.trimmed()},
             {"DestName", {}},
             {"dlvtime", {}},
             {"vldtime", {}},
             {"smbody", message.trimmed()},
             {"response", {}}}};
}

WebRequest smsBalanceRequest(const Settings& settings) {
    const Marks& marks = settings.marks;
    return {settings._xsmshost.trimmed(),
            wizard::gatewayPort,
            "SmQueryGet.asp",
            {{"username", marks.text(mark::smsAccount)}, {"password", marks.text(mark::smsPassword)}}};
}

// Takes the text behind "AccountPoint=": "AccountPoint=25" gives "25". The word without its "="
// gives an empty credit, and a page without the word gives nothing.
std::optional<QString> smsCredit(const QByteArray& page) {
    const QString text = big5::decode(page.toStdString());
    static const QRegularExpression word(R"(\bAccountPoint\b)");
    const QRegularExpressionMatch found = word.match(text);
    // 12 is the length of "AccountPoint", so at most 99 characters after it are kept. Where it
    // does not stand as a separate word, the whole page is searched instead.
    const QString part = (found.hasMatch() ? text.mid(found.capturedStart(), 12 + 99) : text).trimmed();
    const qsizetype marker = part.indexOf("AccountPoint=");
    if (part.isEmpty() || !part.contains("AccountPoint"))
        return std::nullopt;
    QString credit = marker < 0 ? QString() : part.mid(marker + 13);
    return credit.remove('\r').remove('\n');
}

bool smsFits(const Text& message) {
    // Measured on the trimmed text, since that is what smsSendRequest sends.
    return message.trimmed().width() <= wizard::longestSms;
}

} // namespace revoz
