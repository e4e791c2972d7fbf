/*
 * Draws a comment box that folds to a single title line and can hang beside a block with a
 * connector line. Text changes arrive in onContentsTextChanged(), which fits the height, pushes an
 * undo command through the canvas and reports the change; m_recordEdits and m_lastText keep text
 * set by code off the undo stack. setExpanded() switches between the folded size and the one kept
 * in m_expandedSize. Comments register by id in a shared map. updateBlockIndex() has to run before
 * toJson() for the saved index to be current, and attachToBlockIndex() restores the link after
 * loading.
 */
#include "tesseracomment.h"

#include "commentshadow.h"
#include "editcommandfactory.h"
#include "expandbutton.h"
#include "programcomment.h"
#include "qgraphicslabel.h"
#include "qgraphicstextfield.h"
#include "scenehelpers.h"
#include "scriptcanvashooks.h"
#include "zvblockbase.h"
#include "zvblockshapebase.h"

#include <QFontMetricsF>
#include <QGraphicsLineItem>
#include <QGraphicsSceneMouseEvent>
#include <QHash>
#include <QJsonDocument>
#include <QPainter>
#include <QUuid>
#include <QtDebug>

namespace {
const QColor kBodyColor(255, 255, 210);
const QColor kHeaderColor(255, 255, 165);
const QColor kConnectorColor(255, 255, 128);
const QColor kExpanderColor(128, 128, 128);
// The body's corners, in percent of half a side; its shadow is rounded alike.
constexpr int kRoundness = 4;

// The living comments by id. The map does not own them: the constructor and setCommentId() enter a
// comment, the destructor takes it out.
QHash<QString, TesseraComment *> &commentMap()
{
    static QHash<QString, TesseraComment *> map;
    return map;
}
} // namespace

TesseraComment::TesseraComment(const QString &p_text, bool p_expanded, int p_width, int p_blockIndex,
                               QGraphicsItem *p_parent)
    : QGraphicsObject(p_parent), m_expanded(p_expanded), m_blockIndex(p_blockIndex)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    m_commentId = QUuid::createUuid().toString(QUuid::Id128);
    qDebug() << " TesseraComment Id " << m_commentId;
    commentMap().insert(m_commentId, this);

    m_connector = new QGraphicsLineItem(this);
    // Puts the line below the comment's other children, such as the header.
    m_connector->setZValue(-1);
    m_connector->hide();
    m_connector->setPen(QPen(kConnectorColor, 2));

    m_shadow = new CommentShadow(10, QColor(0, 0, 0, 160), QPointF(1, 1));
    // The item takes ownership of the effect.
    setGraphicsEffect(m_shadow);

    const qreal w = p_width;
    QPainterPath header(QPointF(0, 4));
    bentQuadTo(header, QPointF(4, 0), 0.42);
    header.lineTo(w - 4, 0);
    bentQuadTo(header, QPointF(w, 4), 0.42);
    header.lineTo(w, kHeaderHeight);
    header.lineTo(0, kHeaderHeight);
    header.lineTo(0, 4);
    m_header = new QGraphicsPathItem(header, this);
    m_header->setBrush(kHeaderColor);
    m_header->setPen(QPen(kHeaderColor));

    makeExpandButton();

    m_title = new QGraphicsLabel();
    m_title->setBrush(Qt::black);
    m_title->setParentItem(this);
    m_title->setPos(14, 1);

    m_textField = new QGraphicsTextField();
    m_textField->setMultiLine(true);
    m_textField->setParentItem(this);
    setTextEditable(m_textField, true);
    connect(m_textField, &QGraphicsTextField::textChanged, this, &TesseraComment::onContentsTextChanged);
    connect(m_textField, &QGraphicsTextField::undo, this, &TesseraComment::onContentTextUndo);
    connect(m_textField, &QGraphicsTextField::redo, this, &TesseraComment::onContentTextRedo);
    // Filling in the first text must not become an undo step, so recording is off until m_lastText
    // matches the field.
    m_recordEdits = false;
    m_textField->setPlainText(p_text);
    m_lastText = p_text;
    m_recordEdits = true;

    // setExpanded() below reads these sizes: m_expandedSize when it opens the comment, m_size when
    // it folds it.
    m_size = QSizeF(w, kMinHeight);
    m_expandedSize = m_size;
    layoutText();
    setExpanded(p_expanded);
}

