/*
 * Provides what the online tests share: small script programs built in code, a local TCP peer with
 * a fixed answer, and the means to connect the controller link to it. A test assembles blocks with
 * Builder and closes the stack with hat(), which registers it in the program. For traffic it
 * starts a CannedPeer and passes its port to linkTo(). The peer lives on the test thread's event
 * loop, so calls that block for a reply belong in runOffThread(), which keeps that loop turning.
 */
#pragma once

#include "blecommthread.h"
#include "commchannelinstance.h"
#include "commchanneltcp.h"
#include "primitivetable.h"
#include "scriptprogram.h"
#include "setting.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QStringList>
#include <QThread>
#include <QtTest>

#include <memory>

namespace fixture {

// The menus the tests rely on, in the catalogue's option order.
inline QStringList testMenu(const QString &p_name)
{
    if (p_name == QLatin1String("mathOp"))
        return {"k_abs", "k_floor", "k_ceiling", "k_sqrt", "k_sin", "k_cos", "k_tan",
                "k_asin", "k_acos", "k_atan", "k_ln", "k_log", "k_exp", "k_pow10"};
    if (p_name == QLatin1String("ports"))
        return {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};
    if (p_name == QLatin1String("probe"))
        return {"k_probe1", "k_probe2", "k_probe3", "k_probe4", "k_probe5"};
    if (p_name == QLatin1String("line"))
        return {"k_black", "k_white"};
    if (p_name == QLatin1String("phone_pose"))
        return {"k_slope_left", "k_slope_right"};
    if (p_name == QLatin1String("phone_pose_ex"))
        return {"k_slope_left", "k_slope_right", "k_slope_up", "k_slope_down"};
    if (p_name == QLatin1String("operator-2"))
        return {"<", ">"};
    // An unknown menu name gives an empty list and no error.
    return {};
}

// Builds snapshot programs by block id, with the test menus.
class Builder
{
public:
    Builder() : program(std::make_shared<ScriptProgram>(testMenu)) {}

    // The opcode is made up from the id, such as op305, so a program built here is recognised by
    // its ids and not by real opcode names.
    ScriptBlock *block(int p_id, const QString &p_spec = QString())
    {
        return program->newBlock(QStringLiteral("op%1").arg(p_id), p_id, p_spec);
    }
    // The value is stored as text, whatever number type the caller passes. Like the other argument
    // helpers it returns the block it was given, so calls can be nested.
    ScriptBlock *number(ScriptBlock *p_block, const QVariant &p_value)
    {
        program->addLiteral(p_block, QStringLiteral("n"), p_value.toString());
        return p_block;
    }
    ScriptBlock *menu(ScriptBlock *p_block, const QString &p_menu, const QString &p_value)
    {
        // The token joins the menu name to its prefix, for example %m.ports.
        program->addLiteral(p_block, QStringLiteral("m"), p_value, p_menu, QStringLiteral("%m.") + p_menu);
        return p_block;
    }
    ScriptBlock *text(ScriptBlock *p_block, const QString &p_value)
    {
        program->addLiteral(p_block, QStringLiteral("s"), p_value);
        return p_block;
    }
    ScriptBlock *reporter(ScriptBlock *p_block, const ScriptBlock *p_reporter, const QString &p_token = "%n")
    {
        program->addReporter(p_block, p_reporter, p_token);
        return p_block;
    }
    // Joins blocks into a stack; returns the first.
    ScriptBlock *stack(std::initializer_list<ScriptBlock *> p_blocks)
    {
        ScriptBlock *first = nullptr;
        ScriptBlock *previous = nullptr;
        for (ScriptBlock *block : p_blocks) {
            if (previous)
                previous->next = block;
            else
                first = block;
            previous = block;
        }
        return first;
    }
    ScriptBlock *setVar(const QString &p_name, ScriptBlock *p_value)
    {
        ScriptBlock *set = block(801);
        program->addLiteral(set, QStringLiteral("m"), p_name, QStringLiteral("var"));
        return reporter(set, p_value);
    }
    // A bare 0 as the value is ambiguous between this overload and the one taking a block pointer,
    // so write 0.0f.
    ScriptBlock *setVar(const QString &p_name, float p_value)
    {
        ScriptBlock *set = block(801);
        program->addLiteral(set, QStringLiteral("m"), p_name, QStringLiteral("var"));
        return number(set, p_value);
    }
    ScriptBlock *changeVar(const QString &p_name, float p_by)
    {
        ScriptBlock *change = block(802);
        program->addLiteral(change, QStringLiteral("m"), p_name, QStringLiteral("var"));
        return number(change, p_by);
    }
    ScriptBlock *readVar(const QString &p_name) { return block(800, p_name); }
    ScriptBlock *wait(float p_seconds) { return number(block(305), p_seconds); }
    // Puts block 0 in front of the body and registers it as a top block. The other helpers only
    // create or join blocks, so a stack that is never passed here is not registered as one.
    ScriptBlock *hat(ScriptBlock *p_body)
    {
        ScriptBlock *main = block(0);
        main->next = p_body;
        program->addTop(main);
        return main;
    }

