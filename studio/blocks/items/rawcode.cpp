/*
 * Holds an editable code field, a header and a footer in one resizable panel. Typed text comes in
 * through onContentsTextChanged, which fits the panel to it and then reports old and new text with
 * both cursor positions. After construction a new size goes through setSize, which lays the parts
 * out again and has the parent block do the same. Methods that set the code themselves turn
 * m_recordEdits off meanwhile, so no edit is reported. A drag begins with startResize, whose
 * stored size resizeByDrag and emitResized rely on.
 */
#include "rawcode.h"

#include "qgraphicstextfield.h"
#include "scenehelpers.h"
#include "scriptcanvashooks.h"
#include "tesseracomment.h"
#include "zvblockbase.h"
#include "zvblockshape.h"

#include <QCursor>
#include <QGraphicsRectItem>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QTextDocument>
#include <QtDebug>

#include <cmath>

RawCode::RawCode(const QString &p_code, ZVBlockBase *p_block)
    : QGraphicsObject(p_block), m_block(p_block)
{
    setAcceptHoverEvents(true);
    buildParts();
    m_recordEdits = false;
    m_code->setPlainText(p_code);
    m_lastText = p_code;
    m_recordEdits = true;
    m_size = QSizeF(kMinWidth, kMinHeight);
    layoutParts();
}

// Header and code hang from the clip rectangle and are cut at its edge; the footer hangs from the
// panel itself, as it lies below that rectangle.
void RawCode::buildParts()
{
    m_clip = new QGraphicsRectItem(this);
    m_clip->setPen(Qt::NoPen);
    m_clip->setFlag(QGraphicsItem::ItemClipsChildrenToShape, true);

    m_code = new QGraphicsTextField();
    m_code->setMultiLine(true);
    // Asking for the document makes it now, so the base-class measuring in onContentsTextChanged
    // finds the text there.
    m_code->document()->setDefaultTextOption(QTextOption(Qt::AlignLeft));
    m_code->setParentItem(m_clip);
    setTextEditable(m_code, true);
    connect(m_code, &QGraphicsTextField::textChanged, this, &RawCode::onContentsTextChanged);
    connect(m_code, &QGraphicsTextField::undo, this, &RawCode::undo);
    connect(m_code, &QGraphicsTextField::redo, this, &RawCode::redo);

    m_header = new QGraphicsTextField();
    m_header->setPlainText(QStringLiteral("void _fn(int _number1) {"));
    m_header->setParentItem(m_clip);

    m_footer = new QGraphicsTextField();
    m_footer->setPlainText(QStringLiteral("}"));
    m_footer->setParentItem(this);
}

// At 200 by 73 the clip spans x 5 to 195 and y 0 to 49, the code starts at y 24 with at least 190
// by 25, and the footer starts at y 49.
void RawCode::layoutParts()
{
    const qreal w = m_size.width(), h = m_size.height();
    m_header->setPos(5, 2);
    m_clip->setRect(5, 0, w - 10, h - 24);
    m_code->setPos(5, 24);
    m_code->setMinimumSize(QSizeF(w - 10, h - 48));
    m_footer->setPos(5, h - 24);
}

void RawCode::onContentsTextChanged()
{
    const QString text = m_code->toPlainText();
    const int previousCursor = m_cursorPosition;
    m_cursorPosition = cursorPosition(m_code);
    // The natural size of the text, without the display minimum.
    const QSizeF natural = m_code->QGraphicsTextItem::boundingRect().size();
    // Header and footer take 24 each: text 100.7 high needs 148.
    const int needed = int(int(natural.height()) + 24 + 24);
    // The present height takes part, so deleting lines does not shrink the panel.
    const qreal height = std::max({qreal(kMinHeight), m_size.height(), qreal(needed)});
    const qreal width = std::max(kMinWidth, int(natural.width())) + 10;
    setSize(width, height);
    if (text != m_lastText) {
        if (m_recordEdits)
            emit textChanged(m_lastText, previousCursor, text, m_cursorPosition);
        m_lastText = text;
    }
    if (ScriptCanvasHooks *canvas = ScriptCanvasHooks::of(this))
        canvas->notifyScriptsChanged();
}

