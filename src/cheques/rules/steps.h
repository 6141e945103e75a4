// The steps of a cheque's life. None enforces an order among them, and none touches an account's balance.
#pragma once

#include "cheques/rules/batch_step.h"

namespace revoz {

/// Collection: cheques that no bank has yet get the account and the day they are handed in. It is no status.
extern const BatchStep ckcasha;
/// Cashing: open cheques that have fallen due by the processing date become cashed.
extern const BatchStep ckcashin, ckcashou;
/// Reconciliation: the day on which the bank's statement showed the cheque.
extern const BatchStep chgcashin, chgcashout;
/// Bounce.
extern const BatchStep ckinback;
/// Withdrawal: the customer takes the cheque back.
extern const BatchStep ckcashax;
/// Discounting: a bank advances most of the amount, keeps interest, and owes the balance.
extern const BatchStep ckcashdis;
/// Endorsement: the cheque is passed on to a supplier.
extern const BatchStep ckcashtran;
/// Payee collection: how, by whom and when an issued cheque was fetched.
extern const BatchStep ckogrant;

/// Works out what the bank still owes on a line of the discounting step.
void settleBalance(Row& line, int decimals);

} // namespace revoz
