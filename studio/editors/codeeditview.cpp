/*
 * Runs a window for writing, saving, building and downloading C code. The constructor makes just
 * the splitters; initialize() adds the editor, tool bar, function tree and output pane and must
 * run before methods that use them. Tool bar signals then drive the slots, and opening, starting a
 * new file, switching to the main window and closing first ask maybeSave. A build takes the text
 * from the editor and lists its errors in the output pane, where a double click leads back to the
 * source line. The undo history doubles as the modified mark, so it is emptied wherever a text
 * counts as unmodified.
 */
#include "codeeditview.h"

#include "builddialog.h"
#include "codeedittoolbar.h"
#include "codeeditor.h"
#include "commonhelper.h"
#include "functiontree.h"
#include "gotodialog.h"
#include "replacedialog.h"
#include "searchdialog.h"
#include "trtext.h"
#include "userfile.h"
#include "wholefilewriter.h"

#include <Qsci/qsciapis.h>
#include <Qsci/qscilexercpp.h>

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSplitter>
#include <QTableWidget>
#include <QTextCodec>

namespace {

QString k(const char *p_key)
{
    return TRText::instance()->text(QString::fromLatin1(p_key));
}

// The editor's questions and warnings carry the studio's name, as its other windows do.
QString boxTitle()
{
    return k("k_zelvorine_tessera");
}

} // namespace

// Leaves the editor, tool bar and panes uncreated; whoever makes the window has to call
// initialize() before using it.
codeEditView::codeEditView(QWidget *p_parent)
    : QMainWindow(p_parent)
{
    setMinimumSize(800, 600);
    m_outerSplitter = new QSplitter(Qt::Vertical, this);
    m_innerSplitter = new QSplitter(Qt::Horizontal, this);
    m_innerSplitter->setGeometry(0, 34, width(), height() - 214);
    m_outerSplitter->setGeometry(0, 34, width(), height() - 34);
    setWindowTitle(CommonHelper::windowTitle(TRText::instance()->text(QStringLiteral("k_untitled")), false));
}

codeEditView::~codeEditView() = default;

void codeEditView::initialize()
{
    setupEditor();
    setupToolBar();
    m_apiTree = createApiTree();
    connect(m_apiTree, &FunctionTree::itemDoubleClicked, this, &codeEditView::onItemDoubleClicked);
    m_toolBar->setGeometry(0, 0, width(), 34);
    m_output = createOutputPane();
    // setupEditor already made the editor a child of this splitter. Adding the tree first and the
    // editor again after it puts the tree at index 0 and the editor at index 1, which the stretch
    // factors rely on.
    m_innerSplitter->addWidget(m_apiTree);
    m_innerSplitter->addWidget(m_editor);
    m_innerSplitter->setStretchFactor(0, 3);
    m_innerSplitter->setStretchFactor(1, 9);
    m_outerSplitter->addWidget(m_innerSplitter);
    m_outerSplitter->addWidget(m_output);
    m_outerSplitter->setStretchFactor(0, 9);
    m_outerSplitter->setStretchFactor(1, 2);
    // The splitters fill the window below the tool bar.
    auto *central = new QWidget(this);
    // This widget has no layout, so nothing sizes the splitter inside it except resizeEvent.
    setCentralWidget(central);
    m_outerSplitter->setParent(central);
    // setParent hides a widget, so the splitter has to be shown again.
    m_outerSplitter->show();
    // The central widget was created after the tool bar and covers the whole window, so the bar
    // must be lifted above it.
    m_toolBar->raise();
    // Comes last because it writes to both the tool bar and the editor.
    applyBranding();
}

