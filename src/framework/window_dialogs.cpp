#include "framework/window_dialogs.h"

#include "framework/look.h"
#include "framework/poll_timer.h"
#include "platform/os/waiting.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <thread>

namespace revoz {
namespace {

constexpr std::pair<Answer, QMessageBox::StandardButton> standardButtons[] = {
    {Answer::Ok, QMessageBox::Ok},       {Answer::Cancel, QMessageBox::Cancel}, {Answer::Abort, QMessageBox::Abort},
    {Answer::Retry, QMessageBox::Retry}, {Answer::Ignore, QMessageBox::Ignore}, {Answer::Yes, QMessageBox::Yes},
    {Answer::No, QMessageBox::No}};

QIcon iconOf(MessageBox::Icon icon) {
    switch (icon) {
    case MessageBox::Icon::Information: return look::icon("information");
    case MessageBox::Icon::Question: return look::icon("qzhelp");
    case MessageBox::Icon::Exclamation: return look::icon("exclamation", QColor(0xB8, 0x74, 0x0A));
    case MessageBox::Icon::Stop: return look::icon("stop", look::alarm);
    default: return {};
    }
}

/// Handles what waits to be painted, and no input, timer or socket, so that nothing else starts meanwhile.
void paintOnly() {
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers |
                                QEventLoop::X11ExcludeTimers);
}

/// A short text makes a narrow box, whose title bar the window manager would cut to "訊…". A strut keeps the box as
/// wide as its title and the frame's buttons need.
void fitTitle(QMessageBox& window) {
    auto* grid = qobject_cast<QGridLayout*>(window.layout());
    if (!grid)
        return;
    const int width = std::max(260, window.fontMetrics().horizontalAdvance(window.windowTitle()) + 150);
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

} // namespace

class WindowDialogs::WaitWindow : public QFrame {
public:
    WaitWindow() : QFrame(nullptr, Qt::ToolTip) {
        setObjectName("wait");
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(24, 16, 24, 16);
        column->addWidget(label_);
        column->addWidget(bar_);
        column->addWidget(stop_, 0, Qt::AlignRight);
        label_->setTextFormat(Qt::PlainText);
        bar_->setTextVisible(false);
        bar_->setMinimumWidth(240);
        stop_->setObjectName("stopbtn");
        stop_->setAccessibleName("停止");
        stop_->setFocusPolicy(Qt::NoFocus);
        stop_->hide();
        QObject::connect(stop_, &QPushButton::clicked, [this] { askStop(); });
        qApp->installEventFilter(this);
    }

    void showText(const QString& text) {
        say(text);
        bar_->hide();
        stop_->hide();
        appear();
    }

    /// Keeps its place while it stays up from one step to the next, so that the button does not run from the pointer.
    void showSteps(const QString& text, std::int64_t done, std::int64_t total, const QString& stopping) {
        if (done == 0)
            stopped_ = false;
        stopping_ = stopping;
        stop_->setEnabled(!stopped_);
        say(stopped_ && !stopping.isEmpty() ? stopping : text);
        bar_->setVisible(total > 0);
        bar_->setValue(total > 0 ? int(done * 100 / total) : 0);
        const bool shown = isVisible() && stop_->isVisible();
        stop_->show();
        if (shown)
            adjustSize();
        else
            appear();
        keepPainting();
    }

    bool stopped() const { return stopped_; }
    bool holdsInput() const { return isVisible() && stop_->isVisible(); }

    /// Work that is over in a blink shows nothing.
    void showProgress(const QString& text, std::int64_t done, std::int64_t total) {
        if (!working_.isValid())
            working_.start();
        if (updated_.isValid() && updated_.elapsed() < 50 && text == label_->text())
            return;
        updated_.start();
        say(text);
        bar_->setVisible(total > 0);
        bar_->setValue(total > 0 ? int(done * 100 / total) : 0);
        if (isVisible())
            appear();
        keepPainting();
    }

    /// Painted on the screen before it returns, with nothing but painting handled meanwhile.
    void showNow(const QString& text) {
        showProgress(text, 0, 0);
        appear();
        // The window system first has to map the window; a bound keeps a screen that never answers from hanging.
        QElapsedTimer mapping;
        mapping.start();
        while (!windowHandle()->isExposed() && mapping.elapsed() < 1000) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            paintOnly();
        }
        repaint();
        paintOnly();
    }

    void revealProgress() {
        if (working_.isValid() && working_.elapsed() > 250 && !isVisible())
            appear();
    }

    void dismiss() {
        working_.invalidate();
        stop_->hide();
        hide();
    }

