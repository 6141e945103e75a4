/*
 * Edits a script as text and checks its syntax through ScriptHost. CodeBox supplies the text area
 * with colours and line numbers; ScriptEditor adds loading, saving and a status line below it.
 * Checks go through faultIn, which turns a thrown ScriptError into a value, and `point` then leads
 * to the faulty line. The compile tool checks the text on screen, saved or not, while
 * editAndCompile checks the stored file after the window has closed.
 */
#include "reports/adjust/script_editor.h"

#include "core/script_library.h"
#include "framework/look.h"
#include "platform/os/files.h"

#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSyntaxHighlighter>

namespace revoz {
namespace {

class Highlighter : public QSyntaxHighlighter {
public:
    using QSyntaxHighlighter::QSyntaxHighlighter;

private:
    void highlightBlock(const QString& line) override {
        // The groups stand in the order of `colours`: comment, string, number, word. In `var n =
        // 12`, `var` is group 4 and takes the accent, while `12` is group 3. A `//` inside a
        // string stays part of it, since the match begins at the opening quote.
        static const QRegularExpression token(
            R"((//.*)|("(?:[^"\\]|\\.)*"|'(?:[^'\\]|\\.)*')|(\b\d+(?:\.\d+)?\b)|)"
            R"(\b(var|let|const|if|else|for|of|while|function|return|true|false|null|ooKey)\b)");
        const QColor colours[] = {{0x7D, 0x85, 0x88}, {0xA3, 0x45, 0x12}, {0x1F, 0x5F, 0xB0}, look::accent};
        for (const auto& match : token.globalMatch(line))
            setFormat(int(match.capturedStart()), int(match.capturedLength()), colours[match.lastCapturedIndex() - 1]);
    }
};

/// A text box with line numbers.
class CodeBox : public QPlainTextEdit {
public:
    CodeBox() : numbers_(new QWidget(this)) {
        setStyleSheet("QPlainTextEdit { font-family: 'Noto Sans Mono CJK TC', monospace; font-size: 14px; background: "
                      "white; border: none; }");
        setLineWrapMode(NoWrap);
        setTabStopDistance(28);
        // The margin keeps the text clear of the numbers, which lie beside the viewport and not in
        // it.
        setViewportMargins(gutter, 0, 0, 0);
        new Highlighter(document());
        numbers_->installEventFilter(this);
        // Scrolling and editing both raise updateRequest, so the numbers are repainted along with
        // the text.
        connect(this, &QPlainTextEdit::updateRequest, numbers_, qOverload<>(&QWidget::update));
    }

private:
    static constexpr int gutter = 44;

    void resizeEvent(QResizeEvent* event) override {
        QPlainTextEdit::resizeEvent(event);
        numbers_->setGeometry(0, viewport()->y(), gutter, viewport()->height());
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != numbers_ || event->type() != QEvent::Paint)
            return QPlainTextEdit::eventFilter(watched, event);
        QPainter painter(numbers_);
        painter.fillRect(numbers_->rect(), QColor(0xF3, 0xF2, 0xEC));
        painter.setPen(look::muted);
        for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
            const QRectF line = blockBoundingGeometry(block).translated(contentOffset());
            if (line.top() > height())
                break;
            painter.drawText(QRectF(0, line.top(), gutter - 8, fontMetrics().height()), Qt::AlignRight,
                             QString::number(block.blockNumber() + 1));
        }
        return true;
    }

    QWidget* numbers_;
};

std::optional<ScriptError> faultIn(const QString& source, const QString& name) try {
    ScriptHost::checkSyntax(source, name);
    return std::nullopt;
} catch (const ScriptError& error) {
    return error;
}

} // namespace

ScriptEditor::ScriptEditor(Workspace& app, const QString& writtenPath)
    : EditorWindow(app, writtenPath, {900, 600}), name_(writtenPath), code_(new CodeBox), status_(new QLabel) {
    addTool("編譯", "qzsure", Qt::Key_F7, [this] { compile(); });
    status_->setTextFormat(Qt::PlainText);
    status_->setMargin(6);
    status_->hide(); // until a compile has something to say
    layout()->addWidget(code_);
    layout()->addWidget(status_);
    code_->setPlainText(readScript(app.resolve(writtenPath)));
    code_->document()->setModified(false);
    code_->setFocus();
    // The faults are looked up by absolute, normalised path, so the written path has to be brought
    // to that form first.
    const auto fault = app.scriptFaults.find(std::filesystem::absolute(app.resolve(writtenPath)).lexically_normal());
    if (fault != app.scriptFaults.end()) { // from its last run
        point(fault->second);
        status_->show();
    }
}

bool ScriptEditor::changed() const {
    return code_->document()->isModified();
}

void ScriptEditor::write() {
    // The text counts as unchanged only after the file is replaced; if that throws, closing still
    // asks about saving.
    replaceFile(app_.resolve(name_), code_->toPlainText().toStdString());
    code_->document()->setModified(false);
}

void ScriptEditor::compile() {
    if (const auto fault = faultIn(code_->toPlainText(), name_))
        point(*fault);
    else
        status_->setText("編譯完成,沒有錯誤");
    status_->show();
}

void ScriptEditor::point(const ScriptError& error) {
    // Error lines count from 1 and blocks from 0, and a line outside the text is brought to the
    // nearest end: in a script of ten lines, 0 goes to block 0 and 14 to block 9.
    QTextCursor line(code_->document()->findBlockByNumber(std::clamp(error.line, 1, code_->blockCount()) - 1));
    code_->setTextCursor(line);
    line.select(QTextCursor::LineUnderCursor);
    // An extra selection colours the line without touching the document, so the text doesn't count
    // as changed.
    QTextEdit::ExtraSelection mark{line};
    mark.format.setBackground(QColor(0xFB, 0xDD, 0xD8));
    code_->setExtraSelections({mark});
    status_->setText(error.what());
}

bool editAndCompile(Workspace& app, const QString& writtenPath, const Said& beforeCompiling) {
    // Reads the file afresh at each call, so edits closed without saving don't count.
    const auto storedFault = [&] { return faultIn(readScript(app.resolve(writtenPath)), writtenPath); };
    ScriptEditor(app, writtenPath).exec();
    app.say(beforeCompiling);
    if (const auto fault = storedFault()) {
        ScriptEditor again(app, writtenPath);
        again.point(*fault);
        again.exec();
    }
    return !storedFault();
}

} // namespace revoz
