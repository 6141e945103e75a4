// A web peer on loopback that keeps the request line of each GET and answers as told: a status and a body, or
// nothing at all (to run into the caller's time-out).
#pragma once

#include <QTcpServer>
#include <QTcpSocket>

namespace revoz {

class WebStandIn {
public:
    int status = 200;
    QByteArray body;
    bool silent = false; ///< takes the request and never answers

    WebStandIn() {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                socket->setParent(&server_);
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { take(*socket); });
            }
        });
    }

    int port() const { return server_.serverPort(); }
    /// Such as "GET /SmSendGet.asp?username=… HTTP/1.1".
    const QList<QByteArray>& requests() const { return requests_; }
    /// The part after "?" of the last request.
    QByteArray lastQuery() const {
        const QByteArray line = requests_.value(requests_.size() - 1);
        const QByteArray target = line.split(' ').value(1);
        return target.mid(target.indexOf('?') + 1);
    }

private:
    void take(QTcpSocket& socket) {
        QByteArray& pending = pending_[&socket];
        pending += socket.readAll();
        if (!pending.contains("\r\n\r\n"))
            return;
        requests_.append(pending.left(pending.indexOf("\r\n")));
        pending.clear();
        if (silent)
            return;
        socket.write("HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Length: " +
                     QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        socket.disconnectFromHost();
    }

    QTcpServer server_;
    QList<QByteArray> requests_;
    std::map<QTcpSocket*, QByteArray> pending_;
};

} // namespace revoz
