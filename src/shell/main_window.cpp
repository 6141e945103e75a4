#include "shell/main_window.h"

#include "framework/windows/help_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>

namespace revoz {

MainWindow::MainWindow(Workspace& app) : app_(app) {
    setWindowTitle("璞洹管理系統 公司名稱:" + QString(app.settings._xtitle).remove(' ') + "   軟體版本:V" +
                   app.settings._xverno + "(實用版)");
    setWindowIcon(app.icon("Morvane.ico"));
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    setCentralWidget(app.area = new QWidget);
    resize(1366, 740);
}

void MainWindow::installMenu() {
    for (const MenuPad& pad : menuPads())
        addBars(*menuBar()->addMenu(pad.caption), pad);
}

void MainWindow::addBars(QMenu& menu, const MenuPad& pad) {
    QMenu* submenu = &menu;
    for (const MenuBar& bar : pad.bars) {
        QAction* action = nullptr;
        if (bar.kind == MenuBar::Kind::Module)
            action = (submenu = menu.addMenu(bar.prompt))->menuAction();
        else
            action = (bar.wizardSwitch ? submenu : &menu)->addAction(bar.prompt, this, [this, &bar] { choose(bar); });
        connect(&menu, &QMenu::aboutToShow, action, [this, action, &bar] { action->setEnabled(available(bar)); });
    }
}

bool MainWindow::available(const MenuBar& bar) const {
    if (bar.kind != MenuBar::Kind::Form && bar.kind != MenuBar::Kind::Module)
        return true;
    return app_.forms.find(bar.form) && !app_.isnullobj(bar.form) &&
           !app_.isgetright(bar.position.pad, bar.position.function) &&
           !(bar.wizardSwitch && app_.marks.at(*bar.wizardSwitch) == '0');
}

void MainWindow::choose(const MenuBar& bar) {
    app_.attempt([&] {
        if (bar.kind == MenuBar::Kind::Exit)
            QApplication::exit();
        else if (bar.kind == MenuBar::Kind::Help)
            showHelp(app_);
        else if (available(bar))
            app_.open(bar.form, {bar.position, bar.page ? std::vector<Value>{bar.page} : std::vector<Value>()});
    });
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
}

} // namespace revoz
