#include "reports/runner.h"

#include "core/script_library.h"
#include "platform/banded/layout_file.h"
#include "platform/banded/pdf.h"

namespace revoz {

banded::Document pagesOf(Context& context, const Report& report) {
    const QString name = report.layout + ".frx";
    const banded::Layout layout = banded::loadLayout(context.find(name).value_or(context.resolve("rpt\\" + name)));

    const Progress progress(context.dialogs,
                            context.pick("報表資料整理中,請稍後!....", "Report data compilation, please wait!...."));
    std::map<QString, QImage> pictures;
    banded::Surroundings surroundings{
        .variables = report.variables,
        .dateStyle = context.marks.dateStyle(),
        .amountDecimals = context.marks.amountDecimals(),
        .library = [&](ScriptHost& host) { offerReadingLibrary(host, context); },
        .picture =
            [&](const QString& file) {
                const auto [entry, isNew] = pictures.try_emplace(file);
                if (const auto found = isNew ? context.find(file) : std::nullopt)
                    entry->second.load(QString::fromStdString(found->string()));
                return entry->second;
            },
        .progress = [&](std::size_t done) { progress.show(std::int64_t(done), report.rows.size()); }};
    surroundings.variables.insert({{"_xtitle", Text::lossy(context.settings._xtitle.trimmed())},
                                   {"_xtoday", context._xtoday},
                                   {"cAmodec", QString::number(context.marks.amountDecimals())}});
    return banded::paginate(layout, report.rows.shape(), report.rows.rows(), surroundings);
}

void xReport2(Workspace& app, Output, const Report& report, PageRange, const QString&) {
    const banded::Document document = pagesOf(app, report);
    if (const auto file = app.dialogs.chooseFile({FileQuestion::Kind::Save, "PDF", app.temporaryFolder / "output.pdf"}))
        banded::writePdf(document, *file, 1, int(document.pages.size()));
}

} // namespace revoz
