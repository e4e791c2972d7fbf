#pragma once

#include "actionmodel.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class ProgramDocument;

namespace actions {

// The servo actions of the open program: the model the editors change, read from the
// program document's "action.json" bytes and written back into them, so that saving the
// project keeps what the editors hold.
class ActionDocument : public QObject
{
    Q_OBJECT
public:
    explicit ActionDocument(ActionModel *p_model, QObject *p_parent = nullptr);

    ActionModel *model() const { return m_model; }

    // Reads the document's bytes into the model; false with the model's reason when refused.
    bool load(const QByteArray &p_bytes);
    bool loadFrom(const ProgramDocument &p_document);
    // The bytes to save. A refused document that nobody edited since is kept as it was
    // read, so saving never turns a newer or damaged file into an empty one.
    QByteArray bytes();
    void storeInto(ProgramDocument &p_document);

    // Every edit of the model counts; a load or a clear starts clean.
    void markEdited() { m_edited = true; }
    bool refused() const { return m_refused; }
    QString errorString() const { return m_model->errorString; }

private:
    ActionModel *m_model;
    QByteArray m_refusedBytes;
    bool m_refused = false;
    bool m_edited = false;
};

}  // namespace actions
