#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class ProgramDocument;
class ScriptsPane;
class ZVBlockBase;

// The naming rules of the program's global variables and the blocks that use
// each; the list itself is the document of the canvas the palette serves. With no
// canvas there is no list: nothing can be added and every name is free.
class Variables : public QObject
{
    Q_OBJECT
public:
    static Variables *instance();

    bool addVariable(const QString &p_name);
    void removeVariable(const QString &p_name);
    bool renameVariable(const QString &p_oldName, const QString &p_newName);
    bool validateName(const QString &p_name, QString &p_cleaned);
    QStringList variableNames() const;
    QString cName(const QString &p_name) const;
    bool contains(const QString &p_name) const;
    void clear();

    static QString makeCName(const QString &p_name);
    // The open program's blocks that use the variable, in script order.
    static QList<ZVBlockBase *> findUsers(const QString &p_name);
    // The variable a block reads or writes; empty for other blocks.
    static QString variableOf(ZVBlockBase *p_block);

    // Takes one user block out of its script, the blocks below it closing the gap
    // at the block's own link, and deletes it.
    static void removeUserBlock(ZVBlockBase *p_block);

    QString lastError() const { return m_lastError; }

    // The canvas whose document these rules edit; whoever builds the palette gives it.
    void setCanvas(ScriptsPane *p_canvas);
    ScriptsPane *canvas() const;
    // The document whose list these rules edit: the canvas's; null without one.
    static ProgramDocument *document();

private:
    Variables() = default;

    QString m_lastError;
    QPointer<ScriptsPane> m_canvas;
};