TesseraComment::~TesseraComment()
{
    // Another comment may have taken over this id through setCommentId(), so the entry is removed
    // only if it still points here.
    auto it = commentMap().find(m_commentId);
    if (it != commentMap().end() && it.value() == this)
        commentMap().erase(it);
}

TesseraComment *TesseraComment::commentById(const QString &p_id)
{
    return commentMap().value(p_id, nullptr);
}

QList<TesseraComment *> TesseraComment::allComments()
{
    return commentMap().values();
}

void TesseraComment::setCommentId(const QString &p_id)
{
    qDebug() << " TesseraComment Id " << p_id;
    if (p_id == m_commentId)
        return;
    auto it = commentMap().find(m_commentId);
    if (!m_commentId.isEmpty() && it != commentMap().end() && it.value() == this)
        commentMap().erase(it);
    m_commentId = p_id;
    // Replaces the entry of any other comment with the same id; that comment can then no longer be
    // found by it.
    commentMap().insert(m_commentId, this);
}

void TesseraComment::makeExpandButton()
{
    m_expander = new ExpandButton([this]() { setExpanded(!m_expanded); }, this);
    m_expander->setPos(4, 4);
    m_expander->setBrush(kExpanderColor);
    m_expander->setPen(QPen(kExpanderColor));
    m_expander->setPath(expanderPath());
}

QPainterPath TesseraComment::expanderPath() const
{
    QPolygonF triangle = m_expanded ? QPolygonF({QPointF(0, 2), QPointF(6, 8), QPointF(12, 2)})
                                    : QPolygonF({QPointF(2, 0), QPointF(8, 6), QPointF(2, 12)});
    // addPolygon() does not close the outline, so the first point is repeated. The triangle points
    // down when expanded and right when folded.
    triangle << triangle.first();
    QPainterPath path;
    path.addPolygon(triangle);
    return path;
}

void TesseraComment::layoutText()
{
    m_textField->setPos(5, kHeaderHeight);
    // Leaves 5 px on the left and 6 px on the right: a width of 200 gives a text width of 189.
    m_textField->setTextWidth(int(m_size.width() - 11));
}

// Folding saves m_size as the size to come back to, so m_size must hold the unfolded size when
// this is called with false. The title is cut while m_size still has that width, and the shadow is
// set last because it follows the new bounding rectangle.
void TesseraComment::setExpanded(bool p_expanded)
{
    m_expanded = p_expanded;
    m_textField->setVisible(p_expanded);
    m_header->setVisible(p_expanded);
    m_title->setVisible(!p_expanded);
    m_expander->setPath(expanderPath());
    prepareGeometryChange();
    if (p_expanded) {
        m_size = m_expandedSize;
        // The text width comes from m_size, so this has to follow the line that restores it.
        layoutText();
    } else {
        m_expandedSize = m_size;
        updateTitle();
        m_size = QSizeF(m_expandedSize.width(), kFoldedHeight);
    }
    m_shadow->setBody(boundingRect(), kRoundness);
    update();
    if (ScriptCanvasHooks *canvas = ScriptCanvasHooks::of(this))
        canvas->updateComments();
}

// Takes the text up to the first line break and, if it is too wide, the longest beginning that
// fits together with three dots. With the title at x 14, a width of 200 leaves 200 - 14 - 5 = 181
// px.
void TesseraComment::updateTitle()
{
    const qreal available = m_size.width() - m_title->x() - 5;
    QString title = m_textField->toPlainText();
    title = title.left(title.indexOf(QLatin1Char('\r')) < 0 ? title.length() : title.indexOf(QLatin1Char('\r')));
    title = title.left(title.indexOf(QLatin1Char('\n')) < 0 ? title.length() : title.indexOf(QLatin1Char('\n')));
    const QFontMetricsF metrics(m_textField->font());
    if (metrics.horizontalAdvance(title) > available) {
        // Stands when the loop finds no beginning that is too wide: then dropping the last
        // character is enough.
        QString shortened = title.left(title.length() - 1) + QStringLiteral("...");
        for (int i = 1; i < title.length(); ++i) {
            if (metrics.horizontalAdvance(title.left(i) + QStringLiteral("...")) > available) {
                // The beginning of i characters is the first that does not fit, so i - 1 are kept;
                // if even one character is too wide, only the dots remain.
                shortened = title.left(i - 1) + QStringLiteral("...");
                break;
            }
        }
        title = shortened;
    }
    m_title->setText(title);
}

QString TesseraComment::title() const
{
    return m_title->text();
}

QString TesseraComment::text() const
{
    return m_textField->toPlainText();
}

