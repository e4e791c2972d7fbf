/*
 * Sits between the HID link and the simulator and answers three queries from values the test sets,
 * so that a test can play any model, version or silence. A write holding such a query is counted
 * and its answer queued, and the next read hands that answer out before asking the simulator.
 * Other traffic passes through unchanged. One mutex guards the settings, the query log and the
 * queue, since the tests change them while a transfer may run on another thread.
 */
#pragma once

#include "simhiddevice.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>

#include <cstring>
#include <memory>

// The simulated controller's HID device, answering the download dialog's type,
// firmware-version and sound-version queries itself; everything else goes to the simulator.
class ModelHidDevice : public HidDevice
{
public:
    explicit ModelHidDevice(SimHidDevice *p_inner) : m_inner(p_inner) {}

    SimHidDevice *inner() { return m_inner.get(); }

    void setModelCode(const QString &p_code) { QMutexLocker l(&m_lock); m_code = p_code.toLatin1(); }
    // The 4 version bytes: patch, minor, major, 'V'.
    void setVersion(int p_major, int p_minor, int p_patch)
    {
        QMutexLocker l(&m_lock);
        // Stored lowest part first: version 1.2.0 becomes the bytes 0, 2, 1, 'V'.
        m_version = QByteArray();
        m_version.append(char(p_patch)).append(char(p_minor)).append(char(p_major)).append('V');
    }
    void setSoundVersion(qint32 p_version) { QMutexLocker l(&m_lock); m_sound = p_version; }
    // Which of the three queries get an answer.
    void setAnswers(bool p_type, bool p_version, bool p_sound)
    {
        QMutexLocker l(&m_lock);
        m_answerType = p_type;
        m_answerVersion = p_version;
        m_answerSound = p_sound;
    }
    // Replaces the type answer by an echo without code.
    void setTypeAnswerWithoutCode(bool p_on) { QMutexLocker l(&m_lock); m_typeWithoutCode = p_on; }
    int queries(int p_command) const { QMutexLocker l(&m_lock); return m_queries.count(p_command); }

    bool init() override { return m_inner->init(); }
    bool isPresent(unsigned short v, unsigned short p) override { return m_inner->isPresent(v, p); }
    bool open(unsigned short v, unsigned short p) override
    {
        {
            QMutexLocker l(&m_lock);
            // Answers left from an earlier session must not be read as replies to the new one.
            m_replies.clear();
        }
        return m_inner->open(v, p);
    }
    void close() override { m_inner->close(); }
    bool isOpen() const override { return m_inner->isOpen(); }
    bool hasError() override { return m_inner->hasError(); }

    int write(const unsigned char *p_data, std::size_t p_length) override
    {
        // [report id 0][0x01 command][sequence lo][sequence hi][length][command lo][command hi]...
        if (p_length >= 7 && p_data[1] == 0x01 && m_inner->isOpen()) {
            const int command = p_data[5] | p_data[6] << 8;
            if (command == 0x0B || command == 0x04 || command == 0x09) {
                QMutexLocker l(&m_lock);
                // Logged before the answer is decided, so a query left unanswered still counts in
                // queries().
                m_queries.append(command);
                QByteArray data;
                bool answer = false;
                if (command == 0x0B) {
                    answer = m_answerType;
                    data = m_typeWithoutCode ? QByteArray() : m_code;
                } else if (command == 0x04) {
                    answer = m_answerVersion;
                    data = m_version;
                } else {
                    answer = m_answerSound;
                    data = QByteArray(4, '\0');
                    // Lowest byte first: sound version 5 becomes 05 00 00 00.
                    for (int i = 0; i < 4; ++i)
                        data[i] = char((quint32(m_sound) >> (8 * i)) & 0xFF);
                }
                if (answer) {
                    QByteArray report(64, '\0');
                    report[0] = 0x02;
                    report[1] = char(p_data[2]);
                    report[2] = char(p_data[3]);
                    // The length covers the two command bytes and the data, so the code RK4404
                    // gives 2 + 6 = 8.
                    report[3] = char(2 + data.size());
                    report[4] = char(command & 0xFF);
                    report[5] = char(command >> 8);
                    // Overwrites as many bytes as it inserts, so the report stays 64 bytes long.
                    report.replace(6, data.size(), data);
                    m_replies.append(report);
                }
                // Reports success even when no answer was queued, so the caller sees a query that
                // was sent and then times out.
                return int(p_length);
            }
        }
        return m_inner->write(p_data, p_length);
    }

    int readTimeout(unsigned char *p_data, std::size_t p_length, int p_ms) override
    {
        {
            // The lock is released before the simulator's wait below, so a writer is not held up
            // for the whole timeout.
            QMutexLocker l(&m_lock);
            if (!m_replies.isEmpty()) {
                const QByteArray report = m_replies.takeFirst();
                // Cut to the caller's buffer; the rest of a longer report is dropped.
                const std::size_t count = qMin<std::size_t>(p_length, std::size_t(report.size()));
                std::memcpy(p_data, report.constData(), count);
                return int(count);
            }
        }
        return m_inner->readTimeout(p_data, p_length, p_ms);
    }

private:
    std::unique_ptr<SimHidDevice> m_inner;
    mutable QMutex m_lock;
    QList<QByteArray> m_replies;
    QList<int> m_queries;
    QByteArray m_code = "RK4404";
    // Version 1.0.0. The length is given because the text starts with zero bytes.
    QByteArray m_version = QByteArray("\x00\x00\x01V", 4);
    qint32 m_sound = 0;
    bool m_answerType = true;
    bool m_answerVersion = true;
    bool m_answerSound = true;
    bool m_typeWithoutCode = false;
};