    std::shared_ptr<ScriptProgram> program;
};

// Runs a call on a thread of its own while the test thread keeps its events going.
template <typename F>
void runOffThread(F p_function, int p_timeoutMs = 10000)
{
    QThread *worker = QThread::create(p_function);
    worker->start();
    // On a time-out the macro records the failure and returns from this helper, not from the
    // calling test. The thread object is then left alone, since destroying a QThread that is still
    // running ends the program.
    QTRY_VERIFY_WITH_TIMEOUT(worker->isFinished(), p_timeoutMs);
    delete worker;
}

// A peer that answers every chunk it receives with one canned reply (none when empty).
class CannedPeer : public QObject
{
public:
    explicit CannedPeer(QByteArray p_reply) : m_reply(std::move(p_reply))
    {
        // Port 0 lets the system choose a free port, which port() reports afterwards.
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket *socket = m_server.nextPendingConnection();
            // Using the socket as context ends this connection together with the socket. One reply
            // goes out for each readyRead, so two frames that arrive in one chunk get a single
            // answer.
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                received += socket->readAll();
                if (!m_reply.isEmpty())
                    socket->write(m_reply);
            });
        });
    }
    quint16 port() const { return m_server.serverPort(); }

    // Everything received from all connections, in order of arrival and without marks between the
    // chunks.
    QByteArray received;

private:
    QTcpServer m_server;
    QByteArray m_reply;
};

// Points the TCP link at a local port and (re)connects it; true once connected.
inline bool linkTo(quint16 p_port)
{
    // Written only when it changes: link threads of earlier tests still read it.
    if (!Setting::instance()->commTcp)
        Setting::instance()->commTcp = true;
    CommChannelTCP::setHostAddress(QHostAddress(QHostAddress::LocalHost));
    CommChannelTCP::setHostPort(p_port);
    CommChannelInstance *channel = CommChannelInstance::instance();
    // An existing link still points to the earlier port, so it is dropped before connecting again.
    if (channel->isConnected())
        channel->unlink();
    QElapsedTimer clock;
    clock.start();
    while (!channel->isConnected() && clock.elapsed() < 10000) {
        channel->link();
        // Besides pacing the attempts, the wait runs the event loop, which a peer on this same
        // thread needs in order to accept the connection.
        QTest::qWait(20);
    }
    return channel->isConnected();
}

// An unfinished query frame as the interpreter builds it by hand (no sequence number).
inline QByteArray queryFrame(int p_subCommand, int p_port)
{
    // Bytes 5 to 19 stay zero. Both arguments are cut to one byte, so values from 0 to 255 keep
    // their meaning.
    QByteArray frame(20, '\0');
    frame[0] = 0x71;
    frame[1] = 0x7A;
    frame[2] = 0x16;
    frame[3] = char(p_subCommand);
    frame[4] = char(p_port);
    return frame;
}

}  // namespace fixture
