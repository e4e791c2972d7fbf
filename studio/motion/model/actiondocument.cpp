/*
 * Pairs an action model with the bytes it came from and decides which of the two a save stores.
 */
#include "actiondocument.h"

#include "programdocument.h"

namespace actions {

ActionDocument::ActionDocument(ActionModel *p_model, QObject *p_parent) : QObject(p_parent), m_model(p_model)
{
    // Model resets are deliberately absent from these three signals' effect: read and write raise
    // only resets, so neither marks the document edited.
    connect(m_model, &QAbstractItemModel::dataChanged, this, [this] { m_edited = true; });
    connect(m_model, &QAbstractItemModel::rowsInserted, this, [this] { m_edited = true; });
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, [this] { m_edited = true; });
}

bool ActionDocument::load(const QByteArray &p_bytes)
{
    m_refused = !m_model->read(p_bytes);
    m_readBytes = p_bytes;
    m_edited = false;
    return !m_refused;
}

bool ActionDocument::loadFrom(const ProgramDocument &p_document)
{
    return load(p_document.actions());
}

void ActionDocument::adopt(const QByteArray &p_bytes)
{
    m_readBytes = p_bytes;
    m_refused = false;
    m_edited = false;
}

QByteArray ActionDocument::bytes()
{
    // With no bytes held, even an unedited document is written from the model.
    if (!m_edited && !m_readBytes.isEmpty())
        return m_readBytes;
    QByteArray bytes;
    if (m_writer)
        m_writer(bytes);
    else
        m_model->write(bytes);
    return bytes;
}

void ActionDocument::storeInto(ProgramDocument &p_document)
{
    p_document.setActions(bytes());
}

}  // namespace actions
