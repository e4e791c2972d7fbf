/*
 * Keeps a slot's value, text and outline in step. A text lives either in m_text, painted by the
 * slot, or in a QGraphicsTextField made on demand, and m_field tells which one counts. Changes
 * from both end in onTextFiledChanged, which validates the text, stores it in m_value, reports the
 * edit and lays the slot out; updateLayout then passes the new width on to the block. Focus
 * requests and the restoring of refused texts go through posted events, handled in event().
 * Subclasses must set the kind and outline, as the constructor here takes only the parent.
 */
#include "blockargbase.h"

#include "arglinkage.h"
#include "argvalidator.h"
#include "qgraphicstextfield.h"
#include "scenehelpers.h"
#include "scriptcanvashooks.h"
#include "zvblockbase.h"
#include "zvblockshape.h"

#include <QCoreApplication>
#include <QGraphicsPolygonItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPen>
#include <QToolTip>

#include <algorithm>

namespace {

// A number slot's kind for its text: whole numbers are 2, anything else 1.
int numberKindOf(const QString &p_text)
{
    // A few digits, as most slots of a file hold, read as a whole number without converting.
    constexpr int kShortDigits = 9;
    // The empty text is ruled out first because all_of is true for an empty range. Longer digit
    // strings go to the conversion below and come out the same.
    if (!p_text.isEmpty() && p_text.size() <= kShortDigits
        && std::all_of(p_text.cbegin(), p_text.cend(),
                       [](QChar p_c) { return p_c >= QLatin1Char('0') && p_c <= QLatin1Char('9'); }))
        return 2;
    bool isNumber = false;
    p_text.toDouble(&isNumber);
    // "-5" and "1e3" give 2, while "1.5", "abc" and the empty text give 1.
    return (!p_text.isEmpty() && isNumber && !p_text.contains(QLatin1Char('.'))) ? 2 : 1;
}

} // namespace

BlockArgBase::BlockArgBase(const QString &, const QColor &, bool, const QString &, QGraphicsItem *p_parent)
    : QGraphicsObject(p_parent)
{
}

BlockArgBase::~BlockArgBase()
{
    // An outline the slot paints is not its child: it goes with the slot here.
    if (m_outline && m_outline->paintedBy() == this && !m_outline->parentItem())
        delete m_outline;
}

void BlockArgBase::setValue(const QVariant &, const QString &) {}

// Hover events are accepted only while there is a hint, as hoverEnterEvent is what turns it into
// the tool tip. An empty hint removes a tool tip already set.
void BlockArgBase::setHint(const QString &p_hint)
{
    m_hint = p_hint;
    // A tool tip already shown follows the hint.
    if (!toolTip().isEmpty())
        setToolTip(p_hint);
    setAcceptHoverEvents(!p_hint.isEmpty());
}

// The pointer's coming and going changes nothing the slot paints.
void BlockArgBase::hoverEnterEvent(QGraphicsSceneHoverEvent *)
{
    if (!m_hint.isEmpty() && toolTip().isEmpty())
        setToolTip(m_hint);
}

void BlockArgBase::hoverLeaveEvent(QGraphicsSceneHoverEvent *) {}

ZVBlockBase *BlockArgBase::block() const
{
    QGraphicsItem *parent = parentItem();
    // The type number is compared first, which is what makes the static_cast valid; a parent of
    // another type gives null.
    return parent && parent->type() == ZVBlockBase::Type ? static_cast<ZVBlockBase *>(parent) : nullptr;
}

int BlockArgBase::argIndex() const
{
    ZVBlockBase *owner = block();
    return owner ? owner->args().indexOf(const_cast<BlockArgBase *>(this)) : -1;
}

// Centres one line of text in the outline, using the height of an empty text. The result is cut to
// whole units: bounds 20 high and a text 17 high give 10 - 8.5 = 1.5, so y is 1.
QPointF BlockArgBase::textFieldPos() const
{
    const qreal x = isLetters(m_kind, "b") ? 5 : (isNumberSlot() ? 3 : 2);
    const qreal outlineHeight = m_outline ? m_outline->boundingRect().height() : 0;
    const qreal fieldHeight = QGraphicsTextField::plainTextSize(QString()).height();
    return QPointF(x, int(outlineHeight / 2 - fieldHeight / 2));
}

