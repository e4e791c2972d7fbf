#include "canvascontext.h"

#include "canvaspalette.h"
#include "canvaspickers.h"
#include "canvasshell.h"

namespace {

// What a canvas without a window, palette or pickers asks: nothing happens.
CanvasShell s_noShell;
CanvasPalette s_noPalette;
CanvasPickers s_noPickers;

} // namespace

CanvasShell &CanvasContext::shell() const
{
    return m_shell ? *m_shell : s_noShell;
}

CanvasPalette &CanvasContext::palette() const
{
    return m_palette ? *m_palette : s_noPalette;
}

CanvasPickers &CanvasContext::pickers() const
{
    return m_pickers ? *m_pickers : s_noPickers;
}
