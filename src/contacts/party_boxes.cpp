/*
 * Fills a message's contact fields from the customer or supplier on file. Leaving either code box
 * runs copyParty, which overwrites all six fields, including what was typed there by hand.
 */
#include "contacts/party_boxes.h"

#include "schema/databases.h"

namespace revoz {

void copyParty(Form& form, bool customer) {
    const Text wanted = form.get(customer ? svevent.ctmno : svevent.supno);
    if (wanted.trimmed().empty())
        return;
    // The twins' fields have the same names, so the customer's handles read a supplier too.
    const std::optional<Row> party = form.app.data.find(customer ? ctm.ctmno : sup.supno, wanted);
    // A blank or unknown code leaves the contact fields as they are.
    if (!party)
        return;
    // The name needs a handle for each kind, because ctmname and supname differ.
    form.set(svevent.ctmname, (*party)[customer ? ctm.ctmname : sup.supname]);
    form.set(svevent.address, (*party)[ctm.addressc]);
    form.set(svevent.tel, (*party)[ctm.tel1]);
    form.set(svevent.fax, (*party)[ctm.fax1]);
    form.set(svevent.attention, (*party)[ctm.attention]);
    form.set(svevent.email, (*party)[ctm.email]);
}

KeyEditor& customerBox(Form& form) {
    KeyEditor& box = form.key(svevent.ctmno, "客戶代號").in(ctm.ctmno).lookup("seekctm");
    box.onLeave([&form] { copyParty(form, true); });
    return box;
}

KeyEditor& supplierBox(Form& form) {
    KeyEditor& box = form.key(svevent.supno, "廠商代號").in(sup.supno).lookup("seeksup");
    box.onLeave([&form] { copyParty(form, false); });
    return box;
}

Button& findCustomerButton(Form& form) {
    return form
        .button(".....",
                [&form] {
                    const Text code = form.app.open("ctmsfmt").value_or(Text()).trimmed();
                    if (!code.empty())
                        form.set(svevent.ctmno, code);
                    // Focus moves even when nothing was found. Setting the code copies nothing
                    // here; the copy comes when the box is left.
                    form.focus(svevent.ctmno);
                })
        .tip("按右鍵可查詢客戶資料")
        .named("findctm")
        .aside()
        .whileEditing();
}

} // namespace revoz
