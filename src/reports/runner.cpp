/*
 * Turns a report, which is rows, variables and the name of a layout, into finished pages and sends
 * them where the caller asks. pagesOf is the centre: it loads the layout, gathers the variables
 * and callbacks, and has the rows paginated. The printer, both previews, the text file and the PDF
 * take those pages, while the export programs get the report itself. xReport picks the output by
 * number, xReport2 by an Output value.
 */
#include "reports/runner.h"

#include "core/script_library.h"
#include "core/temporary_files.h"
#include "platform/banded/converters.h"
#include "platform/banded/layout_file.h"
#include "platform/banded/pdf.h"
#include "reports/data_export.h"
#include "reports/messages.h"
#include "reports/preview.h"
#include "reports/printing.h"

namespace revoz {
namespace {

void writeTextFile(Workspace& app, const Report& report) {
    const Path file = tempfile(app) += ".txt";
    const QString name = file.c_str();
    app.say(msg::writingTextFile, name);
    banded::writePlainText(pagesOf(app, report), file);
    app.say(msg::textFileWritten, name);
}

} // namespace

banded::Variables variablesOf(const Context& context, const Report& report) {
    banded::Variables variables = report.variables;
    // insert leaves existing names alone, so a report that brings its own _xtitle, _xtoday or
    // cAmodec keeps it.
    variables.insert({{"_xtitle", Text::lossy(context.settings._xtitle.trimmed())},
                      {"_xtoday", context._xtoday},
                      {"cAmodec", QString::number(context.marks.amountDecimals())}});
    return variables;
}

banded::Document pagesOf(Context& context, const Report& report) {
    const QString name = report.layout + ".frx";
    // A layout that find locates goes first; otherwise the path in the rpt folder is loaded.
    return pagesOf(context, report, banded::loadLayout(context.find(name).value_or(context.resolve("rpt\\" + name))));
}

banded::Document pagesOf(Context& context, const Report& report, const banded::Layout& layout) {
    const Progress progress(context.dialogs, context.pick(words::collectingReport));
    std::map<QString, QImage> pictures;
    // These callbacks refer to local variables and parameters, so they must not be kept beyond the
    // call of paginate below.
    banded::Surroundings surroundings{
        .variables = variablesOf(context, report),
        .dateStyle = context.marks.dateStyle(),
        .amountDecimals = context.marks.amountDecimals(),
        .library = [&](ScriptHost& host) { offerReadingLibrary(host, context); },
        .picture =
            [&](const QString& file) {
                // Each picture is searched for and loaded once per call, however many rows show
                // it. A file that is not found leaves a null image in the map, so it is not
                // searched for again.
                const auto [entry, isNew] = pictures.try_emplace(file);
                if (const auto found = isNew ? context.find(file) : std::nullopt)
                    entry->second.load(QString::fromStdString(found->string()));
                return entry->second;
            },
        .progress = [&](std::size_t done) { progress.show(std::int64_t(done), report.rows.size()); }};
    return banded::paginate(layout, report.rows.shape(), report.rows.rows(), surroundings);
}

void xReport2(Workspace& app, Output output, const Report& report, PageRange pages, const QString& exportProgram) {
    // The page range matters for the printer alone, and the program name for the export alone.
    switch (output) {
    case Output::Printer: return print(app, pagesOf(app, report), pages);
    case Output::Preview: return showPreview(app, pagesOf(app, report));
    case Output::PreviewWindow: return qzpreview(app, pagesOf(app, report));
    case Output::Export: return exportData(app, report, exportProgram.trimmed());
    }
}

void xReport(Workspace& app, int mode, const Report& report, int fileKind) {
    // A fileKind of 0 means the setting's kind: with 3 in the setting, mode 3 writes a text file.
    // Kinds other than 0, 1 and 3, and modes other than 1 to 3, do nothing.
    const int kind = fileKind ? fileKind : app.marks.digit(mark::oldReportFileType);
    if (mode == 1) {
        // The pages are made before the question, because getpageno needs their total. Without the
        // question the empty range prints all.
        const banded::Document document = pagesOf(app, report);
        print(app, document,
              app.marks.isOn(mark::oldReportAsksPages) ? getpageno(app, int(document.pages.size())) : PageRange());
    } else if (mode == 2) {
        xReport2(app, Output::Preview, report);
    } else if (mode == 3 && kind == 1) {
        runExportProgram(app, report, "eprint()", "eprint"); // steered by the report's variables
    } else if (mode == 3 && (kind == 0 || kind == 3)) {
        writeTextFile(app, report);
    }
}

void bz_rpt2pdf(Context& context, const Report& report, const QString& outputFile) {
    banded::writePdf(pagesOf(context, report), context.resolve(outputFile));
}

} // namespace revoz
