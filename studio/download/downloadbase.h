#pragma once

#include <QObject>
#include <QString>

// One file transfer to the controller: what to send and how the controller files it.
class DownloadBase : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    void setFile(const QString &p_label, const QString &p_path, int p_fileType, int p_flag);

    virtual void start() = 0;
    virtual void sendFile() = 0;

    QString label() const { return m_label; }
    QString path() const { return m_path; }
    int fileType() const { return m_fileType; }
    int flag() const { return m_flag; }

signals:
    void connectCompleted(bool p_success);
    void downloadCompleted(bool p_success);

protected:
    QString m_label;
    QString m_path;
    int m_fileType = 0;
    int m_flag = 0;
};
