// A form's life and window. Its boxes are made in form_controls.cpp.
#include "framework/form.h"

#include "core/change_log.h"
#include "core/environment.h"
#include "framework/adjust_script.h"
#include "framework/edit_menu.h"
#include "framework/focus_gate.h"
#include "framework/look.h"
#include "framework/rules/messages.h"
#include "framework/title_bar.h"

#include <QBoxLayout>
#include <QEventLoop>
#include <QPainter>
#include <QScreen>
#include <QtEvents>

namespace revoz {
namespace {

// A box layout gives a hidden widget no room, so a form without a tool bar or footer shows no
// empty band; fill() brings the strip out.
QWidget* addStrip(QVBoxLayout* column, const char* name, QMargins margins, int stretch) {
    auto* strip = new QFrame;
    strip->setObjectName(name);
    (new QVBoxLayout(strip))->setContentsMargins(margins);
    strip->hide();
    column->addWidget(strip, stretch);
    return strip;
}

void fill(QWidget* strip, const Item& item) {
    strip->layout()->addWidget(item.whole());
    strip->show();
}

} // namespace

// Rights come from the menu entry if there is one, else from the opener, else they are blank. The
// gate may be handed the half-built form because its constructor only keeps the reference.
Form::Form(const Opening& opening, const QString& caption, UsesData usesData)
    : app(opening.app), arguments(opening.arguments), internalName(opening.name),
      pUserright(arguments.menu ? app.rightsAt(*arguments.menu) : arguments.rights.value_or(RightsString())),
      name_(opening.name), use_(usesData == UsesData::Yes ? app.data.enter() : nullptr),
      gate_(std::make_unique<FocusGate>(*this)), title_(new TitleBar), shelf_(new QWidget(this)) {
    Init(app, LoadType::Form);
    setContentsMargins(1, 1, 1, 1); // the border
    shelf_->hide();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(title_);
    toolBar_ = addStrip(column, "toolBar", {look::gap, look::tight, look::gap, look::tight}, 0);
    content_ = addStrip(column, "content", {look::margin, look::margin, look::margin, look::margin}, 1);
    footer_ = addStrip(column, "footer", {look::margin, 6, look::margin, 6}, 0);
    setCaption(caption);
}

// `finished_` goes up first, so that a refresh() during the teardown returns at once. After
// finish() this is the second closed() for the same form, so closed() has to bear two calls.
Form::~Form() {
    finished_ = true;
    app.closed(*this);
}

void Form::setCaption(const QString& caption) {
    setWindowTitle(caption);
    title_->setCaption(caption);
}

void Form::showCloseBox(std::function<void()> action) {
    Button& box =
        pictureButton("qzquit", "關閉", std::move(action)).named("closebox").primary().small().skipsLeaveTest();
    title_->layout()->addWidget(box.widget());
}

void Form::setToolBar(const Item& bar) {
    fill(toolBar_, bar);
}

void Form::setContent(const Item& content) {
    fill(content_, content);
}

void Form::setFooter(const Item& footer) {
    fill(footer_, footer);
}

void Form::setRecord(Cursor& record) {
    record_ = &record;
    recordChanges_ = record.subscribe([this](Cursor::Change) { refresh(); });
}

void Form::becomeBackdrop() {
    backdrop_ = true;
    title_->hide();
    setContentsMargins({});
    content_->layout()->setContentsMargins({});
}

bool Form::onRecord(const AnyField& field) const {
    if (!record_)
        return false;
    // For a field with a table a match is enough, so find() itself must tell apart two tables'
    // columns of one name.
    const Column* column = record_->shape().find(field);
    // A field of no table binds only to a record whose columns are of no table either: a server table's view, which
    // the form declares from those very fields.
    return column && (field.table || !column->table);
}

Value Form::valueOf(const AnyField& field) const {
    return onRecord(field) ? record_->row().value(field) : panel_.value(field);
}

// The subscription made in setRecord() sees to the refresh when the record changes; the panel has
// none, hence the refresh() at the end.
void Form::setValueOf(const AnyField& field, const Value& value) {
    if (onRecord(field))
        return record_->setValue(field, value);
    panel_.setValue(field, value);
    refresh();
}

void Form::refresh() {
    // A constructor can set values freely, as nothing is shown before prepare(). A call turned
    // away here is not queued: the values show at the next refresh().
    if (!prepared_ || finished_ || app.data.busy())
        return;
    for (const auto& control : controls_)
        control->refresh();
    title_->setState(stateWord(), pCondflag);
    // Comes last, since refreshing the controls may have closed the current one to the focus.
    gate_->settle();
}

void Form::focus(Control& control) {
    refresh();
    gate_->place(&control);
}

void Form::opened() {
    gate_->place(nullptr);
}

void Form::prepare(QWidget* parent) {
    if (modal_) {
        setParent(parent, Qt::Dialog | Qt::FramelessWindowHint);
        setWindowModality(Qt::ApplicationModal);
    } else {
        setParent(parent);
    }
    setWindowIcon(app.icon(app.find("ODM.INI") ? "qzemail.ico" : "Morvane.ico"));
    for (QWidget* child : findChildren<QWidget*>()) {
        // A child that is a window of its own, such as a popup, keeps its focus policy. Widgets
        // made after this loop are not reached by it.
        if (child->window() == window())
            child->setFocusPolicy(Qt::NoFocus); // only the gate hands it out
    }
    gate_->setOrder(controlsInReadingOrder(this));
    prepared_ = true;
    refresh();
    if (adjustable) {
        runAdjustScript(*this);
        if (app.marks.isOn(mark::changeLog))
            log(app.pick(words::enterForm), "Form1");
    }
    place(parent);
}

// Only a modal form may come with a null `over`. Other forms are placed in their parent's
// coordinates, a modal one in global ones: it centres on the desk but is bounded by the screen, so
// it may overhang the main window.
void Form::place(QWidget* over) {
    if (backdrop_ && !modal_) {
        QLayout* filling = over->layout() ? over->layout() : new QVBoxLayout(over);
        filling->setContentsMargins({});
        filling->addWidget(this);
        return lower();
    }
    const QWidget* desk = app.area ? app.area.data() : over;
    const QRect screenRoom = (desk ? desk->screen() : screen())->availableGeometry();
    const QRect room = !modal_ ? over->rect() : desk ? QRect(desk->mapToGlobal(QPoint()), desk->size()) : screenRoom;
    const QRect limits = modal_ ? screenRoom : room;
    // The style has to be applied before the size hint is read, or fonts and margins would be
    // measured wrongly.
    ensurePolished();
    resize((testAttribute(Qt::WA_Resized) ? size() : sizeHint()).boundedTo(limits.size()));

    // Overrides a cell the constructor chose. A `pXytype` of 3 reads `_xtop[2]` and `_xleft[2]`.
    if (pXytype >= 1 && pXytype <= 4)
        placeAt(app.settings._xtop[pXytype - 1], app.settings._xleft[pXytype - 1]);
    QPoint corner = room.center() - rect().center();
    if (cell_)
        corner =
            room.topLeft() +
            QPointF(cell_->x() * fontMetrics().horizontalAdvance('0'), cell_->y() * fontMetrics().height()).toPoint();
    // A second copy must not hide the first.
    while (!modal_ && std::ranges::any_of(app.openForms(), [&](const Form* other) { return other->pos() == corner; }))
        corner += QPoint(2 * look::margin, 2 * look::margin);
    // right() is the last pixel inside, hence the + 1: limits from 0 to 999 and a width of 400
    // allow a left edge up to 600. Where a minimum size exceeds the limits, the outer max() wins
    // and keeps the top left corner in view.
    move(std::max(limits.left(), std::min(corner.x(), limits.right() + 1 - width())),
         std::max(limits.top(), std::min(corner.y(), limits.bottom() + 1 - height())));
}

void Form::setActive(bool active) {
    look::setStyleFlag(title_, "current", active);
    if (!active)
        return;
    backdrop_ ? update() : raise(); // the form that closed may have changed the settings
    activateWindow();
    gate_->restore();
    // The flag is set before opened() runs, so that an activation from within it does not greet a
    // second time.
    if (!std::exchange(greeted_, true)) {
        app.attempt([this] { opened(); });
        refresh();
    }
}

std::optional<Text> Form::waitUntilClosed() {
    QEventLoop loop;
    waiting_ = &loop;
    // The form can be finished before the loop starts; finish() then had no loop to quit, and
    // exec() would wait for good.
    if (!finished_)
        loop.exec();
    waiting_ = nullptr;
    return answer_;
}

// The first call counts and its answer stands. A form that is waited for is not deleted here,
// since waitUntilClosed() still reads `answer_`; nor is a modal one finished before its wait
// began.
void Form::finish(std::optional<Text> answer) {
    if (std::exchange(finished_, true))
        return;
    answer_ = std::move(answer);
    hide();
    app.closed(*this);
    if (waiting_) {
        waiting_->quit();
    } else if (answered_) {
        // Takes effect only back in the event loop, so `answer_` is still there for the callback.
        // Asked for first, it holds even if the callback fails.
        deleteLater();
        app.attempt([&, answered = std::exchange(answered_, {})] { answered(answer_); });
    } else if (!modal_ && prepared_) {
        deleteLater();
    }
}

// The window system's close acts as the cancel button, whose action decides whether finish()
// follows. Without that button, or while the data is busy, the window stays.
void Form::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (cancelButton && !app.data.busy())
        cancelButton->press();
}

