/*
 * Offers one clipboard object to the process and passes its calls on to the desktop provider,
 * which is its child.
 */
#include "clipboard.h"

#include "clipboardproviderdesktop.h"

#include <QCoreApplication>

const QString projectMimeType = QCoreApplication::applicationName() + QStringLiteral("/project");
const QString ledMatrixMimeType = QCoreApplication::applicationName() + QStringLiteral("/led-matrix");

ClipBoard::ClipBoard() : QObject(QCoreApplication::instance()), m_provider(new ClipBoardProviderDesktop(this)) {}

ClipBoard *ClipBoard::instance()
{
    // Made on first use, so the application object has to exist by then to become its parent. The
    // application deletes it in the end, and the pointer is dead after that.
    static ClipBoard *clipboard = new ClipBoard();
    return clipboard;
}

void ClipBoard::setData(const QString &p_mimeType, const QString &p_text)
{
    m_provider->setData(p_mimeType, p_text);
}

bool ClipBoard::hasData(const QString &p_mimeType)
{
    return m_provider->hasData(p_mimeType);
}

QString ClipBoard::data(const QString &p_mimeType)
{
    return m_provider->data(p_mimeType);
}
