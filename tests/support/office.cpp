/*
 * Runs the whole program inside a test and plays its user. The constructor sets up an installation
 * in a folder, with a fixed clock and a window for the forms. A modeless form is opened and handed
 * back, while a modal one blocks its opener, so the watcher finds the work registered for its name
 * and runs it from inside the form's event loop. The free functions below turn text and clicks
 * into Qt events for the widget that has the focus.
 */
#include "support/office.h"

#include "core/environment.h"
#include "core/shipped_files.h"
#include "framework/controls/grid.h"
#include "framework/controls/grid_view.h"
#include "framework/focus_gate.h"
#include "framework/look.h"
#include "schema/sample_company.h"
#include "shell/start_up.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace revoz {

/// Sees modal forms appear, and plays the user's part in them.
class Office::Watcher : public QObject {
public:
    explicit Watcher(Office& office) : office_(office) { qApp->installEventFilter(this); }

    std::multimap<QString, std::function<void(Form&)>> expected;

private:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        auto* form = event->type() == QEvent::Show ? dynamic_cast<Form*>(receiver) : nullptr;
        // Tests may run two offices at once, so forms of another app are left alone. The timer
        // puts the visit off until the form is shown and its loop runs; with the form as context,
        // it is dropped if the form goes first.
        if (form && &form->app == &office_.app && form->isModal())
            QTimer::singleShot(0, form, [this, form] { visit(*form); });
        return false;
    }

    void visit(Form& form) {
        // Entries with equal names keep their order, so the first registered is served first. It
        // is extracted before it runs, which lets the work open the same form again and meet the
        // next entry.
        const auto next = expected.lower_bound(form.name());
        if (next != expected.end() && next->first == form.name())
            office_.app.attempt([&] { expected.extract(next).mapped()(form); });
        else
            office_.dialogs.ask({"unexpected window " + form.name()});
        // Closes the form even when it was unexpected or its work failed, as the opener would
        // otherwise wait for ever.
        form.finish();
    }

    Office& office_;
};

namespace {

std::vector<const Database*> withHost(std::vector<const Database*> databases,
                                      const std::vector<const Database*>& host) {
    databases.insert(databases.end(), host.begin(), host.end());
    return databases;
}

} // namespace

Office::Office(const Path& folder, const std::vector<const Database*>& hostDatabases)
    : app(folder.empty() ? temporary_.path() : folder, withHost(allDatabases(), hostDatabases), dialogs, desktop),
      watcher_(std::make_unique<Watcher>(*this)) {
    // A static, so the look is installed once in a process however many offices are made.
    [[maybe_unused]] static const bool installed = (look::install(), true);
    app.clock = [] { return QDateTime(QDate::fromJulianDay(today.julian()), QTime(9, 42)); };
    registerAllForms(app.forms);
    Init(app, LoadType::Start);
    layOutShippedFiles(app);
    createMissingDatabases(app.data);
    if (!hostDatabases.empty())
        app.data.createMissing();
    window_.resize(1366, 700);
    window_.show();
    app.area = &window_;
}

// Defined here, where Watcher is complete, as the unique_ptr needs to delete it.
Office::~Office() = default;

void Office::loadSample() {
    app.settings._xtitle = "範例實業股份有限公司";
    for (const auto& [table, rows] : sampleCompany(app.marks, today))
        app.data.zap(*table, rows);
}

// Appends all rows in one transaction, past the forms and their checks.
void Office::add(const Table& table, const std::vector<Row>& rows) {
    app.data.write([&](Transaction& db) {
        for (const Row& row : rows)
            db.append(table, row);
    });
}

std::vector<Row> Office::all(const Table& table) {
    return app.data.read([&](Reader& db) { return db.all(table).toVector(); });
}

Form& Office::open(const QString& name, Arguments arguments) {
    app.open(name, std::move(arguments));
    // A modal form has already closed by the time app.open() returns, so it is not the active one
    // here.
    if (!app.activeForm() || app.activeForm()->name() != name.toLower())
        throw std::logic_error(name.toStdString() + " is modal: use with()");
    QApplication::processEvents();
    return *app.activeForm();
}

