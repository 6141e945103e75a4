// The wait window of a run that can be stopped, as a real window: what it holds at the other windows meanwhile.
#include "framework/window_dialogs.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace revoz {
namespace {

QWidget* waitWindow() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == "wait" && window->isVisible())
            return window;
    }
    return nullptr;
}

/// A close asked as the window manager asks it, through the window system; true when the window took it.
bool askToClose(QWidget& window) {
    return window.windowHandle()->close();
}

TEST(StoppableWait, AWindowAskedToCloseOrMinimisedStaysAndTheWaitWindowsOwnCloseAsksTheStop) {
    WindowDialogs dialogs;
    QWidget beneath;
    beneath.setWindowTitle("beneath");
    beneath.show();
    QWidget form;
    form.setWindowTitle("the run's form");
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    dialogs.showStoppable("傳送中", 0, 3, "停止中");
    QWidget* wait = waitWindow();
    ASSERT_NE(wait, nullptr);
    for (QWidget* window : {&form, &beneath}) {
        EXPECT_FALSE(askToClose(*window)) << window->windowTitle().toStdString();
        EXPECT_TRUE(window->isVisible()) << window->windowTitle().toStdString();
    }
    EXPECT_FALSE(dialogs.stopAsked()) << "a close of another window is no stop";
    // Nor do they go out of sight, as a window manager minimises a window and those beneath it.
    for (QWidget* window : {&form, &beneath})
        window->showMinimized();
    QApplication::processEvents();
    for (QWidget* window : {&form, &beneath}) {
        EXPECT_FALSE(window->isMinimized()) << window->windowTitle().toStdString();
        EXPECT_TRUE(window->isVisible()) << window->windowTitle().toStdString();
    }

    dialogs.showStoppable("傳送中", 1, 3, "停止中");
    EXPECT_FALSE(askToClose(*wait));
    EXPECT_TRUE(dialogs.stopAsked());
    EXPECT_TRUE(wait->isVisible()) << "it stays until the step under way has ended";
    EXPECT_EQ(wait->findChild<QLabel*>()->text(), "停止中");

    // Once the run has ended, a close is a close again, and a minimise a minimise.
    dialogs.clearWait();
    beneath.showMinimized();
    QApplication::processEvents();
    EXPECT_TRUE(beneath.isMinimized());
    EXPECT_TRUE(askToClose(beneath));
    EXPECT_FALSE(beneath.isVisible());
    EXPECT_TRUE(askToClose(form));
    EXPECT_FALSE(form.isVisible());
}

} // namespace
} // namespace revoz
