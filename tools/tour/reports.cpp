/*
 * Pictures the windows that stand behind a report. The previews, the page range and the export
 * options are reached by clicking through the period report, while the layout designer and script
 * editor are built directly on files of the installation. A window reached by clicks is awaited
 * with whenOpens before the form that leads to it is opened, because the clicks run inside with().
 */
#include "tour.h"

#include "platform/banded/layout_file.h"
#include "reports/adjust/script_editor.h"
#include "reports/designer/designer.h"

#include <QApplication>
#include <QKeyEvent>

namespace revoz {
namespace {

using Photograph = const std::function<void(QWidget&)>&;

/// A window that opens from the period report, by these clicks.
Scene fromReport(const QString& button, const QString& window, Qt::MouseButton mouse = Qt::LeftButton) {
    return [=](Office& office, Photograph photograph) {
        office.whenOpens(window, photograph);
        office.with("pckin", [&](Form& form) { click(form, button, mouse); });
    };
}

const AddScene preview("preview", fromReport("prvbtn", "preview"));
const AddScene previewWindow("qzpreview", fromReport("trsbtn", "qzpreview"));
const AddScene pageRange("getppage", fromReport("prtbtn", "getppage", Qt::RightButton));

const AddScene options("frmoptions", [](Office& office, Photograph photograph) {
    // Two windows are awaited in a chain: trsbtn opens qzpreview, whose XLS button opens
    // frmoptions, and the last one is photographed.
    office.whenOpens("frmoptions", photograph);
    office.whenOpens("qzpreview", [](Form& window) { click(window, "XLS"); });
    office.with("pckin", [](Form& form) { click(form, "trsbtn"); });
});

const AddScene designer("designer", [](Office& office, Photograph photograph) {
    Designer window(office.app, office.app.resolve("rpt/rpckin.frx"), {});
    window.show();
    // The Tabs go straight to the widget that has the focus, looked up anew each time because a
    // Tab may move it.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, {});
    for (int i = 0; i < 3; ++i)
        QApplication::sendEvent(window.focusWidget(), &tab);
    photograph(window);
});

// A layout whose items were typed off their band and the paper: brought inside, and marked.
const AddScene designerOutside("designer-outside", [](Office& office, Photograph photograph) {
    banded::Layout layout = banded::loadLayout(office.app.resolve("rpt/rpckin.frx"));
    const Path file = office.app.resolve("outside.frx"); // the report itself prints as shipped
    std::vector<banded::LayoutItem>& detail = layout.bands.at(1).items;
    detail.push_back({banded::LayoutItem::Kind::Field, {300, 0, 25, 5.6}, "amount", {}, "amount"});
    detail.push_back({banded::LayoutItem::Kind::Text, {-80, 0, 12, 5.6}, "備註"});
    detail.push_back({banded::LayoutItem::Kind::Text, {110, 400, 20, 5.6}, "已核"});
    banded::saveLayout(layout, file);
    Designer window(office.app, file, {});
    // Reading said() also takes the message away, so the tour does not count it as a fault
    // afterwards. The message has to come from the constructor, as the window is not shown yet.
    if (office.said().size() != 1) // the box that names them, which is no fault here
        throw Error("the designer did not name the items off their band");
    window.show();
    photograph(window);
});

const AddScene scriptEditor("script-editor", [](Office& office, Photograph photograph) {
    ScriptEditor window(office.app, "prg\\stdrptexport.prg");
    window.show();
    photograph(window);
});

} // namespace
} // namespace revoz
