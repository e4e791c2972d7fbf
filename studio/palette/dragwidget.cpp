/*
 * Shows a picture of a dragged item in an overlay that the mouse passes through. showFor takes the
 * picture, works out the offset kept in m_rect and hides the item; moveTo adds that offset to the
 * pointer position; hideDrag brings the item back. showFor has to come before moveTo, which relies
 * on its offset. The item is not owned and must stay alive until hideDrag, which calls it again.
 */
#include "dragwidget.h"

#include "blockcatalog.h"
#include "palettepixmaps.h"
#include "tesseracomment.h"
#include "zvblockbase.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>

#include <algorithm>

DragWidget::DragWidget(QWidget *p_parent) : QWidget(p_parent)
{
    setObjectName(QStringLiteral("DragWidget"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setStyleSheet(QStringLiteral("QWidget#DragWidget{background-color:rgba(0, 0, 0, 0%); border: none ; }"));
    m_imageView = new QLabel(this);
    m_imageView->setObjectName(QStringLiteral("DragWidget_m_imageView"));
    m_imageView->setStyleSheet(
        QStringLiteral("QLabel#DragWidget_m_imageView{background-color:rgba(0, 0, 0, 0%); border: none ; }"));
    m_toolTip = new QLabel(this);
    m_toolTip->setObjectName(QStringLiteral("toolTip"));
    m_toolTip->setStyleSheet(QStringLiteral(
        "QLabel#toolTip{background-color:rgb(255,255,255); border: 1px solid ; border-radius: 14px; "
        "border-color:rgb(118,118,118); color:rgb(118,118,118);}"));
    m_toolTip->setAlignment(Qt::AlignCenter);
    m_toolTip->hide();
}

void DragWidget::showFor(QGraphicsItem *p_item)
{
    if (!p_item)
        return;
    m_item = p_item;
    QPixmap pixmap;
    QString hint;
    if (auto *block = dynamic_cast<ZVBlockBase *>(p_item)) {
        const QRectF sceneRect = block->stackSceneRect();
        const QRectF localRect = block->stackRect();
        // The offset is the difference of the two corners: scene corner (120, 80) and local corner
        // (-5, -10) give (125, 90). A first view zoomed to 2 turns that into (250, 180), in step
        // with the scaled picture.
        m_rect = QRectF(sceneRect.topLeft() - localRect.topLeft(), sceneRect.size());
        if (block->scene() && !block->scene()->views().isEmpty())
            m_rect = block->scene()->views().first()->transform().mapRect(m_rect);
        pixmap = itemPixmapScaled(block);
        // A hint is looked up only when no block follows this one.
        if (!block->nextBlock())
            hint = BlockRangeTable::text(block->opcode());
    } else if (auto *comment = dynamic_cast<TesseraComment *>(p_item)) {
        // With a zero offset, the picture's top-left corner goes exactly where moveTo is pointed.
        m_rect = QRectF(QPointF(0, 0), comment->boundingRect().size());
        pixmap = commentPixmap(comment);
    }
    m_imageView->setPixmap(pixmap);
    m_imageView->resize(pixmap.size());
    m_imageView->move(0, 0);
    QSize size = pixmap.size();
    if (!hint.isEmpty()) {
        m_toolTip->setText(hint);
        const QSize label(m_toolTip->fontMetrics().horizontalAdvance(hint) + 20, 30);
        m_toolTip->resize(label);
        // The hint lines up with the picture's right edge, but never starts left of it. A 100 wide
        // hint is at x 100 under a 200 wide picture, and at x 0 under a 60 wide one, where it
        // sticks out to the right.
        m_toolTip->move(std::max(pixmap.width() - label.width(), 0), pixmap.height());
        m_toolTip->show();
        // QRect::right() and bottom() are the last pixels inside, hence the + 1. A 60 by 40
        // picture with a 100 by 30 hint needs a 100 by 70 widget, or the hint would be cut off.
        size = size.expandedTo(QSize(m_toolTip->geometry().right() + 1, m_toolTip->geometry().bottom() + 1));
    } else {
        m_toolTip->hide();
    }
    resize(size);
    m_everShown = true;
    p_item->hide();
    show();
    raise();
}

void DragWidget::moveTo(const QPoint &p_globalPos)
{
    const QPoint local = parentWidget() ? parentWidget()->mapFromGlobal(p_globalPos) : p_globalPos;
    move(local + m_rect.topLeft().toPoint());
}

QRect DragWidget::globalRect() const
{
    // Before the first showFor the widget has no meaningful place, so an empty rect stands in.
    return m_everShown ? QRect(mapToGlobal(QPoint(0, 0)), size()) : QRect();
}

void DragWidget::hideDrag()
{
    hide();
    if (m_item)
        m_item->show();
    // Cleared so that a repeated hideDrag does not touch an item that may be gone by then.
    m_item = nullptr;
}
