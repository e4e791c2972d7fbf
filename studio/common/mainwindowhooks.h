#pragma once

class QWidget;

// What the profile asks of the one main window. The application shell's main
// window implements it and registers itself with CommonHelper::setMainWindow.
class MainWindowHooks
{
public:
    virtual ~MainWindowHooks() = default;

    // Rebuilds the visible palette page when it is one of the dynamic pages.
    virtual void updateBlockPalette() = 0;
    // Closes all windows with exit code 100; the close handler may refuse.
    virtual void requestRestart() = 0;
    // Page 2 shows the action editor, any other value the block editor.
    virtual void switchCentralWidget(int p_page) = 0;
    // Parent for message boxes that belong to the main window.
    virtual QWidget *dialogParent() = 0;
};
