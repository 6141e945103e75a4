#include "contacts/waiting.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace revoz {

WebReply fetchShowingWait(Workspace& app, const WebRequest& request, const QString& waitText,
                          std::chrono::milliseconds shortest) {
    app.dialogs.showWait(waitText, false);
    QElapsedTimer clock;
    clock.start();
    const WebReply reply = app.webGet(request);
    if (const qint64 left = shortest.count() - clock.elapsed(); left > 0) {
        QEventLoop pause;
        QTimer::singleShot(int(left), &pause, &QEventLoop::quit);
        pause.exec(QEventLoop::ExcludeUserInputEvents);
    }
    app.dialogs.clearWait();
    return reply;
}

} // namespace revoz
