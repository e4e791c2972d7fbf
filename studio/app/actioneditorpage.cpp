#include "actioneditorpage.h"

#include "humanoideditorpage.h"
#include "mainwindow.h"
#include "motioneditorpage.h"
#include "zwtoolbar.h"

ActionEditorHost::ActionEditorHost(MainWindow *p_window)
    : m_window(p_window)
{
}

void ActionEditorHost::create(int p_type)
{
    m_type = p_type;
    m_page = MainWindow::humanoidTypes.contains(p_type) ? createHumanoidEditorPage(m_window)
                                                         : createMotionEditorPage(m_window, false);
    m_page.widget->hide();
    // The window's black backdrop lies under the page: the page paints its own background.
    m_page.widget->setAutoFillBackground(true);

    QWidget *editor = m_page.widget;
    if (editor->metaObject()->indexOfSignal("dataChanged()") >= 0)
        QObject::connect(editor, SIGNAL(dataChanged()), m_window, SLOT(onActionDataChanged()));
    const QMetaObject *meta = editor->metaObject();
    if (meta->indexOfSignal("fileNew()") >= 0)
        QObject::connect(editor, SIGNAL(fileNew()), m_window, SLOT(newFile()));
    if (meta->indexOfSignal("fileOpen()") >= 0)
        QObject::connect(editor, SIGNAL(fileOpen()), m_window, SLOT(openScriptFile()));
    if (meta->indexOfSignal("fileSave()") >= 0)
        QObject::connect(editor, SIGNAL(fileSave()), m_window, SLOT(saveScriptView()));
    if (meta->indexOfSignal("fileSaveAs()") >= 0)
        QObject::connect(editor, SIGNAL(fileSaveAs()), m_window, SLOT(onSaveAsScriptView()));
    // The tool bar's download: the program name it shows goes with the download.
    if (meta->indexOfSignal("download()") >= 0)
        QObject::connect(editor, SIGNAL(download()), m_window->page().toolBar(), SLOT(OnDownload()));
}

void ActionEditorHost::replaceFor(int p_type)
{
    // Types 4, 14 and 20 have the humanoid editor, each built for its own type.
    const QSet<int> &humanoidTypes = MainWindow::humanoidTypes;
    const bool humanoid = humanoidTypes.contains(p_type);
    if (humanoid == humanoidTypes.contains(m_type) && (!humanoid || p_type == m_type))
        return;
    QWidget *old = m_page.widget;
    const bool shown = old && m_window->centralWidget() == old;
    if (shown)
        m_window->takeCentralWidget();
    create(p_type);
    if (shown) {
        m_window->setCentralWidget(m_page.widget);
        m_page.widget->show();
    }
    if (old) {
        // The old editor may be the sender of the open that brought the new type.
        old->hide();
        QObject::disconnect(old, nullptr, m_window, nullptr);
        QObject::disconnect(old, nullptr, m_window->page().toolBar(), nullptr);
        old->deleteLater();
    }
}