void codeEditView::setupEditor()
{
    m_editor = new CodeEditor(m_innerSplitter);
    // The editor does not own its lexer: the lexer lives as the editor's child.
    QsciLexer *lexer = createLexer();
    lexer->setParent(m_editor);
    m_editor->setLexer(lexer);
    m_editor->setMarginType(0, QsciScintilla::SymbolMargin);
    // Turns the margin just set up for symbols into one for line numbers; with the two calls
    // swapped the numbers would be lost.
    m_editor->setMarginLineNumbers(0, true);
    m_editor->setMarginWidth(0, 50);
    m_editor->setMarginSensitivity(0, true);
    m_editor->setTabIndents(true);
    m_editor->setAutoIndent(true);
    m_editor->setTabWidth(4);
    m_editor->setIndentationGuides(true);
    // Folding marks go into margin 2, so they do not collide with the line numbers in margin 0.
    m_editor->setFolding(QsciScintilla::BoxedTreeFoldStyle, 2);
    // Completion draws on the words of the document and on the list that createLexer loads, and
    // opens after the first typed character.
    m_editor->setAutoCompletionSource(QsciScintilla::AcsAll);
    m_editor->setAutoCompletionCaseSensitivity(true);
    m_editor->setAutoCompletionThreshold(1);
    m_editor->SendScintilla(QsciScintillaBase::SCI_SETCODEPAGE, QsciScintillaBase::SC_CP_UTF8);
    m_editor->setUtf8(true);
    // Also applies the stored zoom at once, so a new window starts with the level last saved under
    // this key.
    m_editor->setZoomConfigKey(QStringLiteral("fontsize.code_editor"));
    connect(m_editor, &QsciScintilla::textChanged, this, &codeEditView::OnLinesChanged);
    connect(m_editor, &QsciScintilla::cursorPositionChanged, this, &codeEditView::onCursorPositionChanged);
    connect(m_editor, &CodeEditor::mousePress, this, &codeEditView::onMousePress);
}

void codeEditView::setupToolBar()
{
    m_toolBar = new codeedittoolbar(this);
    // This height is provisional; initialize() sets the final 34 pixels.
    m_toolBar->setGeometry(0, 0, width(), 100);
    connect(m_toolBar, &codeedittoolbar::newFileSignal, this, &codeEditView::OnNew);
    connect(m_toolBar, &codeedittoolbar::openFileSignal, this, &codeEditView::OnOpen);
    connect(m_toolBar, &codeedittoolbar::saveSignal, this, &codeEditView::OnSave);
    connect(m_toolBar, &codeedittoolbar::saveAsSignal, this, &codeEditView::OnSaveAs);
    connect(m_toolBar, &codeedittoolbar::downloadSignal, this, &codeEditView::OnDownload);
    connect(m_toolBar, &codeedittoolbar::chgViewSignal, this, &codeEditView::OnchgViewSignal);
    connect(m_toolBar, &codeedittoolbar::undoOrredoSignal, this, &codeEditView::OnUndoAndRedo);
    connect(m_toolBar, &codeedittoolbar::gotoSignal, this, &codeEditView::OnGoto);
    connect(m_toolBar, &codeedittoolbar::searchSignal, this, &codeEditView::OnSearch);
    connect(m_toolBar, &codeedittoolbar::findSignal, this, &codeEditView::OnfindSignal);
    connect(m_toolBar, &codeedittoolbar::replaceSignal, this, &codeEditView::OnReplace);
    connect(m_toolBar, &codeedittoolbar::toFlowSignal, this, &codeEditView::OntoFlowSignal);
    connect(m_toolBar, &codeedittoolbar::quitSignal, this, &codeEditView::OnQuit);
}

FunctionTree *codeEditView::createApiTree()
{
    return new FunctionTree(0, this);
}

QWidget *codeEditView::createOutputPane()
{
    auto *table = new QTableWidget(this);
    table->setGeometry(0, height() - 180, width(), 180);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setColumnCount(1);
    table->horizontalHeader()->setStretchLastSection(true);
    // With editing off, a double click on a line just jumps to the source through
    // OnComDoubleClicked instead of opening a cell editor.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(table, &QTableWidget::itemDoubleClicked, this, &codeEditView::OnComDoubleClicked);
    return table;
}

