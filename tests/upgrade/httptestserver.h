/*
 * Serves fixed answers over http or https from inside the test process, so that a test can make a
 * download fail in a chosen way and then read which targets were asked for. A test fills the route
 * table; onRead gathers the bytes of a connection until the request head is whole, logs and looks
 * up the target, and answer writes the reply. The nested Server only settles what kind of socket a
 * connection gets. All of it runs on the event loop, so replies go out only while the test is
 * waiting there.
 */
#pragma once

#include <QHash>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTemporaryDir>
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
    // How the end of a body is told: its Content-Length, only the closed connection, or
    // chunks ending with an empty one (left out when the body is cut short).
    enum Framing { ContentLength, CloseDelimited, Chunked };

    struct Route
    {
        int status = 200;
        QByteArray body;
        QByteArray location;   // for redirects
        int sendOnly = -1;     // send this many body bytes, then close (short body)
        bool stall = false;    // send half the body, then nothing more
        Framing framing = ContentLength;
    };

    // p_tls: https with a certificate made for the test and trusted by this process.
    explicit HttpTestServer(bool p_tls = false)
    {
        // The certificate has to exist before listening starts, as incomingConnection picks the
        // socket type by m_tls. If openssl fails, m_tls stays false and the server speaks plain
        // http, so tests look at isTls() first.
        if (p_tls)
            m_server.makeTls();
        connect(&m_server, &QTcpServer::newConnection, this, &HttpTestServer::onConnection);
        // No port is given, so the system picks a free one; url() reads it back.
        m_server.listen(QHostAddress::LocalHost);
    }
    bool isTls() const { return m_server.m_tls; }
    // The test certificate, for a process of its own to trust (through SSL_CERT_FILE).
    QByteArray certificatePem() const { return m_server.m_certificate.toPem(); }
    ~HttpTestServer() override
    {
        // A QPointer here turns null once the client has hung up and deleteLater has removed the
        // socket; deleting null does nothing.
        for (const QPointer<QTcpSocket> &socket : qAsConst(m_held))
            delete socket.data();
    }

    QString url(const QString &p_path = QString()) const
    {
        return QStringLiteral("%1://127.0.0.1:%2%3")
            .arg(m_server.m_tls ? "https" : "http")
            .arg(m_server.serverPort())
            .arg(p_path);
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
        // A request head may arrive in pieces, so bytes are kept per socket until the blank line
        // is seen. The reference dies with m_buffers.remove below and may not be used after it.
        QByteArray &buffer = m_buffers[p_socket];
        buffer += p_socket->readAll();
        const int end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QList<QByteArray> line = buffer.left(buffer.indexOf("\r\n")).split(' ');
        buffer.remove(0, end + 4);
        const QString target = line.size() > 1 ? QString::fromLatin1(line.at(1)) : QString();
        m_requests << target;

        // The full target wins over the bare path: "/app/version?appid=A" can have its own answer,
        // while "/a.bin?x=1" falls back to "/a.bin". With neither, the reply is a 404 with an
        // empty body.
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
                          + (p_route.status == 200 ? " OK" : p_route.status == 302 ? " Found" : " Not Found") + "\r\n";
        // The size of the whole body is announced even when only part is sent. With 30000 bytes
        // and sendOnly 100 the head still says 30000, which is how the client can tell the cut.
        if (p_route.framing == ContentLength)
            head += "Content-Length: " + QByteArray::number(p_route.body.size()) + "\r\n";
        else if (p_route.framing == Chunked)
            head += "Transfer-Encoding: chunked\r\n";
        if (!p_route.location.isEmpty())
            head += "Location: " + p_route.location + "\r\n";
        head += "Connection: close\r\n\r\n";
        p_socket->write(head);
        // A stall wins over sendOnly. The connection stays open after half the body, 2000 of 4000
        // bytes for instance, until the client gives up or this server is destroyed.
        if (p_route.stall) {
            p_socket->write(framed(p_route, p_route.body.left(p_route.body.size() / 2), false));
            p_socket->flush();
            m_held << p_socket;
            return;
        }
        if (p_route.sendOnly >= 0) {
            p_socket->write(framed(p_route, p_route.body.left(p_route.sendOnly), false));
            p_socket->flush();
            p_socket->disconnectFromHost();
            return;
        }
        p_socket->write(framed(p_route, p_route.body, true));
        p_socket->disconnectFromHost();
    }

    // Cuts the bytes into chunks of at most 4096, each led by its size in hex: 10000 bytes give
    // 1000, 1000 and 710. Other framings pass the bytes through unchanged.
    static QByteArray framed(const Route &p_route, const QByteArray &p_bytes, bool p_whole)
    {
        if (p_route.framing != Chunked)
            return p_bytes;
        QByteArray out;
        for (int at = 0; at < p_bytes.size(); at += 4096) {
            const QByteArray chunk = p_bytes.mid(at, 4096);
            out += QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
        }
        if (p_whole)
            out += "0\r\n\r\n";
        return out;
    }

    class Server : public QTcpServer
    {
    public:
        bool m_tls = false;
        QSslCertificate m_certificate;
        QSslKey m_key;

        void makeTls()
        {
            QTemporaryDir dir;
            QProcess openssl;
            openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                                      "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                                      dir.filePath("key.pem"), "-out", dir.filePath("cert.pem")});
            if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
                return;
            QFile cert(dir.filePath("cert.pem"));
            QFile key(dir.filePath("key.pem"));
            if (!cert.open(QIODevice::ReadOnly) || !key.open(QIODevice::ReadOnly))
                return;
            m_certificate = QSslCertificate(cert.readAll());
            m_key = QSslKey(key.readAll(), QSsl::Rsa);
            QSslConfiguration trusted = QSslConfiguration::defaultConfiguration();
            trusted.addCaCertificate(m_certificate);
            QSslConfiguration::setDefaultConfiguration(trusted);
            m_tls = !m_certificate.isNull() && !m_key.isNull();
        }

    protected:
        void incomingConnection(qintptr p_handle) override
        {
            if (!m_tls) {
                QTcpServer::incomingConnection(p_handle);
                return;
            }
            // Handed on before the handshake has ended; QSslSocket emits readyRead for decrypted
            // data, so onRead works the same for both kinds of socket.
            auto *socket = new QSslSocket(this);
            socket->setSocketDescriptor(p_handle);
            socket->setLocalCertificate(m_certificate);
            socket->setPrivateKey(m_key);
            socket->startServerEncryption();
            addPendingConnection(socket);
        }
    };

    Server m_server;
    QHash<QString, Route> m_routes;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QList<QPointer<QTcpSocket>> m_held;
    QStringList m_requests;
};