void Form::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Fills everything, and the contents are then painted over it, so this colour shows only in
    // the 1 pixel margin; the backdrop has no margin and shows none.
    painter.fillRect(rect(), QColor(0x8D, 0x96, 0x96));
    painter.fillRect(contentsRect(),
                     pSetbackcolor ? look::colourOf(app.settings._xformrgb) : palette().window().color());
}

bool Form::focusNextPrevChild(bool) {
    setFocus(); // Qt asks this when the focused widget is hidden or disabled: the keys stay with the form
    return true;
}

// The window itself is still tested before the walk ends, so a modal form is found from its boxes,
// while a message box that belongs to a form yields null.
Form* Form::around(QWidget* widget) {
    for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
        if (auto* form = dynamic_cast<Form*>(widget))
            return form;
    }
    return nullptr;
}

Button* Form::buttonFor(const QKeyEvent& key) const {
    // Alt+Shift+S counts as Alt+S, but Ctrl+Alt+S does not. If buttons share a key, the first one
    // made that can be entered wins.
    if ((key.modifiers() & ~Qt::ShiftModifier) != Qt::AltModifier)
        return nullptr;
    for (const auto& control : controls_) {
        if (auto* button = dynamic_cast<Button*>(control.get());
            button && button->accessKey() == key.key() && button->enterable())
            return button;
    }
    return nullptr;
}

