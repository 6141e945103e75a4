// The frame of the cheque reports. A member says which boxes it has, what it selects, and what its layout is told.
#pragma once

#include "cheques/rules/report_filters.h"
#include "reports/report_form.h"

namespace revoz {

struct ChequeReport {
    QString caption;
    /// Makes the boxes and gives them their first values.
    std::function<std::vector<Line>(Form&)> boxes;
    std::function<ResultSet(DataFolder&, const Panel&)> rows;
    std::function<banded::Variables(const Form&)> variables;
    Message whenEmpty = msg::noData;
};

/// Its layout is "r" and the form's name. The layout also sees the period, if there is one: `xBdayno`, `xEdayno`.
class ChequeReportForm : public ReportForm {
public:
    ChequeReportForm(const Opening& opening, ChequeReport description);

    std::vector<Report> reports() override;

private:
    ChequeReport description_;
};

// Boxes that several members have.
/// Starts at the first and the last due date, whichever date it is applied to.
Line periodLine(Form& form, const Register& side, const QString& caption = "查詢期間 從");
Line partnersLine(Form& form, const PartnerKind& partners);
Line optionsLine(Form& form, const NumberField& field, const QString& caption, const QStringList& choices,
                 int chosen = 1);
Editor& accountBox(Form& form, const QString& caption);
Editor& partnerBox(Form& form, const PartnerKind& partners);
/// With the note that blank means all.
Line blankForAll(Editor& box);

/// The word for the chosen option.
QString chosenWord(const Form& form, const NumberField& option, const QStringList& words);
/// These variables and the ends of the partner range: `cBctmno` and `cEctmno` for the prefix "c" and customers.
banded::Variables withPartnerRange(banded::Variables variables, const Form& form, const PartnerKind& partners,
                                   const QString& prefix = "c");

void registerPeriodLists(FormRegistry& forms);
void registerStatusLists(FormRegistry& forms);
void registerAgingForms(FormRegistry& forms);
void registerChequePrinting(FormRegistry& forms);

} // namespace revoz
