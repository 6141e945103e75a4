/*
 * Carries one field's value between a widget and the form, or the current row of a grid's cursor.
 * Typing sets typing_ and runs onType_; leave() then commits through parse(), setValue() and
 * onChange_, and goes on to the tests and onLeave_. The other way, refresh() calls show() when
 * value() differs from shown_, the value last put into the widget. Clearing typing_ and shown_
 * before refresh() forces the widget back to the stored value.
 */
#include "framework/controls/editor.h"

#include "framework/form.h"
#include "framework/look.h"
#include "framework/windows/calendar_window.h"
#include "framework/windows/picture_window.h"

#include <QBoxLayout>
#include <QLabel>
#include <QtEvents>

namespace revoz {

class Editor::Caption : public QLabel {
public:
    using QLabel::QLabel;

    std::function<void()> onRightClick;

private:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::RightButton && onRightClick)
            Form::around(this)->app.attempt(onRightClick);
    }
};

Editor::Editor(Form& form, const AnyField& field, const QString& caption)
    : Control(form), field_(field), label_(new Caption(caption, form.shelf())), frame_(new QWidget(form.shelf())),
      row_(new QHBoxLayout(frame_)) {
    addName(QString::fromStdString(field.name()));
    label_->setObjectName("label");
    label_->setTextFormat(Qt::PlainText);
    label_->setFixedHeight(look::boxHeight);
    frame_->setObjectName("box");
    row_->setContentsMargins(0, 0, 0, 0);
    row_->setSpacing(look::tight);
    row_->addStretch();
}

// The input joins the row before setWidget(), which would otherwise make the form's shelf its
// parent. width() works on widget() and so has to come after both.
void Editor::setInput(QWidget* input, int bytes) {
    row_->insertWidget(0, input, input->sizePolicy().verticalPolicy() == QSizePolicy::Expanding ? 1 : 0);
    setWidget(input);
    input->setAccessibleName(label_->text().simplified());
    if (bytes > 0) {
        input->setFixedHeight(look::boxHeight);
        width(bytes);
    }
}

void Editor::becomeCell(Control& grid, Cursor& rows) {
    grid_ = &grid;
    rows_ = &rows;
    // Lifts the fixed size given by setInput() and width(), so that the grid can fit the box to a
    // cell; bytes_ stays for displayWidth().
    widget()->setMinimumSize(0, 0);
    widget()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    widget()->setAutoFillBackground(true);
    widget()->setProperty("cell", true);
}

Editor& Editor::named(const QString& name) {
    addName(name);
    return *this;
}

Editor& Editor::width(int bytes) {
    bytes_ = bytes;
    widget()->setFixedWidth(look::widthFor(bytes));
    return *this;
}

Editor& Editor::readOnly() {
    readOnly_ = true;
    widget()->setProperty("fixed", true);
    return *this;
}

Editor& Editor::hidden(bool hidden) {
    setVisible(!hidden);
    return *this;
}

Editor& Editor::enabledWhen(std::function<bool()> condition) {
    enabledWhen_ = std::move(condition);
    return *this;
}

Editor& Editor::tip(const QString& text) {
    widget()->setToolTip(text);
    return *this;
}

Editor& Editor::beside(const Item& item) {
    for (QWidget* part : {item.caption(), item.body()}) {
        if (!part)
            continue;
        if (part == item.caption())
            part->setContentsMargins(look::tight, 0, look::tight, 0);
        part->setSizePolicy(QSizePolicy::Fixed, part->sizePolicy().verticalPolicy());
        // The row ends in a stretch, and parts go in just before it. With the input and the
        // stretch the count is 2, so the caption goes to 1 and the body then to 2.
        row_->insertWidget(row_->count() - 1, part);
    }
    return *this;
}

Editor& Editor::with(Button& button) {
    sideButton_ = &button;
    return beside(button.small());
}

Editor& Editor::calendar() {
    const auto pick = [this] {
        form_.focus(*this);
        showCalendar(form_.app, value().as<Date>(), [this](Date day) { setValue(day); });
    };
    // sideButton_ is set by with() below and read only when the picker runs. A double click thus
    // takes the button's own way, with its conditions and its leave test.
    picker_ = [this] { sideButton_->press(); };
    return with(form_.pictureButton("qzcalendar", "萬年曆", pick).enabledWhen([this] { return enabled() && live(); }));
}

