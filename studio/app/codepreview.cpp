/*
 * Fills a read-only editor with source text generated from the canvas document, and opens or
 * closes its pane by changing the splitter's sizes. createEditor has to run before the calls that
 * use the editor, since m_editor is null until then. show chooses the generator and update
 * regenerates the text, while onSplitterMoved refreshes it when a handle move opens the pane.
 */
#include "codepreview.h"

#include "blockcode.h"
#include "config.h"
#include "programdocument.h"
#include "pythoncode.h"
#include "scriptspane.h"

#include <Qsci/qsciapis.h>
#include <Qsci/qscilexercpp.h>

#include <QCoreApplication>
#include <QDir>
#include <QSplitter>

CodePreview::CodePreview(QWidget *p_window, QSplitter *p_splitter, ScriptsPane *p_canvas)
    : QObject(p_window)
    , m_window(p_window)
    , m_splitter(p_splitter)
    , m_canvas(p_canvas)
{
}

CodePreview::~CodePreview() = default;

CodeEditor *CodePreview::createEditor()
{
    m_editor = new CodeEditor(m_window);
    auto *lexer = new QsciLexerCPP(m_editor);
    QFont operatorFont = lexer->font(QsciLexerCPP::Operator);
    operatorFont.setWeight(50);
    lexer->setFont(operatorFont, QsciLexerCPP::Operator);
    lexer->setColor(QColor(QStringLiteral("#5ba6ff")), QsciLexerCPP::Keyword);
    lexer->setColor(QColor(QStringLiteral("#ff9668")), QsciLexerCPP::Number);
    m_editor->setLexer(lexer);
    m_editor->setMarginType(0, QsciScintilla::NumberMargin);
    m_editor->setMarginLineNumbers(0, true);
    m_editor->setMarginWidth(0, 50);
    m_editor->setMarginSensitivity(0, true);
    m_editor->setTabIndents(true);
    m_editor->setAutoIndent(true);
    m_editor->setTabWidth(4);
    m_editor->setIndentationGuides(true);
    m_editor->setFolding(QsciScintilla::NoFoldStyle);
    m_editor->setReadOnly(true);
    m_editor->setAutoCompletionSource(QsciScintilla::AcsAll);
    m_editor->setAutoCompletionThreshold(1);
    m_editor->setAutoCompletionCaseSensitivity(true);
    auto *apis = new QsciAPIs(lexer);
    if (apis->load(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("keywords1"))))
        apis->prepare();
    m_editor->setUtf8(true);

    // The zoom level is kept under "fontsize.code_preview", apart from the editors'.
    m_editor->setZoomConfigKey(QLatin1String(CONFIG_ID_FONTSIZE_CODE_PREVIEW));
    return m_editor;
}

QString CodePreview::text() const
{
    return m_editor->text();
}

// With kind 1 open, show(1) closes the pane while show(2) keeps it open and switches to Python.
// The generator and the text are renewed in either case, even when the pane has just been closed.
void CodePreview::show(int p_kind)
{
    if (p_kind == m_kind && !isCollapsed())
        collapse(true);
    else
        collapse(false);
    m_kind = p_kind;
    if (p_kind == 1)
        m_codeGen = std::make_unique<blockCode>();
    else
        m_codeGen = std::make_unique<PythonCode>();
    update();
}

void CodePreview::update()
{
    // Before the first choice there is no generator, and the editor is emptied.
    const QString text =
        m_codeGen ? m_codeGen->genProgram(m_canvas->document()->program(), m_canvas->document()->variables()) : QString();
    m_editor->setText(text);
}

void CodePreview::collapse(bool p_collapse)
{
    QList<int> sizes = m_splitter->sizes();
    if (sizes.size() < 2)
        return;
    // Closing gives pane 1's width to the canvas: sizes 700 and 300 become 1000 and 0. Opening
    // from there with a minimum hint of 250 asks for 750 and 250.
    if (p_collapse) {
        sizes[0] += sizes[1];
        sizes[1] = 0;
    } else {
        const int width = m_editor->minimumSizeHint().width();
        sizes[1] = width;
        sizes[0] -= width;
    }
    m_splitter->setSizes(sizes);
    // Read back from the splitter, which may adjust the requested sizes, so that the next handle
    // move is compared with the real state.
    m_collapsed = isCollapsed();
}

bool CodePreview::isCollapsed() const
{
    const QList<int> sizes = m_splitter->sizes();
    // A width of 9 counts as closed and 10 as open. Without a second pane the preview counts as
    // closed too.
    return sizes.size() < 2 || sizes.at(1) < 10;
}

void CodePreview::onSplitterMoved(int p_index)
{
    // Handle 1 is the one between the canvas and the preview.
    if (p_index != 1)
        return;
    const bool collapsed = isCollapsed();
    // Only a change between open and closed matters. Dragging an open pane wider does not generate
    // the text again at each step.
    if (collapsed == m_collapsed)
        return;
    if (!collapsed) {
        // The pane can be dragged open before show was ever called; it then starts with C.
        if (!m_codeGen) {
            m_codeGen = std::make_unique<blockCode>();
            m_kind = 1;
        }
        update();
    }
    m_collapsed = collapsed;
}
