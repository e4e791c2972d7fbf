#pragma once

#include "actionmodel.h"

#include <QByteArray>
#include <QWidget>

namespace actions {

// The one face both motion editors show the main window: the action document in and
// out, and the file commands of their tool bars.
class EditorBase : public QWidget
{
    Q_OBJECT
public:
    explicit EditorBase(QWidget *p_parent = nullptr) : QWidget(p_parent), model(new ActionModel(this)) {}

    ActionModel *actionModel() const { return model; }

signals:
    void fileNew();
    void fileOpen();
    void fileSave();
    void fileSaveAs();
    void download();
    void dataChanged();

public slots:
    virtual bool load(const QByteArray &p_bytes) = 0;
    virtual void save(QByteArray &p_bytes) = 0;
    virtual void clear() = 0;
    virtual bool isModified() = 0;

protected:
    ActionModel *model;
};

}  // namespace actions