std::optional<Text> Office::with(const QString& name, Arguments arguments, const std::function<void(Form&)>& work) {
    bool visited = false;
    // Serves both kinds of form. A modal one is visited during app.open(); for a modeless one the
    // entry is withdrawn and the work runs below. The entry refers to locals of this call, so it
    // must not stay behind.
    const auto expectation = watcher_->expected.emplace(name.toLower(), [&](Form& form) {
        visited = true;
        work(form);
    });
    std::optional<Text> answer;
    try {
        answer = app.open(name, std::move(arguments));
    } catch (...) {
        // Once visited, the entry has been extracted, and erasing it again would be invalid.
        if (!visited)
            watcher_->expected.erase(expectation);
        throw;
    }
    if (!visited) {
        watcher_->expected.erase(expectation);
        QApplication::processEvents();
        // The work may close and destroy the form, which empties the QPointer.
        if (const QPointer<Form> form = app.activeForm(); form && form->name() == name.toLower()) {
            work(*form);
            if (form)
                form->finish();
        }
        // Deletes closed forms now, since deferred deletions otherwise wait for an event loop.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return answer;
}

// For a modal form that other work will bring up: the entry waits until a form of that name
// appears.
void Office::whenOpens(const QString& name, std::function<void(Form&)> work) {
    watcher_->expected.emplace(name.toLower(), std::move(work));
}

namespace {

// Asked again for each key, because a key can move the focus. With no focused widget, the form
// itself gets the key.
QWidget* keyboardOf(Form& form) {
    if (form.app.activeForm() != &form && form.isOpen())
        form.app.activate(&form);
    return form.focusWidget() ? form.focusWidget() : &form;
}

} // namespace

void type(Form& form, const QString& text) {
    for (const QChar c : text) {
        if (c == '\t' || c == '\n') {
            press(form, c == '\t' ? Qt::Key_Tab : Qt::Key_Return);
        } else if (c.unicode() < 0x80) {
            QTest::keyClick(keyboardOf(form), c.toLatin1());
        } else {
            // Characters beyond ASCII arrive as committed text, the way an input method delivers
            // Chinese.
            QInputMethodEvent composed;
            composed.setCommitString(c);
            QApplication::sendEvent(keyboardOf(form), &composed);
        }
    }
}

void press(Form& form, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(keyboardOf(form), key, modifiers);
}

// The letter must be a capital, as Qt's codes for letter keys equal the capitals' ASCII codes.
void alt(Form& form, char letter) {
    press(form, Qt::Key(letter), Qt::AltModifier);
}

void clickCell(Form& form, int row, int column) {
    // The form must have a control named xbrowse1; one that is not a Grid throws std::bad_cast.
    GridView& view = dynamic_cast<Grid&>(*form.control("xbrowse1")).view();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.cellRect(row, column).center());
}

void retype(Form& form, int row, int column, const QString& text) {
    clickCell(form, row, column);
    press(form, Qt::Key_A, Qt::ControlModifier);
    press(form, Qt::Key_Backspace);
    type(form, text);
}

void click(Form& form, const QString& name, Qt::MouseButton button) {
    const Control* control = form.control(name);
    if (!control)
        throw std::logic_error("no control " + name.toStdString());
    QWidget* widget = control->widget();
    const QPoint spot(10, widget->height() / 2);
    if (button == Qt::LeftButton)
        return QTest::mouseClick(widget, button, {}, spot);
    // A simulated press brings no context menu event with it, so one is sent by hand.
    QTest::mousePress(widget, button, {}, spot);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, spot, widget->mapToGlobal(spot));
    QApplication::sendEvent(widget, &menu);
}

void fill(Form& form, const AnyField& field, const QString& text) {
    QTest::mouseClick(form.editor(field).widget(), Qt::LeftButton, {}, {10, 10});
    press(form, Qt::Key_A, Qt::ControlModifier);
    press(form, Qt::Key_Backspace);
    type(form, text);
}

bool hasFocus(Form& form, const QString& name) {
    // The gate and Qt each keep a focus of their own, and both must agree.
    const Control* current = form.gate().current();
    return current && current->isNamed(name) && form.focusWidget() == current->focusWidget();
}

} // namespace revoz