void TesseraComment::onContentsTextChanged()
{
    const QString text = m_textField->toPlainText();
    // The position from before this change goes into the undo command as the old cursor, so it is
    // read before m_cursorPosition is overwritten.
    const int previousCursor = m_cursorPosition;
    m_cursorPosition = cursorPosition(m_textField);
    // Text height, plus the field's offset below the header, plus 2 px. The result is held to at
    // least kMinHeight, and a folded comment keeps its height.
    const int needed = int(int(m_textField->boundingRect().height()) + m_textField->y() + 2);
    if (m_expanded && needed != int(m_size.height())) {
        prepareGeometryChange();
        m_size.setHeight(qMax(needed, int(kMinHeight)));
        m_shadow->setBody(boundingRect(), kRoundness);
        update();
    }
    // The signal can arrive with the text unchanged; comparing with m_lastText avoids an undo step
    // that changes nothing.
    if (text != m_lastText) {
        if (m_recordEdits) {
            const QString id = m_commentId, old = m_lastText;
            const int newCursor = m_cursorPosition;
            // Capturing by reference works because push() calls the function before it returns.
            ScriptCanvasHooks::push(this, [&](EditCommandFactory &f) {
                return f.commentEdit(id, old, previousCursor, text, newCursor);
            });
        }
        m_lastText = text;
    }
    if (ScriptCanvasHooks *canvas = ScriptCanvasHooks::of(this))
        canvas->notifyScriptsChanged();
}

void TesseraComment::onContentTextUndo()
{
    if (ScriptCanvasHooks *canvas = ScriptCanvasHooks::of(this))
        canvas->undo();
}

void TesseraComment::onContentTextRedo()
{
    if (ScriptCanvasHooks *canvas = ScriptCanvasHooks::of(this))
        canvas->redo();
}

// Sets the text from code without recording it. m_lastText is set before the field, so the change
// handler sees no difference, and the earlier recording state is put back at the end. Equal text
// returns at once and leaves the cursor where it is.
void TesseraComment::setContentText(const QString &p_text, int p_cursor)
{
    if (m_textField->toPlainText() == p_text)
        return;
    const bool record = m_recordEdits;
    m_recordEdits = false;
    m_lastText = p_text;
    m_textField->setPlainText(p_text);
    beginTextEdit(m_textField, p_cursor);
    m_recordEdits = record;
}

void TesseraComment::focusEditor()
{
    beginTextEdit(m_textField, -1);
}

// Notes the block, fold state, position and text as they are now; a comment without a block gets
// an empty block id.
void TesseraComment::rememberOrigin()
{
    m_originBlockId = m_block ? m_block->id() : QString();
    m_originExpanded = m_expanded;
    m_originPos = pos().toPoint();
    m_lastText = m_textField->toPlainText();
}

void TesseraComment::detachFromBlock()
{
    m_block = nullptr;
    // Qt keeps pos() unchanged when the parent goes, so the same numbers now count in scene
    // coordinates and the comment may show elsewhere.
    setParentItem(nullptr);
}

// A null block hides the connector but leaves the parent item as it is; detachFromBlock() is what
// clears the parent.
void TesseraComment::setBlock(ZVBlockBase *p_block)
{
    m_block = p_block;
    if (p_block)
        setParentItem(p_block);
    updateAttachment();
}

void TesseraComment::updateBlockIndex(const QList<ZVBlockBase *> &p_blocks)
{
    // The index is -1 for a comment without a block and for a block that is not in the list.
    m_blockIndex = m_block ? p_blocks.indexOf(m_block) : -1;
}

// The counterpart of updateBlockIndex(): the list must have the order it had when the index was
// taken. An index outside the list leaves the comment as it is.
void TesseraComment::attachToBlockIndex(const QList<ZVBlockBase *> &p_blocks)
{
    if (m_blockIndex < 0 || m_blockIndex >= p_blocks.size())
        return;
    m_block = p_blocks[m_blockIndex];
    // The parent comes first because the position set next is relative to the block.
    setParentItem(m_block);
    placeBesideBlock();
    drawConnector();
}

void TesseraComment::updateAttachment()
{
    if (m_block) {
        placeBesideBlock();
        drawConnector();
    } else {
        m_connector->hide();
    }
}

