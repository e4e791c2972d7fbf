#pragma once

#include "codeeditor.h"

#include <QObject>

#include <memory>

class CodeGen;
class QSplitter;
class QWidget;
class ScriptsPane;

// The read-only C or Python view of the canvas program in the splitter's pane 1.
class CodePreview : public QObject
{
    Q_OBJECT
public:
    // The splitter holds the canvas (pane 0) and, once created, the preview (pane 1).
    CodePreview(QWidget *p_window, QSplitter *p_splitter, ScriptsPane *p_canvas);
    ~CodePreview() override;

    // Creates the editor widget (parent the window), with its zoom buttons; its zoom
    // is kept in the configuration.
    CodeEditor *createEditor();
    CodeEditor *editor() const { return m_editor; }
    QSplitter *splitter() const { return m_splitter; }
    // 1 = C, 2 = Python; 0 before the first choice.
    int kind() const { return m_kind; }
    QString text() const;

    // The code view command: the same kind again closes an open pane.
    void show(int p_kind);
    void update();
    void collapse(bool p_collapse);
    bool isCollapsed() const;
    void onSplitterMoved(int p_index);

private:
    QWidget *m_window;
    QSplitter *m_splitter;
    ScriptsPane *m_canvas;
    CodeEditor *m_editor = nullptr;
    std::unique_ptr<CodeGen> m_codeGen;
    int m_kind = 0;
    // The pane's state as last seen.
    bool m_collapsed = true;
};