// Returns the lexer without a parent, so the caller has to give it an owner, as setupEditor does.
QsciLexer *codeEditView::createLexer()
{
    auto *lexer = new QsciLexerCPP(nullptr, true);
    QFont operatorFont = lexer->font(10);
    operatorFont.setWeight(50);
    lexer->setFont(operatorFont, 10);
    lexer->setColor(QColor(QStringLiteral("#5ba6ff")), 5);
    lexer->setColor(QColor(QStringLiteral("#ff9668")), 4);
    // The list belongs to the lexer and goes with it. If the keywords1 file beside the program
    // cannot be loaded, completion still offers the words of the document.
    auto *apis = new QsciAPIs(lexer);
    if (apis->load(QCoreApplication::applicationDirPath() + QStringLiteral("/keywords1")))
        apis->prepare();
    return lexer;
}

void codeEditView::clearOutput()
{
    // The cast holds as long as m_output is the table made by createOutputPane; a different kind
    // of pane would need its own clearOutput and setCompileWidget.
    auto *table = static_cast<QTableWidget *>(m_output);
    table->clear();
    // clear() empties the cells but keeps the rows, so they are removed separately.
    table->setRowCount(0);
}

// Appends below the existing rows; compileAndDownload clears the pane first so that two builds do
// not mix.
void codeEditView::setCompileWidget(const QStringList &p_lines)
{
    auto *table = static_cast<QTableWidget *>(m_output);
    for (const QString &line : p_lines) {
        const int row = table->rowCount();
        table->insertRow(row);
        table->setItem(row, 0, new QTableWidgetItem(line));
    }
}

// The closing line break matters: onItemDoubleClicked puts the cursor on the line after the
// insertion. For example, "stop()" becomes "stop();" and a new line.
QString codeEditView::insertionText(const QString &p_code)
{
    return p_code + QStringLiteral(";\n");
}

// Given without the dot; the file dialogs put it into their filter and saveAs passes it on as the
// suffix.
QString codeEditView::fileSuffix() const
{
    return QStringLiteral("zqc");
}

void codeEditView::applyBranding()
{
    m_toolBar->titleLabel()->setText(tr("C Coding"));
    m_editor->setWatermark(QPixmap(QStringLiteral(":/watermark_c_coding.png")));
}

// Returns the highest task number from 1 to 8 in the text, not the number of matches: user_task2
// and user_task5 give 5, and user_task9 is passed over. No match gives 0. The text is not parsed,
// so a name inside a comment counts too.
int codeEditView::taskCount(const QString &p_code)
{
    static const QRegularExpression pattern(QStringLiteral("\\buser_task(\\d+)\\b"));
    int highest = 0;
    QRegularExpressionMatchIterator it = pattern.globalMatch(p_code);
    while (it.hasNext()) {
        const int number = it.next().captured(1).toInt();
        if (number <= 8)
            highest = qMax(highest, number);
    }
    return highest;
}

// Takes the bytes as UTF-8 unless that meets invalid sequences, then as GB18030. The order matters
// because GB18030 would also accept much UTF-8 text and show wrong characters. Without a GB18030
// codec the UTF-8 result stays, with replacement characters.
QString codeEditView::decodeText(const QByteArray &p_bytes)
{
    QTextCodec::ConverterState state;
    const QString text = QTextCodec::codecForName("UTF-8")->toUnicode(p_bytes.constData(), p_bytes.size(), &state);
    if (state.invalidChars == 0)
        return text;
    if (QTextCodec *gb = QTextCodec::codecForName("GB18030"))
        return gb->toUnicode(p_bytes);
    return text;
}

// Builds through a local dialog and copies its errors out before it goes. The output pane is
// opened through the tool bar's slot rather than directly, so the tick in the view menu changes
// with it.
QStringList codeEditView::buildAndDownload(const QString &p_name, const QString &p_code, int p_taskCount)
{
    buildDialog dialog;
    dialog.setErrorsInOutputPane(true);
    dialog.build(p_name, p_code, p_taskCount);
    const QStringList errors = dialog.compileErrors();
    // The dialog said the errors are in the output pane: it is open to show them.
    if (!errors.isEmpty() && m_output->isHidden())
        m_toolBar->OnCompileView();
    return errors;
}

