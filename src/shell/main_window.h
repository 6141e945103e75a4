// The window that holds the menu, the desktop and the modeless forms.
#pragma once

#include "framework/workspace.h"

#include <QMainWindow>

namespace revoz {

class MainWindow : public QMainWindow {
public:
    /// It shows only its background, which is all that is seen behind the login.
    explicit MainWindow(Workspace& app);

    /// Brings up the menu, the status bar and the desktop.
    void beginWork();

private:
    /// The company's title and the version, in the caption.
    void showTitle();
    void changeEvent(QEvent* event) override;
    void showStatusBar();
    void enterMenu();
    /// The program is left through its menu or its desktop.
    void closeEvent(QCloseEvent* event) override;

    Workspace& app_;
};

} // namespace revoz
