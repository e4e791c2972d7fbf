/*
 * Python variant of the code editor: it supplies the lexer, function tree, output pane and
 * branding that the base class asks for. Compiling takes two steps: compileAndDownload starts the
 * translation of the Python text, and OnPyToCResult builds and downloads the translated code when
 * the translator signals its end.
 */
#include "pythoneditview.h"

#include "codeedittoolbar.h"
#include "codeeditor.h"
#include "functiontree.h"
#include "pythonscript.h"
#include "translatormgr.h"

#include <Qsci/qsciapis.h>
#include <Qsci/qscilexerpython.h>

#include <QDebug>
#include <QLabel>
#include <QTextBrowser>

pythonEditView::pythonEditView(QWidget *p_parent)
    : codeEditView(p_parent)
{
}

pythonEditView::~pythonEditView()
{
    // The translator is created without a parent, so nothing else in the class frees it. Deleting
    // a null pointer is harmless if nothing was ever compiled.
    delete m_translatorMgr;
}

FunctionTree *pythonEditView::createApiTree()
{
    return new FunctionTree(1, this);
}

QWidget *pythonEditView::createOutputPane()
{
    auto *browser = new QTextBrowser(this);
    browser->setGeometry(0, height() - 180, width(), 180);
    return browser;
}

QsciLexer *pythonEditView::createLexer()
{
    auto *lexer = new QsciLexerPython(nullptr);
    QFont operatorFont = lexer->font(10);
    operatorFont.setWeight(50);
    lexer->setFont(operatorFont, 10);
    lexer->setColor(QColor(QStringLiteral("#5ba6ff")), 5);
    lexer->setColor(QColor(QStringLiteral("#ff9668")), 2);
    // Constructing the QsciAPIs with the lexer as parent also attaches it, so the lexer owns it.
    // The loaded words serve completion only after prepare(), which is skipped if the file cannot
    // be read.
    auto *apis = new QsciAPIs(lexer);
    if (apis->load(PythonScript::scriptFolder() + QStringLiteral("/keywords2")))
        apis->prepare();
    return lexer;
}

void pythonEditView::clearOutput()
{
    static_cast<QTextBrowser *>(m_output)->setText(QString());
}

void pythonEditView::setCompileWidget(const QStringList &p_lines)
{
    QString text;
    for (const QString &line : p_lines)
        text += line + QLatin1Char('\n');
    qDebug().noquote() << "pythonEditView::setCompileWidget" << text;
    // Plain text keeps characters such as < in error messages from being taken as markup.
    static_cast<QTextBrowser *>(m_output)->setPlainText(text);
}

QString pythonEditView::insertionText(const QString &p_code)
{
    return p_code + QLatin1Char('\n');
}

QString pythonEditView::fileSuffix() const
{
    return QStringLiteral("zqpy");
}

void pythonEditView::applyBranding()
{
    // Looks the title up in the base class's context, where its translation is kept, not in that
    // of pythonEditView.
    toolBar()->titleLabel()->setText(codeEditView::tr("Python Coding"));
    editor()->setWatermark(QPixmap(QStringLiteral(":/watermark_python_coding.png")));
}

void pythonEditView::compileAndDownload(const QString &p_name)
{
    // Stored because the result arrives through a signal that carries only the exit code; set
    // before translate() so that it is ready whenever the signal comes.
    m_pendingName = p_name;
    // Created once and reused. Connecting on each compile would run OnPyToCResult several times
    // per translation.
    if (!m_translatorMgr) {
        m_translatorMgr = new TranslatorMgr();
        connect(m_translatorMgr, &TranslatorMgr::endSignal, this, &pythonEditView::OnPyToCResult);
    }
    clearOutput();
    m_translatorMgr->translate(editor()->text(), 2);
}

void pythonEditView::OnPyToCResult(int exitcode)
{
    // A failed translation shows its message and ends here, so nothing is built or downloaded.
    if (exitcode != 0) {
        setCompileWidget({m_translatorMgr->errorText()});
        return;
    }
    const QString code = m_translatorMgr->result();
    // Tasks are counted in the translated code, not in the Python text. An empty list leaves the
    // pane cleared.
    const QStringList errors = buildAndDownload(m_pendingName, code, taskCount(code));
    clearOutput();
    if (!errors.isEmpty())
        setCompileWidget(errors);
}