// An empty error list is reported as success; otherwise the errors fill the pane that was cleared
// before the build.
void codeEditView::compileAndDownload(const QString &p_name)
{
    clearOutput();
    const QString code = m_editor->text();
    const QStringList errors = buildAndDownload(p_name, code, taskCount(code));
    if (errors.isEmpty())
        setCompileWidget({k("k_compile_success")});
    else
        setCompileWidget(errors);
}

// Replaces the text without asking and leaves m_currentFile as it is, so the caller must have
// dealt with unsaved edits first.
void codeEditView::setCode(const QString &p_code)
{
    m_editor->setText(p_code);
    m_editor->setCursorPosition(m_editor->lines() + 1, 0);
    // The given text is where the history starts: undoing every edit leaves it unmodified.
    m_editor->emptyUndoBuffer();
    // setText has already run OnLinesChanged, which may have marked the text as modified, so both
    // marks are reset after it.
    m_editor->setModified(false);
    setWindowModified(false);
}

void codeEditView::openFile(const QString &p_path)
{
    if (maybeSave())
        loadFile(p_path);
}

bool codeEditView::loadFile(const QString &p_path)
{
    // A text the editor could not show whole (cut at a NUL byte) or not lay out in a
    // moment is refused, never shown in part.
    QByteArray bytes;
    QString reason;
    if (UserFile::readAll(p_path, kMaxFileSize, bytes, &reason) == UserFile::Status::Ok && bytes.contains('\0'))
        reason = tr("不是文本文件: 其中含有 NUL 字节");
    // From here the reason alone decides, so readAll has to fill it for each failure; an empty
    // reason means the bytes are usable.
    if (!reason.isEmpty()) {
        QMessageBox::warning(this, boxTitle(), k("k_readfile_error").arg(p_path, reason));
        return false;
    }
    CommonHelper::setLastOpenPath(p_path);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_editor->setText(decodeText(bytes));
    m_editor->setCursorPosition(m_editor->lines() + 1, 0);
    QApplication::restoreOverrideCursor();
    // A loaded text starts a fresh history: undo cannot go back to the previous file.
    m_editor->emptyUndoBuffer();
    // Also resets the modified marks that setText caused. A file that cannot be written is still
    // opened, but the title is built with the read-only flag.
    setCurrentFile(p_path, !QFileInfo(p_path).isWritable());
    return true;
}

