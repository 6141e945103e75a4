/*
 * Opens, tracks and closes the forms, and decides which one has the keyboard. A name goes through
 * make() to a form, then through appear(), which places it, shows it and makes it active. The list
 * of open forms is kept in order of last activity, so closing the active one hands the keyboard to
 * the one used before it. An application-wide event filter passes input to the gate of the form it
 * falls in.
 */
#include "framework/workspace.h"

#include "framework/focus_gate.h"
#include "framework/form.h"
#include "framework/look.h"
#include "framework/web_get.h"

#include <QApplication>

namespace revoz {

/// Hands every key and click inside one of our forms to that form's gate first.
class Workspace::InputRouter : public QObject {
public:
    explicit InputRouter(Workspace& app) : app_(app) { qApp->installEventFilter(this); }

    bool eventFilter(QObject* receiver, QEvent* event) override {
        // The filter sees the events of the whole application, so the receiver must be known to be
        // a widget before the cast below.
        if (!FocusGate::cares(event->type()) || !receiver->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(receiver);
        Form* form = Form::around(widget);
        if (!form || &form->app != &app_ || !form->isOpen())
            return false;
        // A click in another form activates it first, so its gate handles the click as the active
        // form's.
        if (event->type() == QEvent::MouseButtonPress && app_.active_ != form)
            app_.activate(form);
        // Starts as true so that the event goes no further if the gate's filter is cut short
        // before it gives a result.
        bool handled = true;
        app_.attempt([&] { handled = form->gate().filter(*widget, *event); });
        return handled;
    }

private:
    Workspace& app_;
};

Workspace::Workspace(const Path& folder, std::vector<const Database*> databases, Dialogs& dialogs, Desktop& desktop)
    : Context(folder, std::move(databases), dialogs, desktop), router_(std::make_unique<InputRouter>(*this)) {
    webGet = networkGet;
}

Workspace::~Workspace() {
    closeAll();
    for (const QPointer<QWidget>& form : owned_) // they must go before the data folder does
        delete form;
}

Form* Workspace::make(const QString& name, Arguments arguments) {
    const FormRegistry::Factory* factory = forms.find(name);
    if (!factory)
        throw Error("找不到程式(" + name.toStdString() + ")");
    // A form opened from another may do no more than its opener: the report of a form whose adjust right is off
    // offers no script editor either. A lookup or query window only picks, and is refused nothing.
    if (!arguments.menu && !arguments.rights && active_)
        arguments.rights = active_->pUserright;
    // The name is passed on trimmed and in lower case, the form in which isnullobj() compares
    // names.
    return (*factory)({*this, name.trimmed().toLower(), std::move(arguments)});
}

std::optional<Text> Workspace::open(const QString& name, Arguments arguments) {
    return show(std::unique_ptr<Form>(make(name, std::move(arguments))));
}

void Workspace::openThen(const QString& name, Arguments arguments, Answered answered) {
    showThen(std::unique_ptr<Form>(make(name, std::move(arguments))), std::move(answered));
}

Form& Workspace::appear(Form& form) {
    // Behind a modal form a modeless one could not be reached.
    if (!area || modalFormOpen())
        form.setModal(true);
    // A modal form is placed over the active form's window, or else over the one that holds the
    // area; a modeless form goes into the area itself.
    QWidget* over = active_ ? active_->window() : area ? area->window() : nullptr;
    form.prepare(form.isModal() ? over : area.data());
    // The backdrop stays out of the list, so closeAll() and isnullobj() pass over it.
    if (form.backdrop_)
        backdrop_ = &form;
    else
        open_.push_back(&form);
    form.show();
    activate(&form);
    return form;
}

// A modal form is destroyed on return, when its answer is known. A modeless one moves to the owned
// list, from which entries of forms already deleted are dropped first.
std::optional<Text> Workspace::show(std::unique_ptr<Form> form) {
    if (appear(*form).isModal())
        return form->waitUntilClosed();
    std::erase(owned_, nullptr);
    owned_.emplace_back(form.release());
    return std::nullopt;
}

void Workspace::showThen(std::unique_ptr<Form> form, Answered answered) {
    form->setModal(true);
    // Set before the form appears, so that the callback is in place however soon it closes.
    form->answered_ = std::move(answered);
    appear(*form);
    std::erase(owned_, nullptr);
    owned_.emplace_back(form.release()); // it goes when it has answered
}

void Workspace::noteScriptRun(const Path& file, const std::optional<ScriptError>& fault) {
    // One absolute, normalised path per script keeps "a/../b" and "b" from becoming two entries.
    // The old fault is erased first because emplace() would not replace it.
    const Path key = std::filesystem::absolute(file).lexically_normal();
    scriptFaults.erase(key);
    if (fault)
        scriptFaults.emplace(key, *fault);
}

void Workspace::closeAll() {
    // Relies on finish() leading to closed(), which takes the form off the list; the last active
    // form goes first.
    while (!open_.empty())
        open_.back()->finish();
}

// Moves the form to the end of the list: with A, B, C open, activating A gives B, C, A, and
// closing A then returns to C. The pointer is changed before the former form is told, so code run
// from there already sees the new one.
void Workspace::activate(Form* form) {
    if (Form* before = std::exchange(active_, form); before && before != form)
        before->setActive(false);
    if (!form)
        return;
    if (form != backdrop_) {
        std::erase(open_, form);
        open_.push_back(form);
    }
    form->setActive(true);
}

void Workspace::closed(Form& form) {
    std::erase(open_, &form);
    if (backdrop_ == &form)
        backdrop_ = nullptr;
    if (active_ != &form)
        return;
    // The closed form is off the list by now and cannot be chosen again. The backdrop is next in
    // line after the listed forms, and the area comes last.
    activate(open_.empty() ? backdrop_ : open_.back());
    if (!active_ && area) {
        area->activateWindow();
        area->setFocus();
    }
}

bool Workspace::modalFormOpen() const {
    return std::ranges::any_of(open_, &Form::isModal);
}

bool Workspace::isnullobj(const QString& path) const {
    const QString name = path.section('.', 0, 0).trimmed().toLower();
    return std::ranges::any_of(open_, [&](const Form* form) { return form->name() == name; });
}

bool Workspace::isSenabled(const QString& name) const {
    const Control* control = active_ ? active_->control(name) : nullptr;
    return control && control->enabled();
}

QIcon Workspace::icon(const QString& name, const QColor& colour) {
    // Cached by name and colour, so a file is looked up once for each pair: "qzsave" looks for
    // "qzsave.bmp". A picture that is not found or does not load gives way to the built-in icon,
    // and only that one takes the colour.
    const auto [entry, isNew] = icons_.try_emplace(name + colour.name(QColor::HexArgb));
    if (isNew) {
        const auto file = find(name.contains('.') ? name : name + ".bmp");
        const QPixmap own = file ? QPixmap(QString::fromStdString(file->string())) : QPixmap();
        entry->second = own.isNull() ? look::icon(name.section('.', 0, 0), colour) : QIcon(own);
    }
    return entry->second;
}

} // namespace revoz
