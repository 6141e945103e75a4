/*
 * Turns clicks and keys on a push button into actions on the form. The chained setters prepare its
 * looks, its conditions and onPress_, which decides the fate of the box that has the focus. Left
 * and right actions share one path, perform(): it checks the button's state, deals with that box,
 * runs the action and refreshes the form.
 */
#include "framework/controls/button.h"

#include "framework/focus_gate.h"
#include "framework/form.h"
#include "framework/look.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QScopedValueRollback>

namespace revoz {

Button::Button(Form& form, const QString& caption, std::function<void()> action)
    : Control(form), face_(new QPushButton), action_(std::move(action)) {
    setWidget(face_);
    face_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    face_->setIconSize({18, 18});
    face_->setAutoDefault(false);
    Button::setCaption(caption);
    QObject::connect(face_, &QPushButton::clicked, face_, [this] { press(); });
}

QString Button::caption() const {
    return face_->text().remove('&');
}

// A "\<" stands before the access key: in "Sa\<ve" it is found at 2, so accessKey_ becomes 'V' and
// the face gets "Sa&ve". Real ampersands are doubled first, or the new marker would be doubled as
// well. A marker at the very end gives 0, no key.
void Button::setCaption(const QString& caption) {
    const qsizetype marker = caption.indexOf("\\<");
    accessKey_ = marker < 0 || marker + 2 >= caption.size() ? 0 : caption[marker + 2].toUpper().unicode();
    face_->setText(QString(caption).replace("&", "&&").replace("\\<", "&"));
    face_->setShortcut({}); // Qt's own would reach across all forms of the main window
}

Button& Button::named(const QString& name) {
    addName(name);
    return *this;
}

Button& Button::picture(const QString& name) {
    picture_ = name;
    face_->setIcon(form_.app.icon(name, face_->property("primary").toBool() ? QColor(Qt::white) : QColor()));
    return *this;
}

Button& Button::tip(const QString& text) {
    face_->setToolTip(text);
    if (face_->text().isEmpty())
        face_->setAccessibleName(text);
    return *this;
}

Button& Button::primary() {
    face_->setProperty("primary", true);
    // The icon's tint depends on "primary", so a picture set earlier is made again; the two calls
    // may come in either order.
    return picture_.isEmpty() ? *this : picture(picture_);
}

Button& Button::small() {
    tabStop_ = false;
    face_->setProperty("small", true);
    face_->setIconSize({16, 16});
    face_->setFixedSize(look::boxHeight, look::boxHeight);
    return *this;
}

Button& Button::aside() {
    aside_ = true;
    return *this;
}

Button& Button::hidden(bool hidden) {
    setVisible(!hidden);
    return *this;
}

Button& Button::needs(Right right) {
    right_ = right;
    return *this;
}

Button& Button::enabledWhen(std::function<bool()> condition) {
    enabledWhen_ = std::move(condition);
    return *this;
}

// There is one slot for a condition, so the last of these calls in a chain wins.
Button& Button::whileEditing() {
    return enabledWhen([this] { return form_.editing(); });
}

Button& Button::whileBrowsing() {
    return enabledWhen([this] { return !form_.editing(); });
}

Button& Button::skipsLeaveTest() {
    onPress_ = OnPress::Discard;
    return *this;
}

Button& Button::leavesFocusAlone() {
    onPress_ = OnPress::Nothing;
    tabStop_ = false;
    return *this;
}

Button& Button::onRightClick(std::function<void()> action) {
    rightClickAction_ = std::move(action);
    return *this;
}

// perform() asks this through enterable(), so a missing right stops access keys and right clicks
// too.
bool Button::visible() const {
    return Control::visible() && (!right_ || form_.allows(*right_));
}

void Button::perform(const std::function<void()>& action) {
    if (!action || running_ || !enterable() || !form_.isOpen())
        return;
    // Keeps an action from starting again while it is still running, and is undone on each way
    // out, a failed leave test included.
    const QScopedValueRollback guard(running_, true);
    if (onPress_ == OnPress::Discard)
        form_.gate().discard();
    else if (onPress_ == OnPress::Test && !form_.gate().leave())
        return;
    form_.app.attempt(action);
    // A separate attempt, and the result of the first is not looked at: the form is refreshed even
    // when the action failed.
    form_.app.attempt([this] { form_.refresh(); });
}

bool Button::keyPressed(QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: press(); return true;
    case Qt::Key_Menu: return rightClicked();
    case Qt::Key_Left:
    case Qt::Key_Up: form_.gate().step(false); return true;
    case Qt::Key_Right:
    case Qt::Key_Down: form_.gate().step(true); return true;
    default: return false;
    }
}

bool Button::rightClicked() {
    perform(rightClickAction_);
    return true;
}

} // namespace revoz