// Returns true when the caller may drop the current text: it is unmodified, the user chose No, or
// chose Yes and the save worked. Cancel, a closed box, an abandoned file dialog and a failed write
// return false, and the caller must then stop.
bool codeEditView::maybeSave()
{
    if (!m_editor->isModified())
        return true;
    QMessageBox box(QMessageBox::Warning, boxTitle(), k("k_ismodify_save"), QMessageBox::NoButton, this);
    QPushButton *yes = box.addButton(k("k_yes"), QMessageBox::YesRole);
    box.addButton(k("k_No"), QMessageBox::NoRole);
    QPushButton *cancel = box.addButton(k("k_cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == yes)
        return m_currentFile.isEmpty() ? saveAs() : saveFile(m_currentFile);
    // A box closed without a button counts as cancel, so doubt keeps the text.
    return box.clickedButton() != cancel && box.clickedButton() != nullptr;
}

bool codeEditView::saveAs()
{
    const QString filter = k("k_file") + QStringLiteral("(*.%1)").arg(fileSuffix());
    const QString path = CommonHelper::getSaveFileName(this, k("k_save_file"), CommonHelper::dialogFolder(), filter,
                                                       fileSuffix());
    // An empty path means the user gave up; false makes maybeSave stop the action that asked.
    if (path.isEmpty())
        return false;
    return saveFile(path);
}

bool codeEditView::saveFile(const QString &p_path)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString error;
    // The text is written as UTF-8 whatever it was read as, so a file decoded as GB18030 is UTF-8
    // after its first save.
    const bool written = WholeFileWriter::writeFile(p_path, m_editor->text().toUtf8(), &error);
    // Restored before the warning, so the user does not answer the box under a wait cursor.
    QApplication::restoreOverrideCursor();
    if (!written) {
        QMessageBox::warning(this, boxTitle(), k("k_savefile_error").arg(p_path, error));
        return false;
    }
    CommonHelper::setLastOpenPath(p_path);
    // OnLinesChanged takes an empty history for an unmodified text, so the history has to restart
    // at the saved state. Undo therefore does not reach back past a save.
    m_editor->emptyUndoBuffer();
    // Reached just after a successful write, so a failed save as leaves the old path and the
    // modified mark in place.
    setCurrentFile(p_path, false);
    return true;
}

// Makes the path the target of the next save and marks the text as unmodified. An empty path
// stands for an untitled text, for which OnSave and maybeSave ask for a name.
void codeEditView::setCurrentFile(const QString &p_path, bool p_readOnly)
{
    m_currentFile = p_path;
    m_editor->setModified(false);
    setWindowModified(false);
    const QString shown = p_path.isEmpty() ? TRText::instance()->text(QStringLiteral("k_untitled")) : QFileInfo(p_path).fileName();
    setWindowTitle(CommonHelper::windowTitle(shown, p_readOnly));
}

void codeEditView::OnFile() {}

void codeEditView::OnNew()
{
    if (!maybeSave())
        return;
    m_editor->clear();
    m_editor->emptyUndoBuffer();
    setCurrentFile(QString(), false);
}

void codeEditView::OnOpen()
{
    // The question comes before the file dialog, so answering Yes saves the text even if no file
    // is chosen afterwards.
    if (!maybeSave())
        return;
    const QString filter = k("k_file") + QStringLiteral("(*.%1)").arg(fileSuffix());
    const QString path = QFileDialog::getOpenFileName(this, k("k_openfile"), CommonHelper::dialogFolder(), filter);
    if (!path.isEmpty())
        loadFile(path);
}

void codeEditView::OnSave()
{
    if (m_currentFile.isEmpty())
        saveAs();
    else
        saveFile(m_currentFile);
}

void codeEditView::OnSaveAs()
{
    saveAs();
}

void codeEditView::OnQuit()
{
    // Goes through closeEvent, which asks about unsaved text and may refuse.
    close();
}

void codeEditView::OnDownload(QString name)
{
    compileAndDownload(name);
}

void codeEditView::OnchgViewSignal(int n)
{
    if (n == 2)
        m_output->setVisible(!m_output->isVisible());
}

void codeEditView::OnUndoAndRedo(bool b)
{
    if (b)
        m_editor->redo();
    else if (m_editor->isUndoAvailable())
        m_editor->undo();
}

void codeEditView::OnGoto()
{
    // The dialog is made on first use and kept as a child of the window. Connecting inside this
    // branch keeps one connection, so a request is not handled twice.
    if (!m_gotoDialog) {
        m_gotoDialog = new gotoDialog(this);
        connect(m_gotoDialog, &gotoDialog::gotoSignal, this, &codeEditView::OnGotoSignal);
    }
    m_gotoDialog->show();
    m_gotoDialog->activateWindow();
}

void codeEditView::OnSearch()
{
    if (!m_searchDialog) {
        m_searchDialog = new searchDialog(this);
        connect(m_searchDialog, &searchDialog::searchSignal, this, &codeEditView::OnSearchSignal);
    }
    if (m_editor->hasSelectedText())
        m_searchDialog->setFindText(m_editor->selectedText());
    m_searchDialog->show();
    m_searchDialog->activateWindow();
}

void codeEditView::OnfindSignal() {}

void codeEditView::OnReplace()
{
    if (!m_replaceDialog) {
        m_replaceDialog = new replaceDialog(this);
        connect(m_replaceDialog, &replaceDialog::searchSignal, this, &codeEditView::OnSearchSignal);
        connect(m_replaceDialog, &replaceDialog::replaceSignal, this, &codeEditView::OnReplaceSignal);
    }
    if (m_editor->hasSelectedText())
        m_replaceDialog->setFindText(m_editor->selectedText());
    m_replaceDialog->show();
    m_replaceDialog->activateWindow();
}

void codeEditView::OntoFlowSignal()
{
    if (!maybeSave())
        return;
    // The window is hidden, not closed, so closeEvent does not run, and after a No the text is
    // still in the editor.
    hide();
    showMainWindow();
}

void codeEditView::showMainWindow()
{
    if (QWidget *mainWindow = m_mainWindow.data())
        mainWindow->show();
}

void codeEditView::OnLinesChanged()
{
    // Undoing back to the start of the history clears the mark again, which holds because the load
    // and save paths empty the history at the unmodified text.
    const bool modified = m_editor->isUndoAvailable();
    m_editor->setModified(modified);
    setWindowModified(modified);
}

// Searches from the cursor and, if nothing is found, once more from the far end. bUp is passed as
// findFirst's forward argument, so true searches towards the end of the text and false towards its
// start, whatever the name suggests.
void codeEditView::OnSearchSignal(QString str, bool wholeword, bool caseSen, bool bUp, bool bNext)
{
    int line = 0;
    int index = 0;
    m_editor->getCursorPosition(&line, &index);
    qDebug() << "OnSearchSignal " << line << index << bUp;
    bool found = false;
    // findNext repeats the last search with its own text and options and ignores str. After a
    // mouse click the cursor may be elsewhere, so a new search starts from there.
    if (bNext && !m_mouseClicked)
        found = m_editor->findNext();
    else
        found = m_editor->findFirst(str, false, caseSen, wholeword, false, bUp, line, index, true, false);
    if (!found) {
        const int startLine = bUp ? 0 : m_editor->lines();
        m_editor->findFirst(str, false, caseSen, wholeword, false, bUp, startLine, 0, true, false);
    }
    m_mouseClicked = false;
}

void codeEditView::OnReplaceSignal(QString oldString, QString newString, bool wholeword, bool caseSen, bool bAll,
                                   bool next)
{
    Q_UNUSED(next)
    if (!bAll) {
        // A single step replaces the current selection, then selects the next match further down
        // or, failing that, the first from the top. Without a selection it just finds.
        if (m_editor->hasSelectedText())
            m_editor->replace(newString);
        int line = 0;
        int index = 0;
        m_editor->getCursorPosition(&line, &index);
        if (!m_editor->findFirst(oldString, false, caseSen, wholeword, false, true, line, index, true, false))
            m_editor->findFirst(oldString, false, caseSen, wholeword, false, true, 0, 0, true, false);
        return;
    }
    if (oldString.isEmpty())
        return;
    // One pass over the occurrences present now: from the cursor to the end, then
    // from the start up to where the pass began. A replacement that contains the
    // searched text is never searched again.
    m_editor->beginUndoAction();
    if (m_editor->hasSelectedText())
        m_editor->replace(newString);
    // Both values are Scintilla byte positions, as is the selection start below, so they can be
    // compared and added; character counts would go wrong after non-ASCII text.
    const auto position = [this] { return int(m_editor->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS)); };
    const auto length = [this] { return int(m_editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH)); };
    int line = 0;
    int index = 0;
    m_editor->getCursorPosition(&line, &index);
    // Marks where the first pass begins; the second pass must stop here, since the matches behind
    // it have been handled.
    int limit = position();
    // Wrapping is off, so this pass ends at the end of the text instead of coming round to its own
    // replacements.
    bool found = m_editor->findFirst(oldString, false, caseSen, wholeword, false, true, line, index, false, false);
    while (found) {
        m_editor->replace(newString);
        found = m_editor->findNext();
    }
    found = m_editor->findFirst(oldString, false, caseSen, wholeword, false, true, 0, 0, false, false);
    while (found) {
        const int start = int(m_editor->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART));
        if (start >= limit)
            break;
        const int before = length();
        m_editor->replace(newString);
        // A replacement before the limit shifts it by the change in length: with the limit at 100,
        // putting four bytes in place of two moves it to 102.
        limit += length() - before;
        found = m_editor->findNext();
    }
    // Closes the group opened before the first replacement, so one undo takes back the whole run.
    // A return added in between would leave the group open.
    m_editor->endUndoAction();
}