    void waitForInput() {
        QEventLoop loop;
        waiting_ = &loop;
        loop.exec();
        waiting_ = nullptr;
    }

private:
    /// The window's title, which nothing shows, says the same for whatever reads the screen.
    void say(const QString& text) {
        label_->setText(text);
        setWindowTitle(text);
    }

    /// Taken at once and shown, though the step under way goes on to its end.
    void askStop() {
        if (stopped_)
            return;
        stopped_ = true;
        stop_->setEnabled(false);
        if (!stopping_.isEmpty()) {
            say(stopping_);
            // Never narrower, and wider only to the left: the button keeps its place under the pointer.
            const QRect before = geometry();
            resize(sizeHint().expandedTo(size()));
            move(before.right() + 1 - width(), before.top());
        }
    }

    void appear() {
        adjustSize();
        const QWidget* over = QApplication::activeWindow();
        move((over ? over->geometry() : screen()->geometry()).center() - rect().center());
        // A modal form holds back the mouse from every window that is not its own, this one too, so that its button
        // never saw a click: made the form's own before it shows, it takes the clicks that end or stop a wait.
        const QWidget* modal = QApplication::activeModalWidget();
        winId();
        windowHandle()->setTransientParent(modal ? modal->windowHandle() : nullptr);
        show();
    }

    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (holdsInput())
            return holdInput(receiver, event);
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::MouseButtonPress)
            return false;
        if (waiting_) {
            waiting_->quit();
            return true;
        }
        dismiss();
        return false;
    }

    /// While work can be stopped, Esc anywhere asks it to, and the button is all that takes input: the windows
    /// beneath start nothing meanwhile, and none of them closes, so that what the clerk sees of the run stays.
    bool holdInput(QObject* receiver, QEvent* event) {
        switch (event->type()) {
        case QEvent::Close:
            // A close asked of a window, by the window manager, another program or a click on a frame's button,
            // reaches it as a window's event first. This window's own asks the stop, as Esc does.
            if (const auto* window = qobject_cast<QWindow*>(receiver)) {
                event->ignore();
                if (window == windowHandle())
                    askStop();
                return true;
            }
            return false;
        case QEvent::WindowStateChange:
            // The window manager minimises a window, and the windows it stands over with it, without asking it:
            // each is put back as soon as it has been told, so that the run and its outcome stay in sight.
            if (auto* window = qobject_cast<QWidget*>(receiver); window && window->isWindow() && window != this)
                QMetaObject::invokeMethod(
                    window,
                    [window] {
                        if (window->isMinimized())
                            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
                    },
                    Qt::QueuedConnection);
            return false;
        case QEvent::ShortcutOverride: // comes first, and the key does not follow where a shortcut takes it
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
                askStop();
            return true;
        case QEvent::KeyRelease:
        case QEvent::Shortcut: return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            // Held at the window already: a click that went on to a widget would first have moved the focus there, and
            // a list's tick would take it. This window's own events go on, to its button.
            if (const auto* window = qobject_cast<QWindow*>(receiver))
                return window != windowHandle();
            return receiver->isWidgetType() && receiver != stop_;
        default: return false;
        }
    }

    QLabel* label_ = new QLabel;
    QProgressBar* bar_ = new QProgressBar;
    QPushButton* stop_ = new QPushButton("停止 (Esc)");
    bool stopped_ = false;
    QString stopping_;
    QElapsedTimer working_;
    QElapsedTimer updated_;
    QEventLoop* waiting_ = nullptr;
};

/// Notes a Tab pressed anywhere in the program, for work that retries until the user gives up.
class WindowDialogs::TabWatch : public QObject {
public:
    TabWatch() { qApp->installEventFilter(this); }
    bool take() { return std::exchange(pressed_, false); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab)
            pressed_ = true;
        return QObject::eventFilter(watched, event);
    }

private:
    bool pressed_ = false;
};

WindowDialogs::WindowDialogs() : wait_(std::make_unique<WaitWindow>()), tabs_(std::make_unique<TabWatch>()) {
    setPaintHook([this] {
        wait_->revealProgress();
        // A wait that can be stopped holds all input but its own, so input goes on to it: kept back, it could wait
        // for the next event of the window system before it is delivered.
        const QEventLoop::ProcessEventsFlags input =
            wait_->holdsInput() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents;
        QApplication::processEvents(input | QEventLoop::ExcludeSocketNotifiers | QEventLoop::X11ExcludeTimers);
    });
}

WindowDialogs::~WindowDialogs() {
    setPaintHook({});
}

