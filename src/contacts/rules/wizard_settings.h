// The settings of the four contact modules (caller ID, SMS, e-mail, to-do list), as the boxes of their settings
// form, and the requests that the SMS gateway takes.
#pragma once

#include "core/context.h"
#include "framework/rules/panel.h"

namespace revoz {

namespace wizard {

/// The box for a text of the fifth mark string, which shows the slice as stored.
TextField text(Mark place);
/// The box for a choice: the stored digit plus one.
NumberField option(Mark place);

inline const TextField gatewayHost("_xsmshost", 60);
inline const TextField messageCounter("sveventno", 10);
inline const TextField todoCounter("wkmsgno", 10);

/// The places that the form owns; every other one keeps its value.
const std::vector<Mark>& choices();
const std::vector<Mark>& texts();
const std::vector<Mark>& startCharacters();

/// The gateway takes requests on this port.
constexpr int gatewayPort = 9600;
constexpr int longestSms = 160;

} // namespace wizard

void showWizardSettings(const Settings& settings, const std::function<void(const AnyField&, const Value&)>& show);
/// Texts lose their blanks around them and are cut to their width; a start character is the first one typed.
Settings withWizardSettings(Settings settings, const Panel& boxes);

/// The two running serials; an empty counter table gets its row first.
std::pair<Text, Text> wizardCounters(DataFolder& data);
/// Into `crseqno.sveventno` or `crseqno.wkmsgno`.
void storeWizardCounter(DataFolder& data, const TextField& stored, const Text& value);

/// Only the first gateway choice has requests; the others send nothing.
bool gatewaySends(const Marks& marks);
/// The chosen gateway's number as the settings form names it: "1" for ISP1.
QString gatewayName(const Marks& marks);
/// `SmSendGet.asp` with its eight keys; the number and the text lose their blanks around them.
WebRequest smsSendRequest(const Settings& settings, const Text& number, const Text& message);
/// `SmQueryGet.asp` with the saved account.
WebRequest smsBalanceRequest(const Settings& settings);
/// The text after "AccountPoint=" in a balance page, without line breaks; nothing when the page has no such word.
std::optional<QString> smsCredit(const QByteArray& page);
/// The trimmed text's Big5 bytes are at most 160.
bool smsFits(const Text& message);

} // namespace revoz
