/*
 * Edits text of several lines. The box works with "\n" and the stored value with "\r\n", so show()
 * and parse() each turn the line breaks their way.
 */
#include "framework/controls/memo_editor.h"

#include "framework/look.h"
#include "platform/values/error.h"

#include <QPlainTextEdit>

namespace revoz {

MemoEditor::MemoEditor(Form& form, const TextField& field, const QString& caption, int lines)
    : Editor(form, field, caption), box_(new QPlainTextEdit) {
    setInput(box_, 0);
    box_->setFixedHeight(lines * box_->fontMetrics().height() + 12);
    box_->setMinimumWidth(look::widthFor(30));
    QObject::connect(box_, &QPlainTextEdit::textChanged, box_, [this] { noteTyping(); });
}

QString MemoEditor::typed() const {
    return box_->toPlainText().trimmed();
}

void MemoEditor::show(const Value& value) {
    const QString text = format(value).replace("\r\n", "\n");
    if (box_->toPlainText() == text)
        return; // the caret stays where the clerk left it
    // Without this, setPlainText() would emit textChanged, and a value that is merely shown would
    // count as typing.
    const QSignalBlocker quiet(box_);
    box_->setPlainText(text);
}

Value MemoEditor::parse() const {
    // Turned before the width is measured, so the limit applies to the text as stored, "\r\n"
    // included. Memo fields have no limit here.
    const Text text = box_->toPlainText().replace("\n", "\r\n"); // as other programs expect it
    if (field().type != FieldType::Memo && text.width() > field().width)
        throw Error("文字超出欄位長度");
    return text;
}

void MemoEditor::setLive(bool live) {
    if (box_->isReadOnly() == live)
        box_->setReadOnly(!live);
}

void MemoEditor::moveCaretToEnd() {
    box_->moveCursor(QTextCursor::End);
}

} // namespace revoz
