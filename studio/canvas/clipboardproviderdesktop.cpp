/*
 * Stores texts on the system clipboard as UTF-8 bytes under a MIME type and decodes them again.
 */
#include "clipboardproviderdesktop.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

void ClipBoardProviderDesktop::setData(const QString &p_mimeType, const QString &p_text)
{
    auto *mime = new QMimeData();
    mime->setData(p_mimeType, p_text.toUtf8());
    // The clipboard takes ownership of the object and replaces its whole content, so only the last
    // type set remains.
    QGuiApplication::clipboard()->setMimeData(mime, QClipboard::Clipboard);
}

bool ClipBoardProviderDesktop::hasData(const QString &p_mimeType)
{
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    return mime && mime->hasFormat(p_mimeType);
}

QString ClipBoardProviderDesktop::data(const QString &p_mimeType)
{
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    // A missing format gives the same empty string as an empty text; hasData() tells them apart.
    return mime ? QString::fromUtf8(mime->data(p_mimeType)) : QString();
}
