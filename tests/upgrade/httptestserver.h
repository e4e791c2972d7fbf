#pragma once

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

// A small HTTP/1.1 server on the loopback address with canned answers per path,
// able to redirect, cut a body short or stall in the middle of one.
class HttpTestServer : public QObject
{
    Q_OBJECT
public:
    struct Route
    {
        int status = 200;
        QByteArray body;
        QByteArray location;   // for redirects
        int sendOnly = -1;     // send this many body bytes, then close (short body)
        bool stall = false;    // send half the body, then nothing more
    };

    HttpTestServer()
    {
        connect(&m_server, &QTcpServer::newConnection, this, &HttpTestServer::onConnection);
        m_server.listen(QHostAddress::LocalHost);
    }
    ~HttpTestServer() override
    {
        for (const QPointer<QTcpSocket> &socket : qAsConst(m_held))
            delete socket.data();
    }

    QString url(const QString &p_path = QString()) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(p_path);
    }
    void set(const QString &p_path, const Route &p_route) { m_routes.insert(p_path, p_route); }
    void setJson(const QString &p_path, const QByteArray &p_json) { set(p_path, Route{200, p_json, {}, -1, false}); }
    QStringList requests() const { return m_requests; }

private slots:
    void onConnection()
    {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onRead(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

private:
    void onRead(QTcpSocket *p_socket)
    {
        QByteArray &buffer = m_buffers[p_socket];
        buffer += p_socket->readAll();
        const int end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QList<QByteArray> line = buffer.left(buffer.indexOf("\r\n")).split(' ');
        buffer.remove(0, end + 4);
        const QString target = line.size() > 1 ? QString::fromLatin1(line.at(1)) : QString();
        m_requests << target;

        Route route;
        if (m_routes.contains(target))
            route = m_routes.value(target);
        else if (m_routes.contains(QUrl(target).path()))
            route = m_routes.value(QUrl(target).path());
        else
            route.status = 404;
        m_buffers.remove(p_socket);
        answer(p_socket, route);
    }

    void answer(QTcpSocket *p_socket, const Route &p_route)
    {
        QByteArray head = "HTTP/1.1 " + QByteArray::number(p_route.status)
                          + (p_route.status == 200 ? " OK" : p_route.status == 302 ? " Found" : " Not Found")
                          + "\r\nContent-Length: " + QByteArray::number(p_route.body.size()) + "\r\n";
        if (!p_route.location.isEmpty())
            head += "Location: " + p_route.location + "\r\n";
        head += "Connection: close\r\n\r\n";
        p_socket->write(head);
        if (p_route.stall) {
            p_socket->write(p_route.body.left(p_route.body.size() / 2));
            p_socket->flush();
            m_held << p_socket;
            return;
        }
        if (p_route.sendOnly >= 0) {
            p_socket->write(p_route.body.left(p_route.sendOnly));
            p_socket->flush();
            p_socket->disconnectFromHost();
            return;
        }
        p_socket->write(p_route.body);
        p_socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QString, Route> m_routes;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QList<QPointer<QTcpSocket>> m_held;
    QStringList m_requests;
};
