#include "contacts/waiting.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace revoz {

WebReply fetchShowingWait(Workspace& app, WebRequest request, const QString& waitText, const QString& stoppingText,
                          std::chrono::milliseconds shortest) {
    app.dialogs.showStoppable(waitText, 0, 0, stoppingText);
    QElapsedTimer clock;
    clock.start();
    request.inputWhileWaiting = true; // for the wait window, which holds all other input
    const WebReply reply = app.webGet(request);
    if (const qint64 left = shortest.count() - clock.elapsed(); left > 0) {
        QEventLoop pause;
        QTimer::singleShot(int(left), &pause, &QEventLoop::quit);
        pause.exec();
    }
    app.dialogs.clearWait();
    return reply;
}

} // namespace revoz
