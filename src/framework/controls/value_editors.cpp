/*
 * Turns typed text into exact numbers and dates. In each box admit() only filters characters, so
 * half-typed values can stand there; parse() then yields the value or throws. The spin box adds
 * limits and steps to the number box, and the display box takes its value from a function instead
 * of its text.
 */
#include "framework/controls/value_editors.h"

#include "framework/form.h"

#include <QLineEdit>
#include <QtEvents>

namespace revoz {
namespace {

QString onlyDigitsAnd(const QString& others, const QString& text) {
    return foldFullWidth(text).removeIf([&](QChar c) { return (c < '0' || c > '9') && !others.contains(c); });
}

} // namespace

NumberEditor::NumberEditor(Form& form, const NumberField& field, const QString& caption, Picture picture)
    : LineEditor(form, field, caption, std::max(picture.width(), 3)), picture_(picture) {
    box_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

QString NumberEditor::admit(const QString& text) const {
    return onlyDigitsAnd(",.-", text);
}

Value NumberEditor::parse() const {
    const auto typedNumber = Decimal::parse(box_->text().remove(',').toStdString());
    if (!typedNumber)
        throw Error("數值不正確");
    // Rounds to the smaller number of decimals, and before the digits are counted: 99.96 at one
    // decimal becomes 100.0 and needs three whole digits.
    const Decimal number = typedNumber->rounded(std::min(picture_.decimals, field().decimals));
    if (!field().fits(number) || int(std::to_string(number.abs().toInt()).size()) > picture_.wholeDigits)
        throw ValueTooWide();
    return number;
}

SpinEditor::SpinEditor(Form& form, const NumberField& field, const QString& caption, int least, int most)
    : NumberEditor(form, field, caption, {int(QString::number(most).size())}), limits_{least, most} {
    box_->setProperty("spin", true);
    width(displayWidth() + 2);
}

Value SpinEditor::parse() const {
    const Value number = NumberEditor::parse();
    if (!limits_.contains(number.as<Decimal>()))
        throw ValueTooWide();
    return number;
}

void SpinEditor::stepBy(int step) {
    const Decimal now = Decimal::parse(typed().toStdString()).value_or(0);
    // Clamped, so with limits 1 to 10 a step up from 10 stays at 10. Text that is no number counts
    // as 0. setText() emits no textEdited, hence the noteChoice() that follows.
    box_->setText(format(std::clamp(now + step, limits_.from, limits_.to)));
    noteChoice();
    selectAll();
}

bool SpinEditor::keyPressed(QKeyEvent& key) {
    // In a grid the Up and Down keys do not step the value but go to the base class.
    if (inGrid() || (key.key() != Qt::Key_Up && key.key() != Qt::Key_Down))
        return NumberEditor::keyPressed(key);
    stepBy(key.key() == Qt::Key_Up ? 1 : -1);
    return true;
}

bool SpinEditor::clicked(QWidget& widget, QMouseEvent& mouse, bool arriving) {
    constexpr int arrowsWidth = 18;
    // The rightmost 18 pixels act as the arrows, the upper half stepping up and the lower half
    // down.
    if (mouse.position().x() < box_->width() - arrowsWidth)
        return NumberEditor::clicked(widget, mouse, arriving);
    stepBy(mouse.position().y() < box_->height() / 2.0 ? 1 : -1);
    return true;
}

QString DateEditor::admit(const QString& text) const {
    return onlyDigitsAnd("./- ", text).left(10);
}

bool DateEditor::keyPressed(QKeyEvent& key) {
    if (LineEditor::keyPressed(key))
        return true;
    const QString typed = key.text();
    // Delete and Backspace carry no printable text, so they go through to the box.
    if (typed.isEmpty() || !typed.front().isPrint() || box_->isReadOnly())
        return false;
    QString after = box_->text();
    if (box_->hasSelectedText())
        after.replace(box_->selectionStart(), box_->selectedText().size(), typed);
    else
        after.insert(box_->cursorPosition(), typed);
    const auto digits = [](const QString& text) {
        return std::ranges::any_of(text, [](QChar c) { return c.isDigit(); });
    };
    // Works out the text as it would be after the key, and swallows the key when the last digit
    // would go. A blank typed over a selected "2024/01/31" is stopped; a "5" passes.
    return digits(box_->text()) && !digits(admit(after));
}

Value DateEditor::parse() const {
    const auto date = Date::parse(box_->text(), form_.app.marks.dateStyle());
    if (!date)
        throw Error("日期不正確,例如 " + form_.app.format(form_.app._xtoday).toStdString());
    return *date;
}

DisplayEditor::DisplayEditor(Form& form, const TextField& as, const QString& caption, std::function<Text()> compute)
    : TextEditor(form, as, caption), compute_(std::move(compute)) {
    // Typing would have no effect, as value() calls compute_ and never reads the box. compute_
    // must hold a function.
    readOnly();
}

} // namespace revoz
