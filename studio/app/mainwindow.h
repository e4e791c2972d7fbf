#pragma once

#include "mainwindowhooks.h"

#include <QMainWindow>

// The studio's one main window. It registers itself with the profile, which
// passes palette, restart and page requests on to it.
class MainWindow : public QMainWindow, public MainWindowHooks
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *p_parent = nullptr);
    ~MainWindow() override;

    void updateBlockPalette() override;
    void requestRestart() override;
    void switchCentralWidget(int p_page) override;
    QWidget *dialogParent() override;

    int exitCode() const;

private:
    int m_exitCode = 0;
};
