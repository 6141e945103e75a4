// tour --till FORM FOLDER: one development host at the real screen, with real message boxes, on the rows it starts
// with in FOLDER, until its window is closed. Every quarter of a second it writes FOLDER/screen.json: the active
// form, and for each window on the screen its tiles' captions and places, its buttons, its sale boxes and its line
// grid, as the screen shows them, so that a walk can touch a tile by its name and read the sale back.
#include "tour.h"

#include "core/environment.h"
#include "framework/look.h"
#include "framework/window_dialogs.h"
#include "pos/development_host.h"
#include "pos/goods_host.h"
#include "pos/light_host.h"
#include "pos/table_map_host.h"
#include "schema/databases.h"
#include "shell/start_up.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QTableWidget>
#include <QTimer>

namespace revoz {
namespace {

// Places are in screen coordinates, not relative to the parent, so that a walk can touch them
// directly.
QJsonObject place(const QWidget& widget) {
    const QPoint corner = widget.mapToGlobal(QPoint());
    return {{"x", corner.x()}, {"y", corner.y()}, {"w", widget.width()}, {"h", widget.height()}};
}

/// What one window shows.
QJsonObject shown(QWidget& window, const QString& lastOrder) {
    QJsonArray tiles, buttons, lines;
    QJsonObject boxes;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // A child also counts as invisible when a parent is hidden, so the contents of a hidden
        // container drop out here.
        if (!widget->isVisible())
            continue;
        const QString name = widget->objectName();
        auto* label = qobject_cast<QLabel*>(widget);
        if (label && (name == "gname" || name == "Slabel1" || name == "tbname") && !label->text().isEmpty()) {
            // The caption label stands for its tile: the tile's name and place come from the
            // label's parent, the caption and its own place from the label.
            QJsonObject tile{{"tile", widget->parentWidget()->objectName()},
                             {"caption", label->text()},
                             {"name", place(*widget)},
                             {"place", place(*widget->parentWidget())}};
            tiles.append(tile);
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            // A button without text is known by its accessible name, and failing that by its tool
            // tip.
            const QString text = !button->text().isEmpty() ? button->text() : button->accessibleName();
            buttons.append(QJsonObject{{"text", text.isEmpty() ? button->toolTip() : text}, {"place", place(*button)}});
        } else if (name.startsWith("stextbox") || name.startsWith("getkey")) {
            if (label)
                boxes[name] = label->text();
            else if (auto* edit = qobject_cast<QLineEdit*>(widget))
                boxes[name] = edit->text();
        } else if (auto* grid = qobject_cast<QTableWidget*>(widget); grid && name == "xbrowse1") {
            for (int r = 0; r < grid->rowCount(); ++r) {
                QJsonArray cells;
                // A cell without an item is written as an empty string, so that the columns keep
                // their places.
                for (int c = 0; c < grid->columnCount(); ++c)
                    cells.append(grid->item(r, c) ? grid->item(r, c)->text() : QString());
                lines.append(cells);
            }
        }
    }
    QJsonObject all{
        {"title", window.windowTitle()}, {"tiles", tiles}, {"buttons", buttons}, {"boxes", boxes}, {"lines", lines}};
    if (!lastOrder.isEmpty())
        all["ordered"] = lastOrder;
    return all;
}

} // namespace

int runTill(int argc, char** argv) {
    // tills() is filled by the static AddTill objects, so the name can be tested before the
    // application object exists.
    if (argc < 4 || !tills().contains(argv[2])) {
        std::fprintf(stderr, "Usage: tour --till FORM FOLDER, FORM one of:");
        for (const auto& [name, till] : tills())
            std::fprintf(stderr, " %s", qUtf8Printable(name));
        std::fprintf(stderr, "\n");
        return EXIT_FAILURE;
    }
    QApplication application(argc, argv);
    // Closing the last window must not end the event loop by itself: the report timer ends it,
    // once no form is open and that state has been written.
    QApplication::setQuitOnLastWindowClosed(false);
    look::install();
    const QString formName = argv[2];
    const Till& till = tills().at(formName);
    const Path folder = std::filesystem::absolute(argv[3]);
    std::vector<const Database*> databases = allDatabases();
    databases.insert(databases.end(), till.databases.begin(), till.databases.end());
    WindowDialogs dialogs;
    Workspace app(folder, databases, dialogs, nativeDesktop());
    registerAllForms(app.forms);
    pos::registerDevelopmentHost(app.forms);
    pos::registerGoodsHost(app.forms);
    pos::registerLightHost(app.forms);
    Init(app, LoadType::Start);
    // The order matters from here: databases, then their tables, then the rows of fill, and after
    // them the form that reads them.
    createMissingDatabases(app.data);
    app.data.createMissing();
    app._xnowuser = Text("U1");
    till.fill(
        [&](const Table& table, const std::vector<Row>& rows) {
            // One transaction for each call of add, so the rows of a table arrive together.
            app.data.write([&](Transaction& db) {
                for (const Row& row : rows)
                    db.append(table, row);
            });
        },
        app.marks);

    // Declared after app and set as its area before the form opens. closeAll at the end runs while
    // this widget still exists.
    QWidget area;
    area.setWindowTitle(formName);
    area.resize(1366, 740);
    area.show();
    app.area = &area;
    QString lastOrder;
    app.open(formName);
    Form* form = app.activeForm();
    if (!form)
        return EXIT_FAILURE;
    // The map hands a table over to ordering through output4; here its number is merely kept, and
    // shown() reports it as ordered.
    if (auto* map = dynamic_cast<pos::TableMapHost*>(form))
        map->host.windows.output4 = [&](const pos::OrderingCall& call) { lastOrder = call.tableno.trimmed().str(); };
    area.setWindowTitle(form->windowTitle().isEmpty() ? formName : form->windowTitle());

    QTimer report;
    report.setInterval(250);
    // The captures are references to locals of runTill, which stays in exec() while the timer does
    // its work.
    QObject::connect(&report, &QTimer::timeout, [&] {
        QJsonArray windows;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible())
                windows.append(shown(*window, lastOrder));
        const Form* active = app.activeForm();
        // QSaveFile writes to a temporary file and replaces the target on commit, so a walk that
        // reads in between gets the previous state whole and not half a file.
        QSaveFile file(QString::fromStdString((folder / "screen.json").string()));
        if (!file.open(QIODevice::WriteOnly))
            return;
        file.write(
            QJsonDocument(QJsonObject{{"active", active ? active->name() : QString()}, {"windows", windows}}).toJson());
        file.commit();
        // Tested after the write, so the last report shows that no form is active.
        if (app.openForms().empty())
            QApplication::quit();
    });
    report.start();
    QApplication::exec();
    app.closeAll();
    return EXIT_SUCCESS;
}

} // namespace revoz