// Takes a line counted from 0 and ignores numbers outside the text.
void codeEditView::selectLine(int p_line)
{
    if (p_line < 0 || p_line >= m_editor->lines())
        return;
    // The line length includes its line break, which the 1 takes off: "int a;" with a newline is 7
    // long, so the selection ends at column 6. qMax keeps an empty last line at 0 instead of -1.
    m_editor->setSelection(p_line, 0, p_line, qMax(0, m_editor->lineLength(p_line) - 1));
}

void codeEditView::OnGotoSignal(int line)
{
    // The number is used as it comes, so the dialog has to send lines counted from 0.
    selectLine(line);
    if (m_gotoDialog)
        m_gotoDialog->hide();
}

void codeEditView::OnComDoubleClicked(QTableWidgetItem *item)
{
    if (!item)
        return;
    bool ok = false;
    // Reads the text before the first colon as a line counted from 1: "12: message" selects index
    // 11. Entries that do not begin with a number are ignored.
    const int number = item->text().section(QLatin1Char(':'), 0, 0).toInt(&ok);
    if (!ok)
        return;
    selectLine(number - 1);
    m_editor->setFocus();
    if (m_gotoDialog)
        m_gotoDialog->hide();
}

void codeEditView::onItemDoubleClicked(QString p_code)
{
    int line = 0;
    int index = 0;
    m_editor->getCursorPosition(&line, &index);
    m_editor->insert(insertionText(p_code));
    m_editor->setCursorPosition(line + 1, 0);
}

