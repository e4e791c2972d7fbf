/*
 * Assembles the block editor page in steps that build on each other: createPage(),
 * createColumnAndSplitter(), createCanvas(), createCodePreview(), then finishLayout(). The palette
 * steps come after the canvas, which they feed. The members are plain pointers to widgets that
 * live in the Qt parent tree. Category column, floating palette and icon strip depend on the block
 * style, so the later calls test them for null.
 */
#include "blockeditorpage.h"

#include "blockpalette.h"
#include "blockpaletteh.h"
#include "blocktoolbox.h"
#include "codepreview.h"
#include "commandlist.h"
#include "dragwidget.h"
#include "programdocument.h"
#include "scriptspane.h"
#include "zvblockwidget.h"
#include "zwtoolbar.h"

#include <Qsci/qsciscintilla.h>

#include <QHBoxLayout>
#include <QSplitter>
#include <QVBoxLayout>

void BlockEditorPage::createPage(QWidget *p_window)
{
    m_widget = new QWidget(p_window);
    m_widget->setObjectName(QStringLiteral("mainWidget"));
    m_widget->setStyleSheet(QStringLiteral("QWidget#mainWidget{background-color:rgb(255,255,255);}"));
    m_vertical = new QVBoxLayout(m_widget);
    m_vertical->setSpacing(0);
    m_vertical->setContentsMargins(0, 0, 0, 0);

    m_toolBar = new ZWToolBar(m_widget, p_window);
    m_toolBar->setMinimumHeight(40);
    m_toolBar->setMaximumHeight(40);
    m_vertical->addWidget(m_toolBar);
}

void BlockEditorPage::createColumnAndSplitter(QWidget *p_window, bool p_withColumn)
{
    // This layout has no parent until finishLayout() adds it to the vertical one; that step also
    // moves the widgets it holds into the page.
    m_horizontal = new QHBoxLayout();
    m_horizontal->setSpacing(0);
    m_horizontal->setContentsMargins(0, 0, 0, 0);
    if (p_withColumn) {
        m_categoryColumn = new ZVBlockWidget(p_window);
        m_horizontal->addWidget(m_categoryColumn);
    }
    m_splitter = new QSplitter(m_widget);
    m_horizontal->addWidget(m_splitter);
}

void BlockEditorPage::createCanvas(QWidget *p_window, int p_type)
{
    m_canvas = new ScriptsPane(p_window);
    // The type is set first, so the tool bar receives a document that already has it.
    m_canvas->document()->setControllerType(p_type);
    m_toolBar->setDocument(m_canvas->document());
    m_splitter->addWidget(m_canvas);
}

void BlockEditorPage::createCodePreview(QWidget *p_window)
{
    m_codeView = new CodePreview(p_window, m_splitter, m_canvas);
    QsciScintilla *preview = m_codeView->createEditor();
    preview->setMinimumSize(400, 600);
    m_splitter->addWidget(preview);
    // The pane numbers rely on the canvas having been added first, and a pane must exist before
    // its collapsible flag can be set.
    m_splitter->setCollapsible(0, false);
    m_splitter->setCollapsible(1, true);
}

void BlockEditorPage::finishLayout(bool p_iconBlocks)
{
    m_vertical->addLayout(m_horizontal);
    if (p_iconBlocks) {
        // The icon-block style: a palette strip under the canvas with its category tabs on top.
        m_blockToolBox = new BlockToolBox(m_widget);
        m_blockToolBox->setFixedHeight(200);
        m_blockToolBox->setScriptsPane(m_canvas);
        m_vertical->addWidget(m_blockToolBox);
        // Icon blocks grow left to right and scroll by hand drags; they have no code preview.
        m_canvas->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The preview is hidden, not removed, so codeView() stays usable and the splitter keeps
        // both panes.
        m_codeView->editor()->hide();
    }
    m_widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void BlockEditorPage::createBlockPalette()
{
    m_blockPalette = new BlockPalette(m_widget);
    m_blockPalette->setMinimumWidth(400);
    m_blockPalette->hide();
    m_blockPalette->setCanvas(m_canvas);
    // The column must already exist here, or the palette and the column stay unconnected.
    if (m_categoryColumn) {
        m_categoryColumn->setPalette(m_blockPalette);
        QObject::connect(m_blockPalette, &BlockPalette::catagoryChanged, m_categoryColumn,
                         &ZVBlockWidget::onCatagoryChanged);
    }
}

void BlockEditorPage::createDragWidget()
{
    m_dragWidget = new DragWidget(m_widget);
    m_dragWidget->hide();
}

void BlockEditorPage::showPaletteOn(int p_category)
{
    if (!m_blockPalette)
        return;
    // The palette is a child of the page while the canvas sits deeper, inside the splitter, so the
    // canvas's origin is converted to page coordinates. The palette is in no layout; its place and
    // height are those of the canvas at the time of this call.
    const QPoint corner = m_canvas->mapTo(m_widget, QPoint(0, 0));
    m_blockPalette->setGeometry(corner.x(), corner.y(), 400, m_canvas->height());
    m_blockPalette->show();
    // Without this, sibling widgets higher in the stacking order could cover the palette.
    m_blockPalette->raise();
    m_blockPalette->setCategory(p_category);
}

void BlockEditorPage::showPalette(bool p_visible)
{
    if (m_blockPalette)
        m_blockPalette->setVisible(p_visible);
    if (!p_visible && m_categoryColumn)
        m_categoryColumn->uncheckAll();
}

void BlockEditorPage::refreshPalette()
{
    if (m_blockPalette)
        m_blockPalette->refresh();
    if (m_blockToolBox) {
        BlockPaletteH *palette = m_blockToolBox->palette();
        const int index = palette->currentCategory();
        const QList<CommandList::Category> &categories = CommandList::instance()->categories();
        // The index is checked before at(), which requires a valid one. Setting the same category
        // again is what refreshes the strip, and it is done just for ids in refreshSet().
        if (index >= 0 && index < categories.size() && BlockPalette::refreshSet().contains(categories.at(index).id))
            palette->setCategory(index);
    }
}
