/*
 * Sends finished pages to a printer and keeps the user's printer and page setup in one variable
 * shared by all the functions here. The two dialogs write that variable; printing, describing the
 * printer and adapting a layout file read it. A printer named in the document goes before the
 * chosen one, and the chosen one before the system's default. Failures to find a printer or to
 * print are thrown as Error.
 */
#include "reports/printing.h"

#include "framework/form.h"
#include "platform/banded/converters.h"
#include "platform/banded/layout_file.h"
#include "platform/banded/page_painter.h"
#include "reports/messages.h"

#include <QInputDialog>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace revoz {
namespace {

struct Choice {
    QString printer; ///< the system's default when empty
    // Empty until a page setup has been accepted. Choosing another printer later does not clear
    // it.
    std::optional<QPageLayout> page;
};

Choice chosen;

// Without a name: the default printer, else the first one installed, else a null info. An unknown
// name also gives a null info, which requirePrinter turns into an Error.
QPrinterInfo printerNamed(const QString& name) {
    if (!name.isEmpty())
        return QPrinterInfo::printerInfo(name);
    const QPrinterInfo usual = QPrinterInfo::defaultPrinter();
    return usual.isNull() ? QPrinterInfo::availablePrinters().value(0) : usual;
}

QPrinterInfo requirePrinter(const QString& name) {
    const QPrinterInfo found = printerNamed(name);
    if (found.isNull())
        throw Error(name.isEmpty() ? "本機未安裝印表機" : "找不到印表機(" + name.toStdString() + ")");
    return found;
}

QPageLayout currentPage() {
    // The argument of value_or is worked out in any case, so a QPrinter is built here even when a
    // page setup is stored.
    return chosen.page.value_or(QPrinter(printerNamed(chosen.printer)).pageLayout());
}

} // namespace

void print(Context& context, const banded::Document& document) {
    // Comes before the search for a printer, so an empty document raises no error on a machine
    // without one.
    if (document.pages.empty())
        return;
    const banded::PrinterSetup& own = document.printer;
    QPrinter printer(requirePrinter(own.name.isEmpty() ? chosen.printer : own.name), QPrinter::HighResolution);
    printer.setDocName(document.title);
    // Positions count from the edge of the sheet, not from the printable area.
    printer.setFullPage(true);
    printer.setCopyCount(own.copies);
    if (own.tray == "Manual")
        printer.setPaperSource(QPrinter::Manual);

    // Lists are fitted to the paper that the user has set up. A cheque keeps its true size.
    QPageLayout page = banded::pageLayoutOf(document);
    // Stays empty unless the page size is replaced below; paintPages gets it either way.
    QRectF room;
    // The size is replaced when the user has accepted a page setup, the document has no printer
    // setup of its own, its paper is a standard size and the two sizes differ. The orientation
    // stays the document's: an A4 landscape list with A5 set up gets a room of 210 x 148 mm.
    if (chosen.page && own == banded::PrinterSetup() && page.pageSize().id() != QPageSize::Custom &&
        !chosen.page->pageSize().isEquivalentTo(page.pageSize())) {
        page.setPageSize(chosen.page->pageSize());
        room = page.fullRect(QPageLayout::Millimeter);
    }
    printer.setPageOrientation(page.orientation());
    printer.setPageSize(page.pageSize());

    const Progress progress(context.dialogs, context.pick(words::printing));
    const auto report = [&](std::size_t done) {
        progress.show(std::int64_t(done), std::int64_t(document.pages.size()));
    };
    // Qt does not throw when a job fails, so both the result and the printer's state are checked.
    if (!banded::paintPages(document, printer, report, room) || printer.printerState() == QPrinter::Error)
        throw Error("無法列印(" + printer.printerName().toStdString() + ")");
}

void print(Context& context, const banded::Document& document, PageRange pages) {
    // With 12 pages, 10 to 20 becomes 10 to 12, while 13 to 15 gives nothing and ends in the
    // Error.
    const auto ends = pages.of(int(document.pages.size()));
    if (!ends)
        throw Error("頁次超出範圍,未列印");
    print(context, banded::excerpt(document, ends->first, ends->last));
}

void choosePrinter(Workspace& app) {
    // Throws when no printer is installed, before a dialog with an empty list could open. The
    // default is preselected until the user has chosen a printer.
    const QString current = requirePrinter({}).printerName();
    const QStringList names = QPrinterInfo::availablePrinterNames();
    bool confirmed = false;
    const QString name = QInputDialog::getItem(
        app.activeForm(), app.pick(words::choosePrinter), app.pick(words::printerName), names,
        int(names.indexOf(chosen.printer.isEmpty() ? current : chosen.printer)), false, &confirmed);
    if (confirmed)
        chosen.printer = name;
}

