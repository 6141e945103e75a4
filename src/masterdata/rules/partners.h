// Customers and suppliers are twins. Most of their fields have the same names, so one handle reads both tables; what
// differs is named here.
#pragma once

#include "platform/tables/data_folder.h"
#include "platform/tables/result_set.h"
#include "schema/st.h"

namespace revoz {

struct PartnerKind {
    QString word; ///< as captions and messages begin: "客戶"
    TextField code;
    TextField name;
    QString lookup;

    const Table& table() const { return *code.table; }
    /// This table's own field of the same name, which can be narrower.
    TextField own(const TextField& field) const;
};

inline const PartnerKind customers{"客戶", ctm.ctmno, ctm.ctmname, "seekctm"};
inline const PartnerKind suppliers{"廠商", sup.supno, sup.supname, "seeksup"};

/// What "複製" takes over: never the code, the user fields, the credit used or a field that the editor does not show.
void copyPartner(const PartnerKind& kind, const Row& source, Row& target);

/// One row for each of the partner's telephone numbers, with the columns `tel` and `rem`.
ResultSet dialList(const Row& partner);

/// The first three digits of an address that begins with a postal code; otherwise no text.
Text postalCodeOf(const Text& address);

/// Whole rows in code order. Unless `addressPart` is blank, the company address must contain it.
ResultSet partnerList(DataFolder& data, const PartnerKind& kind, const Range<Text>& codes, const Text& addressPart);

} // namespace revoz