Answer WindowDialogs::answer(const MessageBox& box) {
    clearWait();
    QMessageBox window(QApplication::activeWindow());
    window.setWindowTitle(box.title);
    window.setTextFormat(Qt::PlainText);
    window.setText(box.text);
    window.setIconPixmap(iconOf(box.icon).pixmap(QSize(36, 36), window.devicePixelRatio()));
    const Answer preselected = box.preselected == Answer::None ? box.buttons.front() : box.preselected;
    for (const auto& [answer, button] : standardButtons) {
        if (std::ranges::count(box.buttons, answer))
            window.addButton(button);
        if (answer == preselected)
            window.setDefaultButton(button);
    }
    fitTitle(window);
    const int pressed = window.exec();
    for (const auto& [answer, button] : standardButtons) {
        if (button == pressed)
            return answer;
    }
    return box.buttons.back();
}

void WindowDialogs::showText(const QString& text, bool untilKey) {
    wait_->showText(text);
    if (untilKey)
        wait_->waitForInput();
    else
        keepPainting();
}

// A window of its own rather than the one-line wait window, which any key ends: here only the button, Esc or the
// window's close end the wait, and a key typed by chance does not.
bool WindowDialogs::keepTrying(const QString& text, const QString& stop, const std::function<bool()>& done) {
    clearWait();
    if (done())
        return true;
    QDialog window(QApplication::activeWindow());
    window.setObjectName("keepTrying");
    window.setWindowTitle(text);
    auto* column = new QVBoxLayout(&window);
    column->setContentsMargins(24, 16, 24, 16);
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    column->addWidget(label);
    auto* bar = new QProgressBar;
    bar->setRange(0, 0); // moves for as long as the wait lasts
    bar->setTextVisible(false);
    bar->setMinimumWidth(240);
    column->addWidget(bar);
    auto* button = new QPushButton(stop);
    button->setObjectName("stop");
    column->addWidget(button, 0, Qt::AlignRight);
    QObject::connect(button, &QPushButton::clicked, &window, &QDialog::reject);
    auto* retry = new PollTimer(
        std::chrono::milliseconds(250),
        [&] {
            if (done())
                window.accept();
        },
        &window);
    retry->setObjectName("retry");
    retry->start();
    return window.exec() == QDialog::Accepted;
}

void WindowDialogs::showProgress(const QString& text, std::int64_t done, std::int64_t total) {
    wait_->showProgress(text, done, total);
}

void WindowDialogs::showNow(const QString& text) {
    wait_->showNow(text);
}

void WindowDialogs::showSteps(const QString& text, std::int64_t done, std::int64_t total, const QString& stopping) {
    wait_->showSteps(text, done, total, stopping);
}

bool WindowDialogs::stopAsked() {
    QApplication::processEvents();
    return wait_->stopped();
}

void WindowDialogs::clearWait() {
    wait_->dismiss();
}

std::optional<Path> WindowDialogs::choose(const FileQuestion& question) {
    clearWait();
    QWidget* over = QApplication::activeWindow();
    const QString start = QString::fromStdString(question.start.string());
    QString chosen;
    switch (question.kind) {
    case FileQuestion::Kind::Open:
        if (!question.fileLabel.isEmpty() || !question.acceptText.isEmpty()) {
            QFileDialog dialog(over, question.title, start, question.filter);
            dialog.setFileMode(QFileDialog::ExistingFile);
            if (!question.fileLabel.isEmpty())
                dialog.setLabelText(QFileDialog::FileName, question.fileLabel);
            if (!question.acceptText.isEmpty())
                dialog.setLabelText(QFileDialog::Accept, question.acceptText);
            if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
                chosen = dialog.selectedFiles().front();
            break;
        }
        chosen = QFileDialog::getOpenFileName(over, question.title, start, question.filter);
        break;
    case FileQuestion::Kind::Save:
        chosen = QFileDialog::getSaveFileName(over, question.title, start, question.filter);
        break;
    case FileQuestion::Kind::Folder: chosen = QFileDialog::getExistingDirectory(over, question.title, start); break;
    }
    return chosen.isEmpty() ? std::nullopt : std::optional<Path>(chosen.toStdString());
}

void WindowDialogs::beep() {
    QApplication::beep();
}

bool WindowDialogs::tabPressed() {
    QApplication::processEvents();
    return tabs_->take();
}

std::optional<QString> WindowDialogs::askPassword(const QString& prompt) {
    clearWait();
    bool accepted = false;
    const QString typed =
        QInputDialog::getText(QApplication::activeWindow(), prompt, prompt, QLineEdit::Password, {}, &accepted);
    return accepted ? std::optional(typed) : std::nullopt;
}

} // namespace revoz
