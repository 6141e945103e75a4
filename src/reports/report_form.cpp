/*
 * Builds the two rows of buttons under a report form and carries out what they ask. An output
 * button calls run, which has the derived form select its reports from the filters at that moment
 * and hands each to xReport2. The page setup button may leave its result in csResult_, from which
 * run fills report variables, so a setup affects the outputs started after it.
 */
#include "reports/report_form.h"

#include "framework/windows/bar_buttons.h"
#include "reports/messages.h"
#include "reports/printing.h"

#include <QLabel>
#include <QScopeGuard>

namespace revoz {

// reports() is pure virtual and must not be called from here. The buttons reach it through run
// when clicked, after the derived form has been built.
ReportForm::ReportForm(const Opening& opening, const QString& caption) : Form(opening, caption), runboy_(new QLabel) {
    const auto leave = [this] {
        log(app.pick(words::leavePrinting), "exitbtn");
        finish();
    };
    const auto output = [this](const BarFace& face, Right right, Output kind) -> Button& {
        return makeBarButton(*this, face, [this, kind] { run(kind); }).needs(right);
    };
    const auto printRange = [this] {
        // A right click on the print button asks for the pages. "5-9" prints those five, a lone
        // "5" prints all, and a cancel prints nothing.
        if (const auto answer = getppage(app, words::pageRangeWindow))
            run(Output::Printer, PageRange::forBar(*answer));
    };
    const auto setUp = [this] {
        // A cancelled setprinter returns no rows and so empties csResult_; later runs then add no
        // csResult variables.
        app.marks.isOn(mark::ownPageSetup) ? void(csResult_ = setprinter(app)) : void(setUpPage(app));
    };
    const BarFace printer{"prtbtn", "qzprinter", words::barPrintReport, words::barPrintReportTip};
    runboy_->setPixmap(app.icon("qzrun.gif").pixmap(QSize(18, 18), devicePixelRatio()));
    runboy_->hide();
    // The convert button opens the preview window, where the conversion is chosen; the export
    // button in the second row writes data directly.
    const Bar outputs{output({"prvbtn", "qzprtview", words::barPreview, {""}}, Right::Preview, Output::Preview),
                      output({"trsbtn", "qzfile", words::barConvert, {""}}, Right::Convert, Output::PreviewWindow),
                      output(printer, Right::PrintReport, Output::Printer).onRightClick(printRange), space(),
                      makeBarButton(*this, {"exitbtn", "qzexit", words::barExit, {""}}, leave).skipsLeaveTest()};
    const Bar others{output({"exportbtn", "qzexport", words::barExport, {""}}, Right::Export, Output::Export)
                         .hidden(app.marks.hidesExport()),
                     makeBarButton(*this, {"prgsetbtn", "qzsetprg", words::barAdjustReport, {""}},
                                   [this] { openAdjustWindow({internalName}); })
                         .needs(Right::Adjust)
                         .hidden(app.marks.hidesAdjust()),
                     makeBarButton(*this, {"prtsetbtn", "qzsetprt", words::barPrinterSetUp, {""}}, setUp)
                         .needs(Right::SetUpPrinter)
                         .onRightClick([this] { choosePrinter(app); }),
                     space(), runboy_};
    setFooter(Stack{outputs, others});
}

// The empty list makes run's loop do nothing, so the message is all the user gets.
std::vector<Report> ReportForm::unlessEmpty(Report report, const Message& message) {
    std::vector<Report> selected;
    if (report.rows.empty())
        app.say(message);
    else
        selected.push_back(std::move(report));
    return selected;
}

void ReportForm::run(Output output, PageRange pages) {
    runboy_->show();
    // Hides the picture also when an Error leaves this function, as print throws for a missing
    // printer or a range beyond the last page.
    const auto hide = qScopeGuard([this] { runboy_->hide(); });
    for (Report& report : reports()) {
        for (int i = 0; i < csResult_.size(); ++i) // for export programs: csResult1 and so on
            report.variables["csResult" + QString::number(i + 1)] = csResult_.rows()[i][TextField("value", 80)];
        // An empty preprinted form is held back from the printer alone, with its reruns; the
        // previews and the export still take it.
        if (output == Output::Printer && report.preprinted && report.rows.empty())
            continue;
        xReport2(app, output, report, pages, "ex_" + internalName);
        // Two reruns give three outputs. Variables set by one rerun stay for the next unless it
        // sets them again, and the page range applies to each output separately.
        for (const banded::Variables& rerun : report.reruns) {
            for (const auto& [name, value] : rerun)
                report.variables[name] = value;
            xReport2(app, output, report, pages, "ex_" + internalName);
        }
    }
}

} // namespace revoz