// Needs a block. Places the comment 10 px beyond the width of the whole stack, not just of this
// block, with the header centred on the block's height.
void TesseraComment::placeBesideBlock()
{
    const QRectF stack = m_block->topBlock()->stackRect();
    const int h = m_block->outline() ? m_block->outline()->height() : int(m_block->boundingRect().height());
    setPos(stack.width() + 10, (h - kHeaderHeight) / 2);
}

// Needs a block, and must run after the comment is placed, since the length depends on its
// position. With the comment at x 210 in the block and an outline 100 wide, x is -210 + 100 =
// -110; the line then runs from -108 to 0, the comment's left edge.
void TesseraComment::drawConnector()
{
    const int outlineWidth = m_block->outline() ? m_block->outline()->width() : 0;
    const qreal x = mapFromItem(m_block, QPointF(0, 0)).x() + outlineWidth;
    m_connector->setPos(x, 10);
    m_connector->setLine(2, 0, -x, 0);
    m_connector->show();
}

QJsonArray TesseraComment::toJson() const
{
    // A folded comment saves its unfolded size, so that it can open to it after loading.
    const QSizeF size = m_expanded ? m_size : m_expandedSize;
    return QJsonArray{int(pos().x()), int(pos().y()), int(size.width()), int(size.height()), m_expanded,
                      m_blockIndex, text()};
}

QString TesseraComment::toJsonText() const
{
    return QString::fromUtf8(QJsonDocument(toJson()).toJson(QJsonDocument::Compact));
}

// Reads the fields in the order toJson() writes them. Missing entries fall back to 0, false, an
// empty text and block index -1. The index is only stored here; attachToBlockIndex() makes the
// link once the blocks exist.
TesseraComment *TesseraComment::fromJson(const QJsonArray &p_array)
{
    auto *comment = new TesseraComment(QString(), true, 200, -1);
    // The numbers are held to the canvas's limits before anything converts them to int.
    comment->setPos(ProgramComment::clampedPosition(p_array.at(0).toDouble()),
                    ProgramComment::clampedPosition(p_array.at(1).toDouble()));
    comment->m_blockIndex = p_array.at(5).toInt(-1);
    const QString text = p_array.at(6).toString();
    comment->m_recordEdits = false;
    comment->m_textField->setPlainText(text);
    comment->m_recordEdits = true;
    comment->m_lastText = text;
    comment->m_cursorPosition = text.length();
    const bool expanded = p_array.at(4).toBool();
    const qreal width = ProgramComment::clampedSide(p_array.at(2).toDouble(), ProgramComment::kDefaultWidth);
    qreal height = ProgramComment::clampedSide(p_array.at(3).toDouble(), ProgramComment::kDefaultHeight);
    // The size goes where setExpanded() will look for it: m_expandedSize for an open comment,
    // m_size for a folded one.
    if (expanded) {
        comment->m_expandedSize = QSizeF(width, height);
    } else {
        // A folded comment whose saved height is the folded one would open no taller than its
        // title line, so it gets the minimum height.
        if (int(height) == kFoldedHeight)
            height = kMinHeight;
        comment->m_size = QSizeF(width, height);
    }
    comment->setExpanded(expanded);
    return comment;
}

// Text that is not a JSON array gives an empty array, and so a folded, empty comment without a
// block.
TesseraComment *TesseraComment::fromJsonText(const QString &p_text)
{
    return fromJson(QJsonDocument::fromJson(p_text.toUtf8()).array());
}

QRectF TesseraComment::boundingRect() const
{
    // Follows m_size, so prepareGeometryChange() has to come before a change of m_size, and the
    // shadow's body needs setting again after it.
    return QRectF(QPointF(0, 0), m_size);
}

void TesseraComment::paint(QPainter *p_painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    p_painter->setPen(kBodyColor);
    p_painter->setBrush(kBodyColor);
    p_painter->setRenderHint(QPainter::Antialiasing, true);
    // drawRoundRect() is deprecated in Qt but takes its corners in percent, the unit of
    // kRoundness.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    p_painter->drawRoundRect(boundingRect(), kRoundness, kRoundness);
    QT_WARNING_POP
}

// Not passing the press on to the base class leaves it accepted, so this item grabs the mouse and
// also gets the release, which starts the editing.
void TesseraComment::mousePressEvent(QGraphicsSceneMouseEvent *)
{
    qDebug() << "TesseraComment::mousePressEvent ";
}

void TesseraComment::mouseMoveEvent(QGraphicsSceneMouseEvent *) {}

void TesseraComment::mouseReleaseEvent(QGraphicsSceneMouseEvent *)
{
    beginTextEdit(m_textField, -1);
}