void RawCode::setSize(qreal p_width, qreal p_height)
{
    if (qFuzzyCompare(p_width, m_size.width()) && qFuzzyCompare(p_height, m_size.height()))
        return;
    // Has to come before m_size changes: boundingRect is read from it, and the scene still needs
    // the old rectangle.
    prepareGeometryChange();
    m_size = QSizeF(p_width, p_height);
    layoutParts();
    update();
    if (auto *owner = dynamic_cast<ZVBlockBase *>(parentItem())) {
        owner->fixArgLayout();
        owner->fixStackLayout();
        for (TesseraComment *comment : owner->attachedComments())
            comment->updateAttachment();
    }
}

// Equal text returns early and leaves the cursor alone. m_lastText is set before the field, so a
// change signal finds no difference to report, and the flag goes back to its earlier value rather
// than to true, so a caller that had recording off keeps it off.
void RawCode::setContentText(const QString &p_text, int p_cursor)
{
    if (m_code->toPlainText() == p_text)
        return;
    const bool record = m_recordEdits;
    m_recordEdits = false;
    m_lastText = p_text;
    m_code->setPlainText(p_text);
    beginTextEdit(m_code, p_cursor);
    m_recordEdits = record;
}

// The function head and closing brace show only when the block hangs from a procDef and no block
// follows it; under another parent both are emptied, and without a parent block they stay as they
// were.
void RawCode::updateHeader()
{
    auto *holder = dynamic_cast<ZVBlockBase *>(m_block ? m_block->parentItem() : nullptr);
    if (!holder)
        return;
    if (holder->opcode() == QLatin1String("procDef") && !m_block->nextBlock()) {
        m_header->setPlainText(signatureOf(holder));
        m_footer->setPlainText(QStringLiteral("}"));
    } else {
        m_header->setPlainText(QString());
        m_footer->setPlainText(QString());
    }
}

// With the spec "jump %n %s %b" and the names h, t, b the result is "void _jump(float _h,bool _b)
// {": the %s word uses up its name but adds nothing.
QString RawCode::signatureOf(ZVBlockBase *p_procDef)
{
    const QStringList words = p_procDef->spec().split(QLatin1Char(' '));
    const QStringList &names = p_procDef->procedure().paramNames();
    QString head = QStringLiteral("void _") + words.value(0) + QLatin1Char('(');
    // Each parameter word takes the name at its own position among all parameters,
    // so a text parameter before a number does not shift the names.
    int position = 0;
    for (int i = 1; i < words.size(); ++i) {
        const QString &word = words[i];
        if (word.length() < 2 || !word.startsWith(QLatin1Char('%')))
            continue;
        if (position >= names.size())
            break;
        const QString &name = names[position++];
        if (word.at(1) == QLatin1Char('n'))
            head += QStringLiteral("float _%1,").arg(name);
        else if (word.at(1) == QLatin1Char('b'))
            head += QStringLiteral("bool _%1,").arg(name);
    }
    // Without parameters the head ends in the bracket, and nothing is cut.
    if (head.endsWith(QLatin1Char(',')))
        head.chop(1);
    return head + QStringLiteral(") {");
}

QJsonArray RawCode::toJson() const
{
    return QJsonArray{m_size.width(), m_size.height(), headerText(), codeText(), footerText()};
}

void RawCode::fromJson(const QJsonArray &p_array)
{
    m_header->setPlainText(p_array.at(2).toString());
    const bool record = m_recordEdits;
    m_recordEdits = false;
    m_lastText = p_array.at(3).toString();
    m_code->setPlainText(m_lastText);
    m_recordEdits = record;
    if (p_array.size() > 4)
        m_footer->setPlainText(p_array.at(4).toString());
    // Comes last, to override any growth from setting the text. toInt gives its default for a
    // number with a fraction, so 250.6 is read as 250.
    setSize(p_array.at(0).toInt(int(p_array.at(0).toDouble())), p_array.at(1).toInt(int(p_array.at(1).toDouble())));
}

QString RawCode::headerText() const { return m_header->toPlainText(); }
QString RawCode::codeText() const { return m_code->toPlainText(); }
QString RawCode::footerText() const { return m_footer->toPlainText(); }

bool RawCode::isResizeCursor() const
{
    return m_resizeCursor;
}

