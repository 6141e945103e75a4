#include "reports/printing.h"

#include "framework/form.h"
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
    std::optional<QPageLayout> page;
};

Choice chosen;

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
    return chosen.page.value_or(QPrinter(printerNamed(chosen.printer)).pageLayout());
}

} // namespace

void print(Context& context, const banded::Document& document) {
    if (document.pages.empty())
        return;
    const banded::PrinterSetup& own = document.printer;
    QPrinter printer(requirePrinter(own.name.isEmpty() ? chosen.printer : own.name), QPrinter::HighResolution);
    printer.setDocName(document.title);
    printer.setFullPage(true);
    printer.setCopyCount(own.copies);
    if (own.tray == "Manual")
        printer.setPaperSource(QPrinter::Manual);

    // Lists are fitted to the paper that the user has set up. A cheque keeps its true size.
    QPageLayout page = banded::pageLayoutOf(document);
    QRectF room;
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
    if (!banded::paintPages(document, printer, report, room) || printer.printerState() == QPrinter::Error)
        throw Error("無法列印(" + printer.printerName().toStdString() + ")");
}

void choosePrinter(Workspace& app) {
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
    printer.setPageLayout(currentPage());
    if (QPageSetupDialog(&printer, app.activeForm()).exec() != QDialog::Accepted)
        return false;
    chosen.page = printer.pageLayout();
    return true;
}

void getPrn(Workspace& app) {
    app.marks.at(mark::printerChoice) == '0' ? void(setUpPage(app)) : choosePrinter(app);
}

ResultSet setprinter(Workspace& app) {
    return setUpPage(app) ? describePrinter(app) : ResultSet();
}

ResultSet describePrinter(const Context& context) {
    const TextField src("src", 20), name("name", 40), value("value", 80);
    ResultSet rows({src, name, value});
    const char* source = "PAGESETUPDLG";
    const auto text = [&](const QString& chinese, const QString& english, const QString& content) {
        rows.add()
            .set(src, source)
            .set(value, Text::lossy(content))
            .set(name, chinese.isEmpty() || context.marks.english() ? english : chinese + '(' + english + ')');
    };
    const auto number = [&](const QString& chinese, const QString& english, double content) {
        text(chinese, english, QString::number(content, 'f', 2));
    };

    const QPrinterInfo printer = printerNamed(chosen.printer);
    QPageLayout page = currentPage();
    page.setUnits(QPageLayout::Millimeter);
    const QSizeF paper = page.fullRect().size(), upright = page.pageSize().size(QPageSize::Millimeter);
    const QMarginsF least = page.minimumMargins() * 100, margins = page.margins() * 100;
    number("紙張寬", "Paper width", paper.width() * 10);
    number("紙張高", "Paper height", paper.height() * 10);
    number("最小左邊界", "MinMargin left", least.left());
    number("最小上邊界", "MinMargin top", least.top());
    number("最小右邊界", "MinMargin right", least.right());
    number("最小下邊界", "MinMargin bottom", least.bottom());
    number("左邊界", "Margin left", margins.left());
    number("上編界", "Margin top", margins.top());
    number("右編界", "Margin right", margins.right());
    number("下編界", "Margin bottom", margins.bottom());
    source = "DEVMODE";
    text("印表機名稱", "Device name", printer.printerName());
    text("紙張名稱", "Form name", page.pageSize().name());
    number("驅動程式版本", "Driver version", 0);
    number("", "DEVMODE structure size", 0);
    number("方向性", "Orientation", page.orientation() == QPageLayout::Portrait ? 1 : 2);
    number("頁號", "Paper size", page.pageSize().windowsId());
    number("紙張長", "Paper length", upright.height() * 10);
    number("紙張寬", "Paper width", upright.width());
    number("度量", "Scale", 0);
    number("列印份數", "Copies", 1);
    number("預設來源", "Default source", 0);
    number("列印品質", "Print quality", 0);
    number("Y解析度", "Y resolution", printer.supportedResolutions().value(0));
    number("媒體", "Media type", 0);
    number("", "Ditherting type", 0);
    source = "DEVNAMES";
    text("驅動程式", "Device driver name", printer.makeAndModel());
    text("印表機名稱", "Device name", printer.printerName());
    text("輸出埠", "Output port", {});
    number("預設印表機", "The printer is default", printer.isDefault());
    return rows;
}

void set92pzno(Context& context, const Path& layoutFile) {
    if (context.marks.at(mark::keepLayoutPaper) == '0')
        return;
    banded::Layout layout = banded::loadLayout(layoutFile);
    const QSizeF upright = currentPage().pageSize().size(QPageSize::Millimeter);
    layout.paper = layout.paper.width() > layout.paper.height() ? upright.transposed() : upright;
    layout.printer = {layout.printer.name};
    banded::saveLayout(layout, layoutFile);
}

} // namespace revoz
