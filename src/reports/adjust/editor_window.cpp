/*
 * Builds the frame that the editing windows share, with save and close at the head of the tool
 * bar, and holds back closing until changed work is saved or given up.
 */
#include "reports/adjust/editor_window.h"

#include "framework/form.h"
#include "reports/messages.h"

#include <QBoxLayout>
#include <QScreen>
#include <QToolBar>

namespace revoz {

EditorWindow::EditorWindow(Workspace& app, const QString& title, QSize size)
    : QDialog(app.activeForm()), app_(app), tools_(new QToolBar) {
    setWindowTitle(title);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    // The window stays within the free screen area less 40 pixels of height, so a size of 900 by
    // 600 shrinks on a small screen.
    resize(size.boundedTo(screen()->availableSize() - QSize(0, 40)));
    tools_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tools_->setIconSize({18, 18});
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(tools_);
    addTool("存檔", "qzsave", QKeySequence::Save, [this] { write(); });
    addTool("離開", "qzclose", QKeySequence("Ctrl+W"), [this] { reject(); });
    tools_->addSeparator();
}

QAction* EditorWindow::addTool(const QString& caption, const QString& picture, const QKeySequence& keys,
                               std::function<void()> action) {
    QAction* tool = tools_->addAction(app_.icon(picture), caption, this, [this, action] { app_.attempt(action); });
    tool->setShortcut(keys);
    tool->setToolTip(keys.isEmpty() ? caption : caption + " (" + keys.toString() + ")");
    return tool;
}

void EditorWindow::reject() {
    // Unchanged work closes without a question. Yes closes only if `attempt` reports the save as
    // done, and an answer other than Yes or No leaves the window open.
    const Answer answer = changed() ? app_.say(msg::saveChangedText) : Answer::No;
    if (answer == Answer::No || (answer == Answer::Yes && app_.attempt([this] { write(); })))
        QDialog::reject();
}

} // namespace revoz
