/*
 * Carries out one HTTP GET and returns only when it is over, by running a local event loop until
 * the reply finishes. The time limit and the body limit both abort the reply, which also ends the
 * loop; the flags set on the way then tell a timeout, a body cut short and a real failure apart.
 */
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
    // Strict parsing leaves the URL invalid when the target holds characters that are not allowed
    // there, so such a request returns below before anything is sent.
    url.setPath(QString::fromLatin1(target.left(question < 0 ? target.size() : question)), QUrl::StrictMode);
    if (question >= 0)
        url.setQuery(QString::fromLatin1(target.mid(question + 1)), QUrl::StrictMode);
    if (request.host.trimmed().isEmpty() || !url.isValid())
        return {};

    QNetworkAccessManager manager;
    QNetworkRequest wire(url);
    wire.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // Declared after the manager so that it is deleted first: the manager is its parent and would
    // otherwise delete it too.
    std::unique_ptr<QNetworkReply> reply(manager.get(wire));
    reply->setReadBufferSize(WebReply::longestBody);
    WebReply answer;
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    bool sent = false;
    bool timedOut = false;
    bool cut = false;
    QObject::connect(reply.get(), &QNetworkReply::requestSent, &loop, [&] { sent = true; });
    QObject::connect(&limit, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        reply->abort();
    });
    // Only the head of a long answer is taken; the rest is left unread.
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, [&] {
        answer.body += reply->read(WebReply::longestBody - answer.body.size());
        if (answer.body.size() >= WebReply::longestBody && !reply->isFinished()) {
            cut = true;
            reply->abort();
        }
    });
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    limit.start(request.timeout);
    // The finished signal of a reply that is already over has passed, and the loop would wait for
    // it in vain.
    if (!reply->isFinished())
        loop.exec(request.inputWhileWaiting ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (timedOut || !status.isValid()) {
        // Gone out and then nothing, or a connection dropped before the answer's head: perhaps carried out.
        const bool beforeAnswer = timedOut || reply->error() == QNetworkReply::RemoteHostClosedError;
        return {.unanswered = sent && beforeAnswer};
    }
    // A 404 sets an error yet counts as reached, since the server did answer; a 200 whose body
    // broke off does not, unless the cut was made here.
    answer.reached = cut || reply->error() == QNetworkReply::NoError || status.toInt() >= 300;
    answer.status = status.toInt();
    if (!cut)
        answer.body += reply->read(WebReply::longestBody - answer.body.size());
    return answer;
}

} // namespace revoz
