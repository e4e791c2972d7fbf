#include "mainwindow.h"

#include "commonhelper.h"

#include <QApplication>

MainWindow::MainWindow(QWidget *p_parent)
    : QMainWindow(p_parent)
{
    setObjectName("MainWindow");
    resize(1280, 800);
    CommonHelper::setMainWindow(this);
}

MainWindow::~MainWindow()
{
    if (CommonHelper::mainWindow() == this)
        CommonHelper::setMainWindow(nullptr);
}

void MainWindow::updateBlockPalette()
{
}

void MainWindow::requestRestart()
{
    m_exitCode = 100;
    QApplication::closeAllWindows();
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->isVisible()) {
            // A window refused to close: no restart.
            m_exitCode = 0;
            return;
        }
    }
    QCoreApplication::exit(m_exitCode);
}

void MainWindow::switchCentralWidget(int p_page)
{
    Q_UNUSED(p_page);
}

QWidget *MainWindow::dialogParent()
{
    return this;
}

int MainWindow::exitCode() const
{
    return m_exitCode;
}