// Returns a field that has no parent item yet and is not stored in m_field; both are left to the
// caller. The given text is set before the signals are connected, so it does not count as a
// change.
QGraphicsTextField *BlockArgBase::createTextField(const QString &p_text)
{
    auto *field = new QGraphicsTextField();
    field->setPos(textFieldPos());
    setTextEditable(field, false);
    if (!p_text.isEmpty())
        field->setPlainText(p_text);
    // Qt calls slots in the order they were connected, so m_value is already up to date when the
    // listener hears of the text.
    connect(field, &QGraphicsTextField::textChanged, this, &BlockArgBase::onTextFiledChanged);
    connect(field, &QGraphicsTextField::textChanged, this, [this] { m_listener.textChanged(this); });
    connect(field, &QGraphicsTextField::focusEvent, this, &BlockArgBase::onTextFieldFocusout);
    connect(field, &QGraphicsTextField::tabKeyPress, this, &BlockArgBase::onTabKeyPress);
    connect(field, &QGraphicsTextField::undo, this, [this] { m_listener.undoKey(this); });
    connect(field, &QGraphicsTextField::redo, this, [this] { m_listener.redoKey(this); });
    m_hasText = true;
    return field;
}

void BlockArgBase::showLightText(const QPointF &p_fieldPos)
{
    m_hasText = true;
    m_fieldPos = p_fieldPos;
    update();
}

QGraphicsTextField *BlockArgBase::textField()
{
    if (m_field || !m_hasText)
        return m_field;
    // The text is set before the field's signals are connected: the slot holds it already.
    m_field = createTextField(m_text);
    // Replaces the position createTextField worked out: the outline may have been resized since
    // showLightText, and the text must not jump when the field takes over.
    m_field->setPos(m_fieldPos);
    if (m_textColor.isValid())
        m_field->setDefaultTextColor(m_textColor);
    m_field->setParentItem(this);
    m_field->setZValue(10);
    // From here on fieldText reads the field, and the repaint removes the text the slot drew
    // itself.
    m_text.clear();
    update();
    return m_field;
}

// With a field, the field's own signal does the rest. Without one, the same handlers are called by
// hand, the slot's first and the listener's second. A slot that shows no text ignores the call.
void BlockArgBase::setFieldText(const QString &p_text)
{
    if (m_field) {
        m_field->setPlainText(p_text);
        return;
    }
    if (!m_hasText)
        return;
    m_text = p_text;
    update();
    // As the field's textChanged would.
    onTextFiledChanged();
    m_listener.textChanged(this);
}

void BlockArgBase::takeFirstText(const QString &p_text, bool p_layoutLater)
{
    // The short way below skips validation and signals, so it is taken only when there is no
    // validator, no listening block and no scene. A slot created under a parent already in a scene
    // goes the full way and is laid out at once, even with p_layoutLater.
    if (m_field || !m_hasText || m_validator || m_listener.block || scene()) {
        setFieldText(p_text);
        m_listener.textChanged(this);
        return;
    }
    m_text = p_text;
    m_cursorPosition = 0;
    m_value = p_text;
    if (isNumberSlot())
        m_numberKind = numberKindOf(p_text);
    if (p_layoutLater) {
        m_layoutPending = true;
        m_firstText = p_text;
    } else {
        updateLayout();
    }
}

void BlockArgBase::layOutIfPending()
{
    if (m_layoutPending)
        updateLayout();
    m_firstText.clear();
}

void BlockArgBase::setFieldTextColor(const QColor &p_color)
{
    m_textColor = p_color;
    if (m_field)
        m_field->setDefaultTextColor(p_color);
    update();
}

QColor BlockArgBase::fieldTextColor() const
{
    if (m_field)
        return m_field->defaultTextColor();
    return m_textColor.isValid() ? m_textColor : QColor(Qt::black);
}

qreal BlockArgBase::textWidth() const
{
    return m_field ? m_field->boundingRect().width() : QGraphicsTextField::plainTextSize(m_text).width();
}

// A downward triangle, 8 wide and 4 high. The caller must give it a parent item, which then owns
// it.
QGraphicsPolygonItem *BlockArgBase::createMenuArrow(const QColor &p_color)
{
    auto *arrow = new QGraphicsPolygonItem(QPolygonF({QPointF(8, 0), QPointF(4, 4), QPointF(0, 0)}));
    const QColor shade = scaleLightness(p_color, 0.9);
    arrow->setBrush(shade);
    arrow->setPen(QPen(shade));
    return arrow;
}

