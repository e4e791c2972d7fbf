#pragma once

#include "programvariable.h"

#include <QString>
#include <QVector>

class QWidget;
struct Program;

// What the canvas asks of the window around it. The window implements it; the
// canvas's own default does nothing (and yields nothing) but for the message box, so
// the canvas works alone in tests.
class CanvasShell
{
public:
    virtual ~CanvasShell() = default;

    // Shows or hides the block palette; false when there is no window to do it.
    virtual bool showBlockPalette(bool) { return false; }
    virtual QWidget *dialogParent() { return nullptr; }
    virtual void showToast(const QString &) {}
    // A critical message box under the window; (title, text). By default a box over
    // dialogParent().
    virtual void showCritical(const QString &p_title, const QString &p_text);
    virtual QString generateCCode(const Program &, const QVector<ProgramVariable> &) { return QString(); }
};