Editor& Editor::phrases() {
    picker_ = [this] {
        // Typed text must be in the field first, or value() would miss it.
        commit();
        const Text before = value().as<Text>().trimmed();
        if (const auto phrase = form_.app.open("seekphra", {.given = LookupStart{before}})) {
            const Text joined = before + phrase->trimmed();
            // With a width of 10, a text of 6 bytes and a phrase of 6 are cut to 10; a memo takes
            // all 12.
            setValue(field_.type == FieldType::Memo ? joined : joined.cut(field_.width));
            moveCaretToEnd();
        }
    };
    return *this;
}

// A path already in the box is taken without a dialog. The result is empty when no file is chosen.
std::optional<Text> Editor::pathFromBoxOrUser() {
    commit();
    if (const Text path = value().as<Text>().trimmed(); !path.empty())
        return path;
    const auto chosen = form_.app.dialogs.chooseFile({.start = form_.app.folder});
    return chosen ? std::optional<Text>(QString::fromStdString(chosen->string())) : std::nullopt;
}

Editor& Editor::photo() {
    picker_ = [this] {
        // The path is written only when showphoto() returns true.
        if (const auto path = pathFromBoxOrUser(); path && showphoto(form_.app, path->str()))
            setValue(*path);
    };
    return *this;
}

Editor& Editor::spreadsheet() {
    picker_ = [this] {
        if (const auto path = pathFromBoxOrUser()) {
            form_.app.desktop.openDocument(form_.app.resolve(path->str()));
            setValue(*path);
        }
    };
    return *this;
}

Editor& Editor::pimemode7() {
    chineseKeyboard_ = true;
    return *this;
}

Editor& Editor::onEnter(std::function<void()> hook) {
    onEnter_ = std::move(hook);
    return *this;
}

Editor& Editor::onLeave(std::function<void()> hook) {
    onLeave_ = std::move(hook);
    return *this;
}

Editor& Editor::test(std::function<bool()> passes) {
    tests_.push_back(std::move(passes));
    return *this;
}

Editor& Editor::onChange(std::function<void()> hook) {
    onChange_ = std::move(hook);
    return *this;
}

Editor& Editor::onType(std::function<void()> hook) {
    onType_ = std::move(hook);
    return *this;
}

Editor& Editor::onPick(std::function<void()> action) {
    picker_ = std::move(action);
    return *this;
}

Editor& Editor::onRightClick(std::function<void()> action) {
    onRightClick_ = std::move(action);
    return *this;
}

Editor& Editor::onCaptionRightClick(std::function<void()> action) {
    label_->onRightClick = std::move(action);
    // With this policy Qt hands right presses to the label itself, where mousePressEvent() waits
    // for them.
    label_->setContextMenuPolicy(Qt::PreventContextMenu);
    return *this;
}

QString Editor::caption() const {
    return label_->text();
}

void Editor::setCaption(const QString& caption) {
    label_->setText(caption);
    widget()->setAccessibleName(caption.simplified());
}

QWidget* Editor::captionWidget() const {
    return label_->text().isEmpty() ? nullptr : label_;
}

Value Editor::value() const {
    return rows_ ? rows_->row().value(field_) : form_.valueOf(field_);
}

// Runs no onChange_ hook; commit() does that. shown_ is reset because the new value may equal it:
// with 5 shown, 7 typed and 5 set, refresh() would otherwise see no difference and leave the 7
// standing.
void Editor::setValue(const Value& value) {
    typing_ = false;
    shown_.reset();
    if (rows_)
        rows_->setValue(field_, value);
    else
        form_.setValueOf(field_, value);
    refresh();
}

QString Editor::format(const Value& value) const {
    return value.str(form_.app.marks.dateStyle());
}

// If parse() throws, nothing has been written and typing_ stays set, so the text can be corrected.
// An entry equal to the stored value, such as 007 for 7, is just shown again in its usual form,
// without a write or onChange_.
void Editor::commit() {
    if (!typing_)
        return;
    const Value before = value(), entered = parse();
    if (entered == before)
        return discard();
    setValue(entered);
    run(onChange_);
}

