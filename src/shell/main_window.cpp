#include "shell/main_window.h"

#include "shell/artwork.h"
#include "shell/menus.h"
#include "shell/rules/branding.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QStatusBar>

namespace revoz {

MainWindow::MainWindow(Workspace& app) : app_(app) {
    showTitle();
    setWindowIcon(app.icon("Morvane.ico"));
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    setCentralWidget(app.area = new ArtworkView({app, "qzbk.jpg"}, Qt::IgnoreAspectRatio));
    resize(1366, 740);
}

void MainWindow::showTitle() {
    setWindowTitle("璞洹管理系統 公司名稱:" + compactTitle(app_.settings) + "   軟體版本:V" + app_.settings._xverno +
                   "(實用版)");
}

void MainWindow::changeEvent(QEvent* event) {
    // The title and the version can change in a modal form, which hands the activation back when it closes.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        showTitle();
    QMainWindow::changeEvent(event);
}

void MainWindow::beginWork() {
    mmenu(app_, *menuBar());
    connect(new QShortcut(Qt::Key_F10, this), &QShortcut::activated, this, [this] { enterMenu(); });
    if (app_.marks.isOn(mark::statusBar))
        showStatusBar();
    app_.open("revoz_ck86");
}

void MainWindow::showStatusBar() {
    const auto show = [this](const QString& text, int stretch) {
        auto* label = new QLabel(text);
        label->setTextFormat(Qt::PlainText);
        statusBar()->addPermanentWidget(label, stretch);
    };
    statusBar()->setSizeGripEnabled(false);
    show("資料目錄:" + QString::fromStdString(app_.data.path().string()), 1);
    if (!app_._xnowuser.empty())
        show("使用者:" + app_._xnowuser.str(), 0);
}

void MainWindow::enterMenu() {
    // As the keyboard opens a menu: with its first bar lit, so that Enter opens it and Down goes to the second.
    QAction* pad = menuBar()->actions().first();
    menuBar()->setActiveAction(pad);
    if (QMenu* menu = pad->menu()) {
        const QList<QAction*> bars = menu->actions();
        const auto usable = std::ranges::find_if(
            bars, [](const QAction* bar) { return bar->isEnabled() && bar->isVisible() && !bar->isSeparator(); });
        if (usable != bars.end())
            menu->setActiveAction(*usable);
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
}

} // namespace revoz