QString BlockArgBase::fieldText() const
{
    return m_field ? m_field->toPlainText() : m_text;
}

void BlockArgBase::setLinkage(ArgLinkage *p_linkage)
{
    m_linkage = p_linkage;
    // As a QObject child the linkage is deleted together with the slot.
    if (p_linkage)
        p_linkage->setParent(this);
}

void BlockArgBase::applyLinkage(int p_stage)
{
    if (m_linkage)
        m_linkage->apply(this, p_stage, block());
}

void BlockArgBase::notifyLinkage()
{
    if (m_linkage)
        m_linkage->notify(this, block());
}

// Without a validator every text passes. p_error may be null and is written only on refusal.
bool BlockArgBase::validateText(const QString &p_text, QString *p_error)
{
    if (!m_validator)
        return true;
    ScriptCanvasHooks *canvas = ScriptCanvasHooks::of(this);
    const bool ok = m_validator->validate(p_text, block(), canvas ? canvas->blockCanvasView() : nullptr);
    if (!ok && p_error)
        *p_error = m_validator->error();
    return ok;
}

// Not a silent test: a refusal also shows the validator's error at the slot.
bool BlockArgBase::acceptsBlock(ZVBlockBase *p_block)
{
    if (!m_validator)
        return true;
    if (m_validator->acceptBlock(p_block))
        return true;
    showError(m_validator->error());
    return false;
}

void BlockArgBase::showError(const QString &p_text)
{
    ScriptCanvasHooks *canvas = ScriptCanvasHooks::of(this);
    QGraphicsView *view = canvas ? canvas->canvasView() : nullptr;
    if (!view)
        return;
    const QRectF rect = boundingRect();
    // One slot height above the top right corner: a slot of 34 by 20 gives (34, -20).
    const QPointF scenePoint = mapToScene(QPointF(rect.width(), -rect.height()));
    canvas->showToolTip(view->mapFromScene(scenePoint), p_text);
}

void BlockArgBase::startEditing(int p_cursor)
{
    if (!m_editable || !m_hasText)
        return;
    beginTextEdit(textField(), p_cursor);
    m_halo.start(this);
}

void BlockArgBase::onAnimationTimeout()
{
    m_halo.tick();
}

void BlockArgBase::onTextFieldFocusout(QGraphicsTextField *, bool p_in)
{
    if (!p_in) {
        m_halo.hide();
        // The range hint belongs to the edit: it would stay on screen until it expired.
        if (!m_hint.isEmpty())
            QToolTip::hideText();
    }
}

void BlockArgBase::onTabKeyPress(bool p_shift)
{
    if (!m_hint.isEmpty())
        QToolTip::hideText();
    ScriptCanvasHooks *canvas = ScriptCanvasHooks::of(this);
    if (!canvas)
        return;
    if (p_shift)
        canvas->focusPrevious(this);
    else
        canvas->focusNext(this);
}

void BlockArgBase::postFocusEvent()
{
    // The event must come from the heap, since Qt deletes posted events after delivery.
    QCoreApplication::postEvent(this, new QEvent(QEvent::Type(FocusTextEvent)));
}

void BlockArgBase::openMenu()
{
    openBlockMenu(QPointF(0, 0), block(), this, m_menuName, ScriptCanvasHooks::viewOf(this));
}

// Fits the outline's width to the text and keeps its height. A menu slot "m" with a text 40 wide
// gets 40 + 6 + 13 = 59, and its arrow, 8 wide, goes to x = 59 - 8 - 3 = 48. An "n" slot with a
// text 20 wide would need 29 and gets the minimum of 34.
void BlockArgBase::updateLayout()
{
    m_layoutPending = false;
    if (!m_hasText || !m_outline)
        return;
    int extra = 0;
    if (m_menuArrow)
        extra = isLetters(m_kind, "d") ? 10 : 13;
    else if (isLetters(m_kind, "b"))
        extra = 8;
    else if (isLetters(m_kind, "n"))
        extra = 3;
    const int w = int(qMax(textWidth() + 6 + extra, 34.0));
    if (m_menuArrow)
        m_menuArrow->setX(w - m_menuArrow->polygon().boundingRect().width() - 3);
    m_outline->setSize(w, m_outline->height());
    m_outline->refresh();
    // Last, because the block arranges itself around the slot's new width.
    if (ZVBlockBase *owner = block())
        owner->fixLayoutUpward();
}