void codeEditView::onCursorPositionChanged(int line, int index)
{
    Q_UNUSED(line)
    Q_UNUSED(index)
}

// Makes the next search start at the clicked place instead of continuing the previous one;
// OnSearchSignal clears the flag.
void codeEditView::onMousePress(int line, int index)
{
    Q_UNUSED(line)
    Q_UNUSED(index)
    m_mouseClicked = true;
}

void codeEditView::resizeEvent(QResizeEvent *p_event)
{
    QMainWindow::resizeEvent(p_event);
    // A resize can arrive before initialize() has made the tool bar, whereas the splitters exist
    // from the constructor on.
    if (m_toolBar)
        m_toolBar->setGeometry(0, 0, width(), 34);
    m_outerSplitter->setGeometry(0, 34, width(), height() - 34);
}

void codeEditView::closeEvent(QCloseEvent *p_event)
{
    if (!maybeSave()) {
        p_event->ignore();
        return;
    }
    // The main window stays hidden while an editor is shown, and closing the last
    // visible window would end the studio without its questions about the block
    // program: the studio ends through the main window's own close.
    QWidget *mainWindow = m_mainWindow.data();
    // The flag covers the case that the main window's close closes this editor in turn: the nested
    // event then skips this block and is accepted, instead of closing the main window again.
    if (mainWindow && !mainWindow->isVisible() && !m_closingStudio) {
        m_closingStudio = true;
        const bool closed = mainWindow->close();
        m_closingStudio = false;
        // If the main window refuses to close, this editor stays open too, so the user is not left
        // without a visible window.
        if (!closed) {
            p_event->ignore();
            return;
        }
    }
    p_event->accept();
}
