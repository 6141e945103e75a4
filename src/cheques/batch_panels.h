// The filter panels that several processing steps share.
#pragma once

#include "cheques/batch_form.h"

namespace revoz {

/// One of our accounts with its number and so many bytes of its name, and a processing date that starts empty.
std::vector<Line> accountPanel(BatchForm& form, const QString& dateCaption, int nameBytes);

struct CriteriaPanel {
    QString dateCaption;
    QString accountCaption;
    /// The names of the customer and the account stand beside their codes.
    bool withNames = false;
    /// Else the accounts are listed by code.
    bool accountsAsStored = false;

    /// A cheque number, or else customer, account, paying bank and a range of due dates.
    std::vector<Line> operator()(BatchForm& form) const;
};

/// A range of cheque numbers, account, supplier and a range of due dates.
std::vector<Line> payeePanel(BatchForm& form);

} // namespace revoz
