/*
 * Supplies the default critical message box, which blocks until it is closed.
 */
#include "canvasshell.h"

#include <QMessageBox>

void CanvasShell::showCritical(const QString &p_title, const QString &p_text)
{
    QMessageBox::critical(dialogParent(), p_title, p_text, QMessageBox::Ok);
}
