/*
 * Builds the palette strip with one tab per command category, keeps one tab selected and lays a
 * trash label over the strip on request. The tabs are children of the strip's parent, not of the
 * strip, so they can stand above its top edge; moves and resizes of the strip therefore place them
 * again in the parent's coordinates. A click comes from a tab's inner button, is traced back to
 * the tab and ends in selectKind, which switches the palette by index. The order of m_kindButtons
 * must therefore match the order of the categories.
 */
#include "blocktoolbox.h"

#include "blockpaletteh.h"
#include "commandlist.h"
#include "kindbutton.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPointer<BlockToolBox> &currentBox()
{
    // QPointer turns null when the box is destroyed, so current() then gives null instead of a
    // dangling pointer.
    static QPointer<BlockToolBox> box;
    return box;
}

constexpr int kTabLeft = 10;
constexpr int kTabPitch = 80;
constexpr int kTabWidth = 70;
constexpr int kTabHeight = 50;
constexpr int kSelectedTabHeight = 60;

}  // namespace

BlockToolBox::BlockToolBox(QWidget *p_parent) : QWidget(p_parent)
{
    setObjectName(QStringLiteral("BlockToolBox"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("QWidget#BlockToolBox{background-color: rgb(0, 219, 202); }"));
    currentBox() = this;

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *head = new QWidget(this);
    head->setObjectName(QStringLiteral("BlockToolBox_head"));
    head->setAttribute(Qt::WA_StyledBackground);
    head->setFixedHeight(2);
    head->setStyleSheet(QStringLiteral("QWidget#BlockToolBox_head{background-color: rgb(0, 219, 202); "
                                       "border-radius: 1px; border: 1px solid rgb(0, 219, 202); }"));
    layout->addWidget(head);
    m_palette = new BlockPaletteH(this);
    layout->addWidget(m_palette);

    m_trash = new QLabel(this);
    m_trash->setObjectName(QStringLiteral("trash"));
    m_trash->hide();
    // Called directly because showTrash restyles only on a change: m_trashOpen starts as false, so
    // a first showTrash(false) would otherwise show a label with no picture.
    setTrashOpen(false);

    createKindButtons();
}

BlockToolBox::~BlockToolBox()
{
    // The tabs belong to the strip's parent, so deleting the strip alone would leave them
    // standing.
    qDeleteAll(m_kindButtons);
}

BlockToolBox *BlockToolBox::current()
{
    return currentBox();
}

void BlockToolBox::setScriptsPane(ScriptsPane *p_canvas)
{
    m_palette->setScriptsPane(p_canvas);
}

void BlockToolBox::setTrashOpen(bool p_open)
{
    m_trashOpen = p_open;
    m_trash->setStyleSheet(
        QStringLiteral("QLabel#trash{background: rgba(0,0,0, 30%); background-repeat:no-repeat;  "
                       "background-position: center center;}QLabel#trash{background-image: url(%1);}")
            .arg(p_open ? QStringLiteral(":/open.png") : QStringLiteral(":/close.png")));
}

void BlockToolBox::showTrash(bool p_open)
{
    if (p_open != m_trashOpen)
        setTrashOpen(p_open);
    // The label is in no layout, so it is sized by hand here and in resizeEvent, and raised above
    // the palette it has to cover.
    m_trash->setGeometry(rect());
    m_trash->raise();
    m_trash->show();
}

void BlockToolBox::hideTrash()
{
    m_trash->hide();
}

void BlockToolBox::createKindButtons()
{
    const QList<CommandList::Category> &categories = CommandList::instance()->categories();
    for (int i = 0; i < categories.size(); ++i) {
        const CommandList::Category &category = categories.at(i);
        auto *tab = new KindButton(category.id, category.color, category.normalIcon, parentWidget());
        m_kindButtons << tab;
        // A provisional place: selectKind and the move and resize handlers put the tabs on the
        // strip's edge.
        tab->setGeometry(kTabLeft + kTabPitch * i, 20, kTabWidth, kTabHeight);
        connect(tab->button(), &QPushButton::clicked, this, &BlockToolBox::onButtonClicked);
        tab->show();
    }
    if (!m_kindButtons.isEmpty())
        selectKind(m_kindButtons.first());
}

// The bottom of a tab meets the strip's top edge whatever its height. With the strip at (0, 200),
// tab 2 is at (170, 150) with height 50, or at (170, 140) with height 60 when selected.
QRect BlockToolBox::tabGeometry(int p_index, bool p_selected) const
{
    const QPoint p = pos();
    const int height = p_selected ? kSelectedTabHeight : kTabHeight;
    return QRect(p.x() + kTabLeft + kTabPitch * p_index, p.y() - height, kTabWidth, height);
}

// The old tab shrinks before m_selected changes, or it would keep the selected height. A null tab
// leaves nothing selected and passes index -1 to the palette.
void BlockToolBox::selectKind(KindButton *p_tab)
{
    if (m_selected)
        m_selected->setGeometry(tabGeometry(m_kindButtons.indexOf(m_selected), false));
    m_selected = p_tab;
    const int index = m_kindButtons.indexOf(p_tab);
    if (p_tab) {
        p_tab->setGeometry(tabGeometry(index, true));
        p_tab->raise();
    }
    m_palette->setCategory(index);
}

void BlockToolBox::onButtonClicked()
{
    // sender() is set only while a signal is being delivered, so a direct call does nothing. The
    // button's parent is its tab, since KindButton creates the button as its own child.
    auto *button = qobject_cast<QPushButton *>(sender());
    if (auto *tab = button ? qobject_cast<KindButton *>(button->parentWidget()) : nullptr)
        selectKind(tab);
}

void BlockToolBox::layoutKindButtons()
{
    for (int i = 0; i < m_kindButtons.size(); ++i)
        m_kindButtons.at(i)->setGeometry(tabGeometry(i, m_kindButtons.at(i) == m_selected));
}

void BlockToolBox::moveEvent(QMoveEvent *p_event)
{
    QWidget::moveEvent(p_event);
    layoutKindButtons();
}

void BlockToolBox::resizeEvent(QResizeEvent *p_event)
{
    QWidget::resizeEvent(p_event);
    m_trash->setGeometry(rect());
    layoutKindButtons();
}
