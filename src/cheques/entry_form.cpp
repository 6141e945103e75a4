/*
 * Builds the boxes that the receivable and payable entry forms share, and what adding and querying
 * do in both. The derived constructors call the box builders while they lay out their cards.
 * Leaving the due date or the number of days recomputes the expected cashing date, which is
 * read-only on screen. A query opens the side's own query window and shows the cheque whose number
 * comes back.
 */
#include "cheques/entry_form.h"

#include "schema/databases.h"

namespace revoz {

EntryForm::EntryForm(const Opening& opening, const QString& caption, const TextField& number, const Order& order,
                     const Windows& windows)
    : RecordForm(opening, caption, number, order), queryWindow_(windows.query) {
    setWindows(windows.query, windows.browse, windows.print);
}

Editor& EntryForm::dateFromToday(const DateField& field, const QString& caption) {
    // The field is captured by value because the handler runs after this call has returned.
    return date(field, caption).onEnter([this, field] {
        if (get(field).empty())
            set(field, app._xtoday);
    });
}

Editor& EntryForm::dueDate() {
    return dateFromToday(checkin.cashdate, "兌現日期").onLeave([this] { expectCashing(); });
}

Editor& EntryForm::companyCode() {
    return key(checkin.titleno, "公  司  別")
        .lookup("seekcomp")
        .beside(nameOf(checkin.titleno, company.titleno, company.titlename).width(44));
}

Editor& EntryForm::marks() {
    return check(checkin.outplace, "外地")
        .beside(check(checkin.crossmk, "平行線"))
        .beside(check(checkin.endorsemk, "禁止背書轉讓"))
        .beside(text(checkin.cashino, "沖帳單號").hidden()); // an adjust script can show it
}

Line EntryForm::expectedCashing() {
    return {number(checkin.cashday, "預計兌現天數").onLeave([this] { expectCashing(); }),
            date(checkin.pcashdate, "預估兌現日期").readOnly()};
}

// A due date of 10 May and 3 days give 13 May.
void EntryForm::expectCashing() {
    set(checkin.pcashdate, get(checkin.cashdate) + get(checkin.cashday).toInt());
}

void EntryForm::add() {
    // The base class goes first, so that the values below land in the new record.
    RecordForm::add();
    set(checkin.cashino, "0000");
    set(checkin.outchk, CheckinStatus::Outstanding);
}

void EntryForm::query() {
    // Without a number from the window, the order and the cheque on screen stay as they are.
    if (const auto number = app.open(queryWindow_)) {
        record.setOrder(keyField); // and so it stays until the form closes
        logic.show(*number, RecordLogic::Otherwise::Last);
    }
}

} // namespace revoz
