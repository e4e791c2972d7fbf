/*
 * Pops up a keypad that edits the text of one argument slot. Each key reports its name and text to
 * pressKey, which computes the new text with applyKey, has the slot validate it and pushes an edit
 * command instead of setting the value itself. Closing only hides the keypad, so showForArg can
 * aim the same object at another slot. When the watched slot is destroyed, the keypad hides too.
 */
#include "numbereditor.h"

#include "blockargbase.h"
#include "editcommandfactory.h"
#include "scriptcanvashooks.h"
#include "qgraphicstextfield.h"
#include "scenehelpers.h"
#include "svgitem.h"
#include "zvblockbase.h"
#include "zvblockshapebase.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QtDebug>

namespace {
// Nearly transparent white, so a key is a tint of the editor's own colour; hovering doubles the
// alpha from 10 to 20.
const QColor kKeyFill(255, 255, 255, 10);
const QColor kKeyHover(255, 255, 255, 20);
}

NumberEditor::Item::Item(NumberEditor *p_editor, const QString &p_name, const QVariant &p_text,
                         const QString &p_svg)
    : QGraphicsItem(p_editor), m_name(p_name), m_fill(kKeyFill), m_editor(p_editor), m_text(p_text)
{
    m_font.setPointSize(16);
    setAcceptHoverEvents(true);
    setFlag(QGraphicsItem::ItemIsSelectable, true);
    // Keys with a picture are created without text, so paint stops after their background.
    if (!p_svg.isEmpty()) {
        auto *picture = new SvgItem(p_svg, this);
        picture->setPos(15, 15);
        picture->setSize(QSize(20, 20));
    }
}

QRectF NumberEditor::Item::boundingRect() const
{
    return QRectF(QPointF(0, 0), m_size);
}

void NumberEditor::Item::paint(QPainter *p_painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    drawRoundedBackground(this, p_painter, m_fill, m_fill);
    const QString text = m_text.toString();
    if (text.isEmpty())
        return;
    p_painter->setPen(Qt::white);
    p_painter->setFont(m_font);
    p_painter->drawText(boundingRect(), Qt::AlignCenter, text);
}

void NumberEditor::Item::hoverEnterEvent(QGraphicsSceneHoverEvent *)
{
    m_fill = kKeyHover;
    update();
}

void NumberEditor::Item::hoverLeaveEvent(QGraphicsSceneHoverEvent *)
{
    m_fill = kKeyFill;
    update();
}

void NumberEditor::Item::mousePressEvent(QGraphicsSceneMouseEvent *p_event)
{
    // Without accepting the press this item would not get the release, and the key would do
    // nothing.
    p_event->accept();
}

void NumberEditor::Item::mouseReleaseEvent(QGraphicsSceneMouseEvent *)
{
    m_editor->pressKey(m_name, m_text.toString());
    qDebug() << "NumberEditor::Item::mouseReleaseEvent";
}

NumberEditor::NumberEditor(BlockArgBase *p_target, const QColor &p_color, QGraphicsItem *p_parent)
    : QGraphicsObject(p_parent), m_color(p_color)
{
    setZValue(10);
    const char *digits[] = {"7", "8", "9", "4", "5", "6", "1", "2", "3"};
    int n = 0;
    // Both loops take 5, 60 and 115 and stop at 170, so the nine digits fill three rows from the
    // top, 7 8 9 first.
    for (int y = 5; y < 170; y += 55)
        for (int x = 5; x < 170; x += 55)
            (new Item(this, QString(), QString::fromLatin1(digits[n++]), QString()))->setPos(x, y);
    (new Item(this, QStringLiteral("minus"), QStringLiteral("-"), QString()))->setPos(5, 170);
    (new Item(this, QString(), QStringLiteral("0"), QString()))->setPos(60, 170);
    (new Item(this, QStringLiteral("dot"), QStringLiteral("."), QString()))->setPos(115, 170);
    (new Item(this, QStringLiteral("close"), QVariant(), QStringLiteral(":/hori_editor_close.svg")))->setPos(170, 5);
    (new Item(this, QStringLiteral("del"), QVariant(), QStringLiteral(":/hori_editor_del.svg")))->setPos(170, 60);
    // Without a target the keypad is built but not placed; showForArg can supply the slot later.
    if (p_target) {
        watch(p_target);
        setPos(popupPosition(p_target, this));
    }
}

BlockArgBase *NumberEditor::target() const
{
    return m_target.data();
}

