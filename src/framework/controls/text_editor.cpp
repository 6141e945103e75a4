/*
 * Runs each edit of a one-line box through the same path: admit() drops or turns characters,
 * limitBytes() cuts what a text field cannot hold, and noteTyping() reports the change. Subclasses
 * supply admit() and parse(). A mask works in both: underMask() fills in literals during typing,
 * and TextEditor::parse() completes them for the stored value.
 */
#include "framework/controls/text_editor.h"

#include <QLineEdit>

namespace revoz {
namespace {

/// No box is wider than this, whatever its field holds.
constexpr int widestBox = 64;

bool isSlot(QChar maskCharacter) {
    return maskCharacter == '9' || maskCharacter == 'X';
}

// Builds the text one character at a time, and drops a character that does not fit its place.
// Under "999-999", "1234" becomes "123-4", and "5-" becomes "5", two blanks and "-".
QString underMask(const QString& typed, const QString& mask) {
    QString text;
    for (const QChar c : foldFullWidth(typed)) {
        // Typing the literal early skips the digits before it: "5-" under "999-999".
        if (const qsizetype literal = mask.indexOf(c, text.size()); !isSlot(c) && literal >= 0)
            text = text.leftJustified(literal);
        while (text.size() < mask.size() && !isSlot(mask[text.size()]) && mask[text.size()] != c)
            text += mask[text.size()];
        const QChar slot = text.size() < mask.size() ? mask[text.size()] : QChar();
        // An "X" takes only characters below 0x80; a "9" takes a blank too, which keeps the places
        // of skipped digits. Past the mask's end the slot is null, so further typing is dropped.
        if (slot == 'X' ? c.unicode() < 0x80 : slot == '9' ? (c >= '0' && c <= '9') || c == ' ' : slot == c)
            text += c;
    }
    return text;
}

} // namespace

void limitBytes(QLineEdit& box, int bytes) {
    QString text = box.text();
    int caret = box.cursorPosition();
    if (big5::width(text) <= bytes)
        return;
    // Removes backwards from the caret, where the new characters stand: with room for 4 bytes, "x"
    // typed into the middle of "abcd" goes and the old text stays. Once the caret is at 0, the end
    // is cut.
    while (big5::width(text) > bytes)
        text.remove(caret > 0 ? --caret : text.size() - 1, 1);
    box.setText(text);
    box.setCursorPosition(caret);
}

LineEditor::LineEditor(Form& form, const AnyField& field, const QString& caption, int bytes)
    : Editor(form, field, caption), box_(new QLineEdit) {
    // Caps only the width on the screen; the text may still fill its field.
    setInput(box_, std::min(bytes, widestBox));
    // textEdited comes from the user's edits and not from setText(), so the corrections below do
    // not call this again.
    QObject::connect(box_, &QLineEdit::textEdited, box_, [this](const QString& text) {
        if (const QString admitted = admit(text); admitted != text) {
            // The part before the caret is admitted by itself, and its length is the new caret
            // position: after "1234" under "999-999" that is 5, not 4.
            const int caret = int(admit(text.left(box_->cursorPosition())).size());
            box_->setText(admitted);
            box_->setCursorPosition(caret);
        }
        if (this->field().type == FieldType::Text)
            limitBytes(*box_, this->field().width);
        noteTyping();
    });
}

QString LineEditor::typed() const {
    return box_->text().trimmed();
}

// Left and Right belong to the box only while the caret can still move that way. A wholly selected
// or empty box gives them up.
bool LineEditor::usesKey(int key) const {
    const bool whole = box_->selectionLength() == box_->text().size();
    return !whole && ((key == Qt::Key_Left && box_->cursorPosition() > 0) ||
                      (key == Qt::Key_Right && box_->cursorPosition() < box_->text().size()));
}

void LineEditor::left() {
    box_->setCursorPosition(0); // a long text shows its beginning
    Editor::left();
}

void LineEditor::show(const Value& value) {
    // The same text keeps the caret where the clerk left it.
    if (const QString text = format(value); box_->text() != text)
        box_->setText(text);
    if (!box_->hasFocus())
        box_->setCursorPosition(0);
}

void LineEditor::setLive(bool live) {
    if (box_->isReadOnly() == live)
        box_->setReadOnly(!live);
}

void LineEditor::selectAll() {
    box_->selectAll();
}

void LineEditor::moveCaretToEnd() {
    box_->end(false);
}

TextEditor::TextEditor(Form& form, const TextField& field, const QString& caption)
    : LineEditor(form, field, caption, field.type == FieldType::Memo ? widestBox : field.width) {}

TextEditor& TextEditor::mask(const QString& mask) {
    mask_ = mask;
    return *this;
}

TextEditor& TextEditor::secret() {
    box_->setEchoMode(QLineEdit::Password);
    return *this;
}

QString TextEditor::admit(const QString& text) const {
    return mask_.isEmpty() ? text : underMask(text, mask_);
}

// Pads to the mask's length and sets each literal: "12" under "999-999" is stored as "12 -" and
// three blanks. When all slots are blank the result is empty, so literals alone are not stored.
Value TextEditor::parse() const {
    QString text = box_->text();
    if (mask_.isEmpty())
        return text;
    bool blank = true;
    text = text.leftJustified(mask_.size());
    for (qsizetype i = 0; i < mask_.size(); ++i) {
        if (isSlot(mask_[i]))
            blank = blank && text[i] == ' ';
        else
            text[i] = mask_[i];
    }
    return blank ? QString() : text;
}

} // namespace revoz