void Editor::focusAtEnd() {
    form_.focus(*this);
    moveCaretToEnd();
}

// The field still holds the old value while the hooks run. The refresh leaves the typed text alone
// as long as that value stays equal to shown_.
void Editor::noteTyping() {
    typing_ = true;
    form_.app.attempt([this] {
        run(onType_);
        form_.refresh(); // other boxes may be enabled only while this one is empty
    });
}

// typing_ is set because commit() does nothing without it. After a failure the widget goes back to
// the stored value; if onChange_ was what failed, that is already the new one.
void Editor::noteChoice() {
    typing_ = true;
    if (!form_.app.attempt([this] { commit(); }))
        discard();
}

bool Editor::live() const {
    return form_.editing() && !readOnly_;
}

// A cell does not ask whether its own widget is visible, as a box on the form does.
bool Editor::enterable() const {
    return live() && (grid_ ? enabled() : Control::enterable());
}

void Editor::switchKeyboard(bool chinese) const {
    if (chineseKeyboard_ && form_.app.marks.switchesKeyboardLayout())
        form_.app.desktop.activateKeyboardLayout(chinese ? KeyboardLayout::Chinese : KeyboardLayout::English);
}

// Selecting comes after the hook, so that a value set by the hook is selected too. A mouse click
// places the caret itself.
void Editor::entered(Arrival arrival) {
    switchKeyboard(true);
    run(onEnter_);
    if (arrival != Arrival::Mouse)
        selectAll();
}

// Each step runs only if the one before passed, and the tests stop at the first that fails. A
// failed test does not undo the commit: the value stays in the field, and the next attempt to
// leave skips the commit but runs the tests again.
bool Editor::leave() {
    bool passed = form_.app.attempt([this] { commit(); });
    passed = passed && accepts() && std::ranges::all_of(tests_, [](const auto& passes) { return passes(); });
    if (passed)
        run(onLeave_);
    else
        selectAll();
    return passed;
}

void Editor::left() {
    switchKeyboard(false);
}

// Drops what is in the widget only; a value already committed stays.
void Editor::discard() {
    typing_ = false;
    shown_.reset();
    refresh();
}

// shown_ is empty at first and after a reset, which differs from any value, so show() is sure to
// run then. If a hook sets 9 while 7 is being typed over 5, the 9 appears and typing_ is cleared,
// so the 7 is not committed later. The live state is applied each time, since it can change
// without the value.
void Editor::refresh() {
    if (!grid_)
        Control::refresh();
    // What is being typed stays, unless the value behind it was changed meanwhile.
    if (Value now = value(); shown_ != now) {
        typing_ = false;
        shown_ = std::move(now);
        show(*shown_);
    }
    setLive(live());
    look::setStyleFlag(widget(), "live", live());
}

bool Editor::keyPressed(QKeyEvent& key) {
    if (key.key() != Qt::Key_F2 || (!picker_ && !sideButton_))
        return false;
    // The side button goes before a picker, so F2 is subject to the button's conditions.
    if (sideButton_)
        sideButton_->press();
    else
        run(picker_);
    return true;
}

// Returning true for a zero uses the click up, so that it cannot place the caret and undo the
// selection. Only the click that brings the focus does this; a later one places the caret as
// usual.
bool Editor::clicked(QWidget&, QMouseEvent& mouse, bool arriving) {
    if (mouse.type() == QEvent::MouseButtonDblClick && picker_) {
        run(picker_);
        return true;
    }
    // A zero is selected, so that typing replaces it.
    const bool zero = arriving && field_.type == FieldType::Number && value().blank() && holdsText();
    if (zero)
        selectAll();
    return zero;
}

// False, which leaves the click to the widget, comes back only for a text box that can be entered
// and has no hook. The hook itself does not run in a box that cannot be entered.
bool Editor::rightClicked() {
    if (enterable())
        run(onRightClick_);
    return onRightClick_ || !enterable() || !holdsText();
}

} // namespace revoz
