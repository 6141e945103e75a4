// The contracts between windows that master data's forms open, or that later folders open of master data's: each is
// named here once, since this is the lowest folder that both sides see (framework/form_registry.h, Contract).
#pragma once

#include "framework/form_registry.h"
#include "platform/tables/result_set.h"

namespace revoz {

/// A customer's or a supplier's editor, on the party of that code; on the first party without one.
inline constexpr Contract<KeyToShow> customerEditor{"ctm"};
inline constexpr Contract<KeyToShow> supplierEditor{"sup"};

/// The search window of the banks of the island. It answers the code it found, and the name that was searched for,
/// which an opener keeps when no bank has it.
struct BankSearch {};
struct BankFound {
    std::optional<Text> code;
    Text searched;
};
inline constexpr Contract<BankSearch, BankFound> bankQuery{"tbanksfmt"};

// The contact windows that a party's editor opens. The kind is the party's word, "客戶" or "廠商".
/// One mail to a party, its boxes filled in; empty from the desktop.
struct MailTo {
    Text kind;
    Text code;
    Text name;
    Text address;
};
inline constexpr Contract<MailTo> mailWindow{"addmail"};
/// A telephone message left for staff about a party.
struct MessageAbout {
    Text kind;
    Text code;
    Text name;
};
inline constexpr Contract<MessageAbout> messageWindow{"addmsg"};
/// One SMS to a mobile number.
struct SmsTo {
    Text mobile;
};
inline constexpr Contract<SmsTo> smsWindow{"addmsg2"};
/// The numbers of a party to dial from: rows of its number (`tel`) and what it is (`rem`).
struct NumbersToDial {
    std::shared_ptr<ResultSet> numbers;
};
inline constexpr Contract<NumbersToDial> dialWindow{"callout"};

} // namespace revoz
