/*
 * Builds the filter boxes above the grid of the batch forms and returns them as lines to lay out.
 * The boxes belong to the form and are tied to batch fields, so a load reads their values from the
 * form's panel. The three panels differ in how cheques are chosen, but all create the batch::date
 * box that the form's load button needs.
 */
#include "cheques/batch_panels.h"

namespace revoz {
namespace {

Editor& dueRange(BatchForm& form) {
    form.set(batch::due, until(form.app._xtoday));
    return form.dateRange(batch::due, "兌現日期 從");
}

Editor& partnerBox(BatchForm& form, const PartnerKind& partners, bool withName) {
    Editor& box = form.key(batch::partner, partners.word + "代號").in(partners.code).lookup(partners.lookup);
    return withName ? box.beside(form.nameOf(batch::partner, partners.code, partners.name).width(30)) : box;
}

Editor& accountName(BatchForm& form) {
    return form.nameOf(batch::account, account.accno, account.accname);
}

// The accounts are read once, when the panel is built, and keep the order of the table.
Editor& accountsInStoredOrder(BatchForm& form, const QString& caption) {
    return form.combo(batch::account, caption, form.app.data.read([](Reader& db) {
        std::vector<std::pair<Text, Text>> entries;
        for (const Row& row : db.all(account))
            entries.emplace_back(row[account.accno], row[account.accname]);
        return entries;
    }));
}

} // namespace

std::vector<Line> accountPanel(BatchForm& form, const QString& dateCaption, int nameBytes) {
    // Holds a reference to the full name's box, which is placed in no line, and cuts its current
    // value whenever the display asks. The cut counts bytes, not characters.
    const auto name = [&whole = accountName(form), nameBytes] { return whole.value().as<Text>().cut(nameBytes); };
    // The name's box is nameBytes wide, but never narrower than the field of the account number.
    return {Line{form.key(batch::account, "託收帳號").in(account.accno).lookup("seekaccount"),
                 form.nameOf(batch::account, account.accno, account.bkaccno, "帳       號")},
            Line{form.date(batch::date, dateCaption),
                 form.display(account.accname, "銀行名稱", name).width(std::max(nameBytes, account.bkaccno.width))}};
}

std::vector<Line> CriteriaPanel::operator()(BatchForm& form) const {
    Editor& number = form.chequeNumber(batch::number, "支票號碼");
    Editor& accounts = accountsAsStored ? accountsInStoredOrder(form, accountCaption)
                                        : form.combo(batch::account, accountCaption, account.accno, account.accname);
    std::vector<Line> lines{
        Line{number, partnerBox(form, customers, withNames)},
        Line{form.text(batch::paybank, "付款銀行"), withNames ? accounts.beside(accountName(form)) : accounts},
        Line{dueRange(form), form.processingDate(dateCaption)}};
    // A typed cheque number disables the other criteria, and emptying it enables them again. The
    // processing date is not in the list, so it stays usable. This loop has to follow the lines
    // above, which create the editors it looks up.
    for (const AnyField& field :
         std::vector<AnyField>{batch::partner, batch::paybank, batch::account, batch::due.from, batch::due.to})
        form.editor(field).enabledWhen([&number] { return number.typed().isEmpty(); });
    return lines;
}

std::vector<Line> payeePanel(BatchForm& form) {
    Editor& first = form.chequeNumber(batch::numbers.from, "支票號碼");
    // The upper end starts at the highest stored number of an issued cheque, so leaving it alone
    // sets no tighter limit. The lower end gets no starting value here.
    form.set(batch::numbers.to, form.extent(checkout.checkno).to);
    return {Line{first.beside(form.chequeNumber(batch::numbers.to, "至")),
                 form.combo(batch::account, "付款銀行", account.accno, account.accname).beside(accountName(form))},
            Line{partnerBox(form, suppliers, true)}, Line{dueRange(form), form.processingDate("領票日期")}};
}

} // namespace revoz
