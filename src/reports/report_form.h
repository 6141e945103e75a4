// The frame of every report form: its filters above the report bar (`prtseter`).
#pragma once

#include "framework/form.h"
#include "reports/runner.h"

class QLabel;

namespace revoz {

class ReportForm : public Form {
public:
    ReportForm(const Opening& opening, const QString& caption);

    /// What the filters select now. Usually one report; none after it has said that there is nothing to print.
    virtual std::vector<Report> reports() = 0;

protected:
    /// The report alone, or, when it has no rows, nothing but this message.
    std::vector<Report> unlessEmpty(Report report, const Message& message = msg::noData);

private:
    void run(Output output, PageRange pages = {});

    QLabel* runboy_;
    ResultSet csResult_;
};

} // namespace revoz