void BlockArgBase::onTextFiledChanged()
{
    if (!m_hasText)
        return;
    const QString text = fieldText();
    // Kept before it is overwritten, as the edit report carries the cursor from before and after
    // the change.
    const int oldCursor = m_cursorPosition;
    m_cursorPosition = m_field ? cursorPosition(m_field) : 0;
    QString error;
    if (!validateText(text, &error)) {
        // A refused text keeps the layout the slot had: that of its first text.
        if (m_layoutPending) {
            // updateLayout measures m_text, so the first text takes its place for the measuring
            // only. A waiting slot with "10" that is given a refused "500000" gets the width of
            // "10" and still shows "500000".
            m_text.swap(m_firstText);
            updateLayout();
            m_text.swap(m_firstText);
            m_firstText.clear();
        }
        // A document or a paste may store a value the rules refuse: shown or restored,
        // it stays. Restoring it as a refused text would be refused again, for ever.
        if (text == m_value.toString())
            return;
        showError(error);
        // Posted rather than done here, because this may be running inside the field's textChanged
        // signal. Until the event arrives m_value holds the last accepted text.
        QCoreApplication::postEvent(this, new QEvent(QEvent::Type(RestoreTextEvent)));
        return;
    }
    const QString oldValue = m_value.toString();
    m_value = text;
    if (m_emitValueChanged && oldValue != text) {
        m_listener.edited(this, oldValue, oldCursor, text, m_cursorPosition);
        emit valueChanged(this, oldValue, oldCursor, text, m_cursorPosition);
    }
    if (isNumberSlot())
        m_numberKind = numberKindOf(text);
    if (m_layoutPending) {
        // The slot is laid out once its values are in; a text refused after this one
        // keeps this one's layout.
        m_firstText = text;
    } else {
        updateLayout();
    }
    // After the layout, so that the outline already has its new size.
    m_halo.refit(this);
    if (isInScriptsPane(this))
        if (ScriptCanvasHooks *canvas = ScriptCanvasHooks::of(this))
            canvas->notifyScriptsChanged();
}

QVariant BlockArgBase::itemChange(GraphicsItemChange p_change, const QVariant &p_value)
{
    return itemChangeAnswer(p_change, p_value);
}

QRectF BlockArgBase::boundingRect() const
{
    return m_outline ? m_outline->boundingRect() : QRectF();
}

void BlockArgBase::paint(QPainter *p_painter, const QStyleOptionGraphicsItem *p_option, QWidget *p_widget)
{
    // The outline first, below the text, as the child item it stands for.
    if (m_outline)
        m_outline->paintIn(this, p_painter, p_option, p_widget);
    if (m_field || !m_hasText)
        return;
    // Where and as the field would paint it.
    p_painter->translate(m_fieldPos);
    const QSizeF size = QGraphicsTextField::plainTextSize(m_text);
    QGraphicsTextField::drawPlainText(p_painter, m_text, fieldTextColor(), QRectF(QPointF(0, 0), size));
    // Undoes the translation, leaving the painter's origin where it was.
    p_painter->translate(-m_fieldPos);
}

bool BlockArgBase::event(QEvent *p_event)
{
    const int type = p_event->type();
    if (type != FocusTextEvent && type != RestoreTextEvent)
        return QGraphicsObject::event(p_event);
    QGraphicsView *view = ScriptCanvasHooks::viewOf(this);
    if (type == FocusTextEvent) {
        // The view comes first: an item in the scene gets key presses only while its view has the
        // keyboard focus.
        if (view)
            view->setFocus(Qt::OtherFocusReason);
        if (QGraphicsScene *s = scene()) {
            if (m_hasText)
                s->setFocusItem(textField(), Qt::OtherFocusReason);
            else
                s->setFocusItem(nullptr, Qt::OtherFocusReason);
        }
        return true;
    }
    QGraphicsTextField *field = textField();
    if (!field)
        return true;
    // Read before the text is replaced, which moves the cursor, and then limited to the restored
    // length: position 5 in a refused text becomes 2 when "10" comes back.
    const int position = cursorPosition(field);
    if (view)
        view->setFocus(Qt::OtherFocusReason);
    const QString text = m_value.toString();
    field->setPlainText(text);
    if (QGraphicsScene *s = scene())
        s->setFocusItem(field, Qt::OtherFocusReason);
    setCursorPosition(field, qMin(position, text.length()));
    return true;
}