bool setUpPage(Workspace& app) {
    QPrinter printer(requirePrinter(chosen.printer));
    // The dialog opens with the setup accepted last, or else with the printer's own.
    printer.setPageLayout(currentPage());
    if (QPageSetupDialog(&printer, app.activeForm()).exec() != QDialog::Accepted)
        return false;
    chosen.page = printer.pageLayout();
    return true;
}

void getPrn(Workspace& app) {
    // The casts to void give both branches one type; whether the page setup was cancelled is
    // dropped here.
    app.marks.at(mark::printerChoice) == '0' ? void(setUpPage(app)) : choosePrinter(app);
}

ResultSet setprinter(Workspace& app) {
    return setUpPage(app) ? describePrinter(app) : ResultSet();
}

// The order of the rows matters: ReportForm::run numbers them from 1 as csResult1, csResult2 and
// so on. A row added or removed in the middle renames all that follow, so rows with a fixed 0 hold
// their place too.
ResultSet describePrinter(const Context& context) {
    const TextField src("src", 20), name("name", 40), value("value", 80);
    ResultSet rows({src, name, value});
    // The lambda below reads this by reference, so each new value applies to the rows added after
    // it.
    const char* source = "PAGESETUPDLG";
    const auto text = [&](const Wording& words, const QString& content) {
        const QString chinese = QString::fromUtf8(words.chinese), english = QString::fromUtf8(words.english);
        rows.add()
            .set(src, source)
            .set(value, Text::lossy(content))
            .set(name, chinese.isEmpty() || context.marks.english() ? english : chinese + '(' + english + ')');
    };
    const auto number = [&](const Wording& words, double content) { text(words, QString::number(content, 'f', 2)); };

    const QPrinterInfo printer = printerNamed(chosen.printer);
    QPageLayout page = currentPage();
    // Must come before the sizes and margins are read, since QPageLayout returns them in its
    // current unit.
    page.setUnits(QPageLayout::Millimeter);
    // The first size follows the orientation, the second does not: A4 landscape gives 297 x 210
    // and 210 x 297.
    const QSizeF paper = page.fullRect().size(), upright = page.pageSize().size(QPageSize::Millimeter);
    const QMarginsF least = page.minimumMargins() * 100, margins = page.margins() * 100;
    // Paper is given in tenths of a millimetre and margins in hundredths: 210 mm becomes
    // "2100.00", and a margin of 12.7 mm "1270.00".
    number(words::printerPaperWidth, paper.width() * 10);
    number(words::printerPaperHeight, paper.height() * 10);
    number(words::printerMinMarginLeft, least.left());
    number(words::printerMinMarginTop, least.top());
    number(words::printerMinMarginRight, least.right());
    number(words::printerMinMarginBottom, least.bottom());
    number(words::printerMarginLeft, margins.left());
    number(words::printerMarginTop, margins.top());
    number(words::printerMarginRight, margins.right());
    number(words::printerMarginBottom, margins.bottom());
    source = "DEVMODE";
    text(words::printerDeviceName, printer.printerName());
    text(words::printerFormName, page.pageSize().name());
    number(words::printerDriverVersion, 0);
    number(words::printerStructureSize, 0);
    number(words::printerOrientation, page.orientation() == QPageLayout::Portrait ? 1 : 2);
    number(words::printerPaperSize, page.pageSize().windowsId());
    number(words::printerPaperLength, upright.height() * 10);
    number(words::printerPaperWidth, upright.width());
    number(words::printerScale, 0);
    number(words::printerCopies, 1);
    number(words::printerDefaultSource, 0);
    number(words::printerPrintQuality, 0);
    number(words::printerYResolution, printer.supportedResolutions().value(0));
    number(words::printerMediaType, 0);
    number(words::printerDitheringType, 0);
    source = "DEVNAMES";
    text(words::printerDeviceDriverName, printer.makeAndModel());
    text(words::printerDeviceName, printer.printerName());
    text(words::printerOutputPort, {});
    number(words::printerIsDefault, printer.isDefault());
    return rows;
}

void set92pzno(Context& context, const Path& layoutFile) {
    if (context.marks.at(mark::keepLayoutPaper) == '0')
        return;
    banded::Layout layout = banded::loadLayout(layoutFile);
    const QSizeF upright = currentPage().pageSize().size(QPageSize::Millimeter);
    // The layout keeps its direction and takes the new size: one of 250 x 200 mm becomes 297 x 210
    // when A4 is set up. Square paper counts as upright.
    layout.paper = layout.paper.width() > layout.paper.height() ? upright.transposed() : upright;
    // Of the layout's printer setup the name alone is carried over; the rest returns to its
    // defaults.
    layout.printer = {layout.printer.name};
    banded::saveLayout(layout, layoutFile);
}

} // namespace revoz
