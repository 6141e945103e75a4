/*
 * Runs a cheque report from a description made of functions, and supplies the boxes and variables
 * that such descriptions share. The constructor calls the description's boxes function, which also
 * sets the starting values. On printing, reports() collects the variables, adds the period,
 * selects the rows and passes on the message for an empty result. The box helpers write to the
 * filter fields, and the rows and variables functions later read them from there.
 */
#include "cheques/reports/cheque_report.h"

#include "cheques/forms.h"

namespace revoz {

// The base class is initialised first, so the caption is read before the description is moved
// from. After that only description_ may be used.
ChequeReportForm::ChequeReportForm(const Opening& opening, ChequeReport description)
    : ReportForm(opening, description.caption), description_(std::move(description)) {
    setContent(Section("", description_.boxes(*this)));
}

std::vector<Report> ChequeReportForm::reports() {
    banded::Variables variables = description_.variables(*this);
    variables.insert({{"xBdayno", get(filter::period.from)}, {"xEdayno", get(filter::period.to)}});
    return unlessEmpty({'r' + name(), description_.rows(app.data, panel()), std::move(variables)},
                       description_.whenEmpty);
}

// The period is set to the first and last due dates on file before its box is made.
Line periodLine(Form& form, const Register& side, const QString& caption) {
    form.set(filter::period, form.extent(side.cashdate));
    return {form.dateRange(filter::period, caption)};
}

Line partnersLine(Form& form, const PartnerKind& partners) {
    return {form.codeRange(filter::partners, partners.word + "代號 從", partners.code, partners.lookup)};
}

Line optionsLine(Form& form, const NumberField& field, const QString& caption, const QStringList& choices, int chosen) {
    form.set(field, chosen);
    return {form.options(field, caption, choices)};
}

Editor& accountBox(Form& form, const QString& caption) {
    return form.key(filter::account, caption).in(account.accno).lookup("seekaccount");
}

Editor& partnerBox(Form& form, const PartnerKind& partners) {
    return form.key(filter::partner, partners.word + "代號").in(partners.code).lookup(partners.lookup);
}

Line blankForAll(Editor& box) {
    return {box.beside(note("(空白表全部)"))};
}

// Options count from 1: option 2 gives the second word. A number outside the list gives an empty
// string, because value() checks the index.
QString chosenWord(const Form& form, const NumberField& option, const QStringList& words) {
    return words.value(form.panel().option(option) - 1);
}

banded::Variables withPartnerRange(banded::Variables variables, const Form& form, const PartnerKind& partners,
                                   const QString& prefix) {
    // The names are put together from the prefix, B or E for the two ends, and the name of the
    // partner's code field.
    const QString code = QString::fromStdString(partners.code.name());
    variables[prefix + 'B' + code] = form.get(filter::partners.from);
    variables[prefix + 'E' + code] = form.get(filter::partners.to);
    return variables;
}

void registerChequeReports(FormRegistry& forms) {
    registerPeriodLists(forms);
    registerStatusLists(forms);
    registerAgingForms(forms);
    registerChequePrinting(forms);
}

} // namespace revoz
