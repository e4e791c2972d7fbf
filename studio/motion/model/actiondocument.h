#pragma once

#include "actionmodel.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>

class ProgramDocument;

namespace actions {

// The servo actions of the open program: the model the editors change, read from the
// program document's "action.json" bytes and written back into them, so that saving the
// project keeps what the editors hold. Until the actions are edited, the bytes read are
// kept as they are: a refused (newer, damaged) document is never emptied by a save, and
// another writer's file is not rewritten.
class ActionDocument : public QObject
{
    Q_OBJECT
public:
    explicit ActionDocument(ActionModel *p_model, QObject *p_parent = nullptr);

    ActionModel *model() const { return m_model; }

    // Reads the document's bytes into the model; false with the model's reason when refused.
    bool load(const QByteArray &p_bytes);
    bool loadFrom(const ProgramDocument &p_document);
    // The bytes an editor has read into the model itself (or a new project's), kept unedited.
    void adopt(const QByteArray &p_bytes);
    // How the document is written once edited; the model's own write unless an editor
    // first has to put its views back into the model.
    void setWriter(std::function<void(QByteArray &)> p_writer) { m_writer = std::move(p_writer); }
    // The bytes to save.
    QByteArray bytes();
    void storeInto(ProgramDocument &p_document);

    // Every edit of the model counts; a load or a clear starts clean.
    void markEdited() { m_edited = true; }
    bool refused() const { return m_refused; }
    bool isEdited() const { return m_edited; }
    QString errorString() const { return m_model->errorString; }

private:
    ActionModel *m_model;
    QByteArray m_readBytes;
    std::function<void(QByteArray &)> m_writer;
    bool m_refused = false;
    bool m_edited = false;
};

}  // namespace actions
