#pragma once

#include <QByteArray>

#include <functional>

class MainWindow;
class QWidget;

// The motion editor page: a widget with the signals dataChanged(), fileNew(),
// fileOpen(), fileSave(), fileSaveAs() and download(); its data through the calls.
struct ActionEditorPage
{
    QWidget *widget = nullptr;
    std::function<bool(const QByteArray &)> load;
    std::function<bool(QByteArray &)> write;
    std::function<void()> clear;
    std::function<bool()> isModified;
    std::function<QByteArray()> motionImage;
};

// The main window's motion editor page, built for the controller type and rebuilt
// when the type needs the other editor.
class ActionEditorHost
{
public:
    explicit ActionEditorHost(MainWindow *p_window);

    const ActionEditorPage &page() const { return m_page; }
    QWidget *widget() const { return m_page.widget; }
    void create(int p_type);
    void replaceFor(int p_type);

private:
    MainWindow *m_window;
    ActionEditorPage m_page;
    // The controller type the page was built for.
    int m_type = 0;
};
