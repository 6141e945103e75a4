#include "tour.h"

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
    office.whenOpens("frmoptions", photograph);
    office.whenOpens("qzpreview", [](Form& window) { click(window, "XLS"); });
    office.with("pckin", [](Form& form) { click(form, "trsbtn"); });
});

const AddScene designer("designer", [](Office& office, Photograph photograph) {
    Designer window(office.app, office.app.resolve("rpt/rpckin.frx"), {});
    window.show();
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, {});
    for (int i = 0; i < 3; ++i)
        QApplication::sendEvent(window.focusWidget(), &tab);
    photograph(window);
});

const AddScene scriptEditor("script-editor", [](Office& office, Photograph photograph) {
    ScriptEditor window(office.app, "prg\\stdrptexport.prg");
    window.show();
    photograph(window);
});

} // namespace
} // namespace revoz
