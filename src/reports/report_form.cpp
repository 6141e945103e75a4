#include "reports/report_form.h"

#include "framework/windows/bar_buttons.h"

namespace revoz {

ReportForm::ReportForm(const Opening& opening, const QString& caption) : Form(opening, caption) {
    const auto leave = [this] {
        log(app.pick("離開列印", "Quit print"), "exitbtn");
        finish();
    };
    setFooter(
        Bar{makeBarButton(*this, {"trsbtn", "qzfile", "報表轉檔\\<T", "", "Convert\\<T", ""},
                          [this] { run(Output::PreviewWindow); })
                .needs(Right::Convert),
            space(),
            makeBarButton(*this, {"exitbtn", "qzexit", "結束離開\\<H", "", "Exit\\<H", ""}, leave).skipsLeaveTest()});
}

std::vector<Report> ReportForm::unlessEmpty(Report report, const QString& message) {
    std::vector<Report> selected;
    if (report.rows.empty())
        app.msgbox(message);
    else
        selected.push_back(std::move(report));
    return selected;
}

void ReportForm::run(Output output, PageRange pages) {
    for (Report& report : reports()) {
        if (output == Output::Printer && report.preprinted && report.rows.empty())
            continue;
        xReport2(app, output, report, pages, "ex_" + internalName);
        for (const banded::Variables& rerun : report.reruns) {
            for (const auto& [name, value] : rerun)
                report.variables[name] = value;
            xReport2(app, output, report, pages, "ex_" + internalName);
        }
    }
}

} // namespace revoz
