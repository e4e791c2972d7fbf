#pragma once

class CanvasPalette;
class CanvasPickers;
class CanvasShell;

// What the canvas asks of the window, the palette and the pickers; each does nothing
// until its owner gives it. The canvas does not own them.
class CanvasContext
{
public:
    void setShell(CanvasShell *p_shell) { m_shell = p_shell; }
    void setPalette(CanvasPalette *p_palette) { m_palette = p_palette; }
    void setPickers(CanvasPickers *p_pickers) { m_pickers = p_pickers; }
    CanvasShell &shell() const;
    CanvasPalette &palette() const;
    CanvasPickers &pickers() const;

private:
    CanvasShell *m_shell = nullptr;
    CanvasPalette *m_palette = nullptr;
    CanvasPickers *m_pickers = nullptr;
};