void NumberEditor::watch(BlockArgBase *p_slot)
{
    // Drops the link to the former slot, or its destruction would hide the keypad while it serves
    // another one. It also keeps a second call for the same slot from connecting twice.
    if (m_target)
        disconnect(m_target, nullptr, this, nullptr);
    m_target = p_slot;
    if (p_slot)
        connect(p_slot, &QObject::destroyed, this, [this]() { hide(); });
}

QRectF NumberEditor::boundingRect() const
{
    return QRectF(0, 0, 225, 225);
}

void NumberEditor::paint(QPainter *p_painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    p_painter->setPen(QPen(scaleLightness(m_color, 0.95), 1));
    p_painter->setBrush(m_color);
    p_painter->setRenderHint(QPainter::Antialiasing, true);
    p_painter->drawRoundedRect(boundingRect(), 5, 5);
}

// A null slot shows the keypad again where it was, with the target and colour it had.
void NumberEditor::showForArg(BlockArgBase *p_slot)
{
    if (p_slot) {
        watch(p_slot);
        // With the old text selected, the first key replaces it instead of adding to it; pressKey
        // checks for this selection.
        if (p_slot->textField())
            selectAll(p_slot->textField());
        setPos(popupPosition(p_slot, this));
        // A slot without a block or an outline leaves the previous colour in place.
        if (ZVBlockBase *block = p_slot->block())
            if (block->outline())
                m_color = block->outline()->baseColor();
        clampIntoView(this, 18, 28, nullptr);
    }
    show();
    update();
}

void NumberEditor::closeEditor()
{
    // Clears the selection made by showForArg but keeps the target.
    if (m_target && m_target->textField())
        clearSelection(m_target->textField());
    hide();
}

// Works on the text alone and changes no slot. Without a selection, del turns "12" into "1", minus
// turns "12" into "-12" and back, and a digit is appended. With one, the old text is dropped: del
// gives an empty text, minus gives "-", and a digit stands alone.
QString NumberEditor::applyKey(const QString &p_text, bool p_replacing, const QString &p_name,
                               const QString &p_digit)
{
    QString text = p_text;
    if (p_name == QLatin1String("del")) {
        if (p_replacing)
            text.clear();
        else
            text.chop(1);
    } else if (p_name == QLatin1String("minus")) {
        if (p_replacing)
            text = QStringLiteral("-");
        else if (!text.contains(QLatin1Char('-')))
            text.prepend(QLatin1Char('-'));
        else
            text.remove(0, 1);
    } else if (p_name == QLatin1String("dot")) {
        // A leading zero is added when nothing precedes the dot, giving "0."; a text such as "1.5"
        // already has its dot and stays as it is.
        if (p_replacing)
            text = QStringLiteral("0.");
        else if (!text.contains(QLatin1Char('.')))
            text = text.isEmpty() ? QStringLiteral("0.") : text + QLatin1Char('.');
    } else {
        text = p_replacing ? p_digit : text + p_digit;
    }
    return text;
}

void NumberEditor::pressKey(const QString &p_name, const QString &p_digit)
{
    // The slot may have been destroyed since the keypad was shown, so there is nothing left to
    // edit.
    if (!m_target) {
        hide();
        return;
    }
    BlockArgBase *slot = m_target;
    const bool replacing = slot->textField() && hasSelection(slot->textField());
    // Handled before applyKey, whose last branch would take an unknown name for a digit.
    if (p_name == QLatin1String("close")) {
        if (slot->textField())
            clearSelection(slot->textField());
        hide();
        return;
    }
    const QString oldText = slot->value().toString();
    const QString newText = applyKey(oldText, replacing, p_name, p_digit);
    QString error;
    // A rejected text leaves the value alone and the keypad open. Half-typed texts such as "-" or
    // "0." pass through this check too, so validateText decides whether they can be entered.
    if (!slot->validateText(newText, &error)) {
        slot->showError(error);
        return;
    }
    ZVBlockBase *block = slot->block();
    // A key that changes nothing, such as a second dot in "1.5", pushes no command.
    if (!block || newText == oldText)
        return;
    const QString id = block->id();
    const int index = slot->argIndex();
    // The command names the slot by block id and argument index and carries both texts. The lambda
    // captures locals by reference, so it must run before this method returns.
    ScriptCanvasHooks::push(slot, [&](EditCommandFactory &f) { return f.argTextEdit(id, index, newText, -1, oldText, -1); });
}