void RawCode::startResize(const QPointF &p_point)
{
    m_sizeAtPress = m_size;
    m_pressPoint = p_point;
}

// Works from the size at the press, not the current one, so steps do not add up: 200 wide and
// pressed at x 195, a move to 245 gives 250, and a move back to 100 gives the minimum of 200.
void RawCode::resizeByDrag(const QPointF &p_point)
{
    setSize(std::max(qreal(kMinWidth), m_sizeAtPress.width() + (p_point.x() - m_pressPoint.x())),
            std::max(qreal(kMinHeight), m_sizeAtPress.height() + (p_point.y() - m_pressPoint.y())));
}

void RawCode::emitResized()
{
    emit resized(m_sizeAtPress, m_size);
}

QRectF RawCode::boundingRect() const
{
    return QRectF(QPointF(0, 0), m_size);
}

QPainterPath RawCode::topEdgePath() const
{
    const qreal w = m_size.width(), r = ZVBlockShape::kCorner;
    QPainterPath path(QPointF(0, r + 4));
    bentQuadTo(path, QPointF(r, 4), 0.42);
    path.lineTo(w - r, 4);
    bentQuadTo(path, QPointF(w, r + 4), 0.42);
    return path;
}

// Goes on from the path's current point on the right edge and ends where topEdgePath begins. paint
// uses it both to close the body and, from (w, h - r), to stroke the lower outline alone.
void RawCode::appendBottomEdge(QPainterPath &p_path) const
{
    const qreal w = m_size.width(), h = m_size.height(), r = ZVBlockShape::kCorner;
    p_path.lineTo(w, h - r);
    bentQuadTo(p_path, QPointF(w - r, h), 0.42);
    p_path.lineTo(r, h);
    bentQuadTo(p_path, QPointF(0, h - r), 0.42);
    p_path.lineTo(0, r + 4);
}

void RawCode::paint(QPainter *p_painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const qreal w = m_size.width(), h = m_size.height(), r = ZVBlockShape::kCorner;
    p_painter->setRenderHint(QPainter::Antialiasing, true);
    auto pen = [](const QColor &p_color) { return QPen(p_color, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); };

    QPainterPath body = topEdgePath();
    appendBottomEdge(body);
    p_painter->setPen(pen(Qt::white));
    p_painter->setBrush(Qt::white);
    p_painter->drawPath(body);

    p_painter->setBrush(Qt::NoBrush);
    p_painter->setPen(pen(QColor(200, 200, 200)));
    p_painter->drawLine(QPointF(w, h - r - 2), QPointF(w - r - 2, h));
    p_painter->drawLine(QPointF(w, h - r - 5), QPointF(w - r - 5, h));

    const QColor base = (m_block && m_block->outline()) ? m_block->outline()->baseColor() : QColor(0xF7931E);
    p_painter->setPen(pen(scaleLightness(base, 0.8)));
    p_painter->drawPath(topEdgePath());
    QPainterPath rest(QPointF(w, h - r));
    appendBottomEdge(rest);
    p_painter->setPen(pen(scaleLightness(base, 1.2)));
    p_painter->drawPath(rest);
}

void RawCode::hoverMoveEvent(QGraphicsSceneHoverEvent *p_event)
{
    const QPointF p = p_event->pos();
    // On a panel of 200 by 73 this is the corner beyond x 195 and y 68.
    m_resizeCursor = m_size.width() - p.x() < 5 && m_size.height() - p.y() < 5;
    setCursor(m_resizeCursor ? Qt::SizeFDiagCursor : Qt::OpenHandCursor);
    QGraphicsObject::hoverMoveEvent(p_event);
}

// Not calling the base class leaves the press accepted, which makes the panel the mouse grabber
// and brings the release to mouseReleaseEvent.
void RawCode::mousePressEvent(QGraphicsSceneMouseEvent *p_event)
{
    qDebug() << "RawCode::mousePressEvent pos " << p_event->pos();
}

void RawCode::mouseMoveEvent(QGraphicsSceneMouseEvent *p_event)
{
    qDebug() << "RawCode::mouseMoveEvent pos " << p_event->pos();
}

void RawCode::mouseReleaseEvent(QGraphicsSceneMouseEvent *)
{
    beginTextEdit(m_code, -1);
}
