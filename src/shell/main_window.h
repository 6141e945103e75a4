// The window that holds the menu, the desktop and the modeless forms.
#pragma once

#include "framework/workspace.h"
#include "shell/menu_table.h"

#include <QMainWindow>

namespace revoz {

class MainWindow : public QMainWindow {
public:
    explicit MainWindow(Workspace& app);

    /// After the login.
    void installMenu();

private:
    void addBars(QMenu& menu, const MenuPad& pad);
    bool available(const MenuBar& bar) const;
    void choose(const MenuBar& bar);
    /// The program is left through its menu or its desktop.
    void closeEvent(QCloseEvent* event) override;

    Workspace& app_;
};

} // namespace revoz
