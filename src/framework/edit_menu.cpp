/*
 * Shows the context menus of a form. The edit entries act through their own handlers, while a
 * chosen shortcut is recognised by the script in its data and run once the menu has closed.
 */
#include "framework/edit_menu.h"

#include "framework/adjust_script.h"
#include "framework/form.h"
#include "framework/rules/messages.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

namespace revoz {
namespace {

// Captions and keys are matched by position, so there may be at most four, in the order cut, copy,
// paste, select all.
void addEditActions(QMenu& menu, Form& form, const QStringList& captions) {
    // As keys, so that they reach any kind of box and count as typing.
    const Qt::Key keys[] = {Qt::Key_X, Qt::Key_C, Qt::Key_V, Qt::Key_A};
    for (int i = 0; i < captions.size(); ++i) {
        menu.addAction(captions[i], &menu, [&form, key = keys[i]] {
            QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier);
            if (QWidget* box = form.focusWidget())
                QApplication::sendEvent(box, &press);
        });
    }
}

} // namespace

void showEditMenu(Form& form, const QPoint& at, const QStringList& shortcuts) {
    QMenu menu(&form);
    addEditActions(menu, form, form.app.pick(words::editMenu).split('|'));
    menu.addSeparator();
    for (const QString& shortcut : shortcuts) {
        if (shortcut.trimmed().isEmpty())
            break;
        // Split at the first "@" only, so the script may contain others.
        if (shortcut.contains('@'))
            menu.addAction(shortcut.section('@', 0, 0))->setData(shortcut.section('@', 1).trimmed());
    }
    // Edit entries carry no data, so they stop here, as does a menu closed without a choice.
    if (const QAction* chosen = menu.exec(at); chosen && chosen->data().isValid())
        runFormScript(form, chosen->data().toString(), chosen->text());
}

void tool_menu_model(Form& form) {
    QMenu menu(&form);
    addEditActions(menu, form, form.app.pick(words::toolMenu).split('|'));
    menu.exec(QCursor::pos());
}

} // namespace revoz
