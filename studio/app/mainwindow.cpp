#include "mainwindow.h"

MainWindow::MainWindow(QWidget *p_parent)
    : QMainWindow(p_parent)
{
    setObjectName("MainWindow");
    resize(1280, 800);
}

MainWindow::~MainWindow() = default;