// F5 to F12 index `pfocus` from 0 to 7, so F6 leads to "xbrowse1" by default, and only if the
// current control lets go. Without a modifier, F3 to F12 are used up even when there is no target
// or button to act on.
bool Form::handleKey(QKeyEvent& key) {
    const int code = key.key();
    if (code < Qt::Key_F3 || code > Qt::Key_F12 || key.modifiers() != Qt::NoModifier)
        return false;
    if (code >= Qt::Key_F5) {
        if (Control* target = control(pfocus[code - Qt::Key_F5]); target && target->enterable())
            gate_->moveTo(*target);
    } else if (Button* button = code == Qt::Key_F3 ? saveButton : undoButton) {
        button->press();
    }
    return true;
}

void Form::showEditMenu(const QPoint& at, bool withShortcuts) {
    revoz::showEditMenu(*this, at, withShortcuts ? pShortcuts : QStringList());
}

void Form::openAdjustWindow(AdjustmentOf given) {
    app.open("Scr_" + internalName, {.given = std::move(given)});
}

void Form::log(const QString& document, const QString& button, bool onServer) const {
    LogEntry entry{caption(), document, button};
    entry.channel = onServer ? LogEntry::Channel::Server : LogEntry::Channel::Table;
    insertlog(app, entry);
}

bool Form::programOnServer() const {
    return app.settings._xprgver.trimmed().compare("SQL", Qt::CaseInsensitive) == 0;
}

} // namespace revoz
