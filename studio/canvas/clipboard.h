#pragma once

#include <QObject>
#include <QString>

class ClipBoardProviderBase;

// The keys are formed before the application object exists, so the
// application-name part in front of the suffix is empty.
extern const QString projectMimeType;
extern const QString ledMatrixMimeType;

// The process-wide clipboard of scripts and LED images.
class ClipBoard : public QObject
{
    Q_OBJECT
public:
    static ClipBoard *instance();

    void setData(const QString &p_mimeType, const QString &p_text);
    bool hasData(const QString &p_mimeType);
    QString data(const QString &p_mimeType);

private:
    ClipBoard();

    ClipBoardProviderBase *m_provider;
};
