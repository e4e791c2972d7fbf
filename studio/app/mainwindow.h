#pragma once

#include <QMainWindow>

// The studio's one main window. Until the application shell is built it is an
// empty frame that registers itself for the profile's requests.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *p_parent = nullptr);
    ~MainWindow() override;
};
