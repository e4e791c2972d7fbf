#pragma once

#include <QByteArray>
#include <QObject>

#include <functional>

class QThread;

// Brings the controller link up and checks that the controller answers, on a
// thread of its own: a connect and the answer wait take seconds, which the GUI
// thread must not spend. The steps are bounded, so a probe always ends.
class LinkProbe : public QObject
{
    Q_OBJECT
public:
    enum Outcome { Answered = 0, NoLink = 1, NoAnswer = 2 };
    static constexpr unsigned int kAnswerWaitMs = 600;

    explicit LinkProbe(QObject *p_parent = nullptr);
    // Waits for a probe still running.
    ~LinkProbe() override;

    // Runs p_link (true when the link is up) and, when p_request is not empty,
    // sends it and waits for the answer. False while another probe runs.
    // Choose the link and its transporter on the GUI thread before starting.
    bool start(std::function<bool()> p_link, const QByteArray &p_request);
    bool isBusy() const { return m_thread != nullptr; }

    // The blocking answer check: the request through the transporter, then its reply.
    static Outcome check(const QByteArray &p_request);

signals:
    // On the probe object's thread, once per start.
    void finished(int p_outcome);

private:
    QThread *m_thread = nullptr;
};
