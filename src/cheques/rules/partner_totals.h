// The amounts of a period for each partner, split by status: `pdckin` and `pdckout`.
#pragma once

#include "cheques/rules/report_filters.h"

namespace revoz {

/// Both give one row for each partner code, in code order: the partner's first cheque, a sum for each status, and
/// the names. `amount` is only that one cheque's. A cheque whose status has no column adds to none.
///
/// By the day of receipt. The sums are `unpay`, `pay`, `outbpay`, `dispay` and `tranpay`.
ResultSet customerTotals(DataFolder& data, const Panel& filters);
/// By the chosen date. The sums are `totpay` (cashed), `unpay` and `delpay`.
ResultSet supplierTotals(DataFolder& data, const Panel& filters);

} // namespace revoz
