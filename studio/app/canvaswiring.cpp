/*
 * Registers one object as the canvas context's shell and picker source for as long as it lives,
 * and adds the palette services later through attachPalette. What the canvas asks of its shell is
 * passed on to the main window, to a notification or to a C generator made for that one call.
 */
#include "canvaswiring.h"

#include "blockcode.h"
#include "canvascontext.h"
#include "mainwindow.h"
#include "notificationwidget.h"
#include "paletteservices.h"
#include "scriptspane.h"

CanvasWiring::CanvasWiring(MainWindow *p_window, ScriptsPane *p_canvas) : m_window(p_window), m_canvas(p_canvas)
{
    m_canvas->context().setShell(this);
    m_canvas->context().setPickers(&m_pickers);
}

CanvasWiring::~CanvasWiring()
{
    // The pointer is null when the canvas was destroyed first. Otherwise the context has to drop
    // its three pointers here, before the members they point to go away.
    if (m_canvas) {
        m_canvas->context().setShell(nullptr);
        m_canvas->context().setPickers(nullptr);
        m_canvas->context().setPalette(nullptr);
    }
}

void CanvasWiring::attachPalette(DragWidget *p_dragPicture, ZVBlockWidget *p_categoryColumn)
{
    if (!m_canvas)
        return;
    // A repeated call destroys the earlier services here, so the context must get the new pointer
    // straight after.
    m_palette = std::make_unique<PaletteServices>(m_canvas, p_dragPicture, p_categoryColumn);
    m_canvas->context().setPalette(m_palette.get());
}

bool CanvasWiring::showBlockPalette(bool p_visible)
{
    m_window->showBlockPalette(p_visible);
    return true;
}

QWidget *CanvasWiring::dialogParent()
{
    return m_window;
}

void CanvasWiring::showToast(const QString &p_text)
{
    NotificationWidget::showMessage(QString(), p_text, 1);
}

QString CanvasWiring::generateCCode(const Program &p_program, const QVector<ProgramVariable> &p_variables)
{
    blockCode generator;
    return generator.genProgram(p_program, p_variables);
}
