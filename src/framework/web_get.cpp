#include "framework/web_get.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace revoz {

WebReply networkGet(const WebRequest& request) {
    QUrl url;
    url.setScheme("http");
    url.setHost(request.host);
    url.setPort(request.port);
    const QByteArray target = request.target();
    const qsizetype question = target.indexOf('?');
    url.setPath(QString::fromLatin1(target.left(question < 0 ? target.size() : question)), QUrl::StrictMode);
    if (question >= 0)
        url.setQuery(QString::fromLatin1(target.mid(question + 1)), QUrl::StrictMode);
    if (request.host.trimmed().isEmpty() || !url.isValid())
        return {};

    QNetworkAccessManager manager;
    QNetworkRequest wire(url);
    wire.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    std::unique_ptr<QNetworkReply> reply(manager.get(wire));
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(&limit, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        reply->abort();
    });
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    limit.start(request.timeout);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    WebReply answer;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (timedOut || !status.isValid())
        return answer;
    answer.reached = reply->error() == QNetworkReply::NoError || status.toInt() >= 300;
    answer.status = status.toInt();
    answer.body = reply->readAll();
    return answer;
}

} // namespace revoz
