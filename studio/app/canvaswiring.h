#pragma once

#include "canvasshell.h"
#include "pickerwiring.h"

#include <QPointer>

#include <memory>

class DragWidget;
class MainWindow;
class PaletteServices;
class ScriptsPane;
class ZVBlockWidget;

// What the main window gives its script canvas: itself as the shell, the pickers and,
// once the palette's drag picture exists, the palette.
class CanvasWiring : public CanvasShell
{
public:
    CanvasWiring(MainWindow *p_window, ScriptsPane *p_canvas);
    ~CanvasWiring() override;

    // The category column is null in the icon-block style.
    void attachPalette(DragWidget *p_dragPicture, ZVBlockWidget *p_categoryColumn);

    bool showBlockPalette(bool p_visible) override;
    QWidget *dialogParent() override;
    void showToast(const QString &p_text) override;
    QString generateCCode(const Program &p_program, const QVector<ProgramVariable> &p_variables) override;

private:
    MainWindow *m_window;
    QPointer<ScriptsPane> m_canvas;
    PickerWiring m_pickers;
    std::unique_ptr<PaletteServices> m_palette;
};
