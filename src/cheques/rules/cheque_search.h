// Finding the cheques of one side that meet a few criteria: for the query windows and the processing steps.
#pragma once

#include "cheques/rules/register.h"

namespace revoz {

/// All that is given must hold. Codes compare in full.
struct ChequeSearch {
    std::optional<Range<Text>> numbers;
    std::optional<Range<Date>> due;
    /// The day it was received or issued.
    std::optional<Range<Date>> written;
    Text partner;
    Text account;
    /// Any part of the paying bank's name.
    Text paybank;
    std::function<bool(const Row& cheque)> condition;
};

/// In stored order, each with its identity and its names. It holds what every list of cheques shows, and `more`.
ResultSet findCheques(Reader& db, const Register& side, const ChequeSearch& search, const std::vector<AnyField>& more);
/// The columns of such a result.
Shape foundShape(const Register& side, const std::vector<AnyField>& more);

/// From the earliest to the latest stored date; just today when there are cheques, but none has that date.
Range<Date> storedPeriod(Reader& db, const DateField& date, Date today);

} // namespace revoz
