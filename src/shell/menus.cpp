#include "shell/menus.h"

#include "contacts/contracts.h"
#include "framework/windows/help_window.h"
#include "shell/ending.h"
#include "shell/messages.h"
#include "shell/rules/menu_table.h"

#include <QApplication>
#include <QMenuBar>

namespace revoz {
namespace {

bool available(const Workspace& app, const MenuBar& bar) {
    if (bar.kind != MenuBar::Kind::Form && bar.kind != MenuBar::Kind::Module)
        return true;
    // A module's menu holds forms of their own; it opens even before its settings window is in the program.
    return (bar.kind == MenuBar::Kind::Module || app.forms.find(bar.form)) && !app.isnullobj(bar.form) &&
           !app.isgetright(bar.position.pad, bar.position.function) &&
           !(bar.wizardSwitch && app.marks.at(*bar.wizardSwitch) == '0');
}

void choose(Workspace& app, const MenuBar& bar) {
    if (bar.kind == MenuBar::Kind::Exit) {
        if (mayEnd(app))
            QApplication::exit();
    } else if (bar.kind == MenuBar::Kind::Help) {
        if (!showHelp(app))
            app.say(msg::noGuide);
    } else if (available(app, bar)) {
        app.open(bar.form, {.menu = bar.position, .given = bar.page ? Handed(WizardPage{bar.page}) : Handed()});
    }
}

void addBars(Workspace& app, QMenu& menu, const MenuPad& pad) {
    QMenu* submenu = &menu;
    for (const MenuBar& bar : pad.bars) {
        QMenu* holder = bar.wizardSwitch ? submenu : &menu;
        QAction* action = nullptr;
        if (bar.kind == MenuBar::Kind::Module)
            action = (submenu = menu.addMenu(bar.prompt))->menuAction();
        else
            action = holder->addAction(bar.prompt, &menu, [&] { app.attempt([&] { choose(app, bar); }); });
        QObject::connect(holder, &QMenu::aboutToShow, action,
                         [&app, &bar, action] { action->setEnabled(available(app, bar)); });
    }
}

void separate(QMenu& menu, const std::vector<int>& groups) {
    const QList<QAction*> bars = menu.actions();
    for (int group = 0, next = 0; (next += groups.empty() ? 1 : groups[group]) < bars.size(); ++group)
        menu.insertSeparator(bars[next]);
}

} // namespace

void mmenu(Workspace& app, QMenuBar& menuBar) {
    for (const MenuPad& pad : menuPads(app.forms.screens())) {
        QMenu& menu = *menuBar.addMenu(pad.caption);
        addBars(app, menu, pad);
        separate(menu, pad.groups);
        for (QMenu* submenu : menu.findChildren<QMenu*>())
            separate(*submenu, {});
    }
}

void mmenuio(Workspace& app, const QPoint& at) {
    auto* menu = new QMenu(app.area);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    addBars(app, *menu, exchangePad(app.forms.screens()));
    menu->popup(at);
}

} // namespace revoz
