/*
 * Builds a slot from its kind letter and puts values into it. The constructor looks the kind up in
 * a table, makes the outline, and adds a menu arrow or a text where the kind calls for one.
 * setValue then sends a value through the text handling of BlockArgBase, or straight to the
 * outline when the slot shows no text. Layout and painting stay in the base class, which works on
 * the members set here.
 */
#include "blockarg.h"

#include "blockcatalog.h"
#include "qgraphicstextfield.h"
#include "scenehelpers.h"
#include "slotvaluesource.h"
#include "slotvaluewriter.h"
#include "zvblockbase.h"
#include "zvblockshape.h"
#include "zvledshape.h"

#include <QGraphicsPolygonItem>

namespace {
struct SlotRow
{
    const char *kind;
    int outlineKind;
    bool keepsMenu;
};

// Kinds of stacked slots: outline and whether the menu name is kept.
const SlotRow kSlotRows[] = {
    {"b", ZVBlockShapeBase::Boolean, false},
    {"c", ZVBlockShapeBase::RoundedRect, true},
    {"d", ZVBlockShapeBase::Reporter, true},
    {"m", ZVBlockShapeBase::RoundedRect, true},
    {"n", ZVBlockShapeBase::Reporter, false},
    {"s", ZVBlockShapeBase::RoundedRect, false},
    {"l", ZVBlockShapeBase::Led, true},
    {"bH", ZVBlockShapeBase::RoundedRect, false},
};

const SlotRow *rowOf(const QString &p_kind)
{
    for (const SlotRow &row : kSlotRows)
        if (isLetters(p_kind, row.kind))
            return &row;
    return nullptr;
}
} // namespace

BlockArg::BlockArg(const QString &p_kind, const QColor &p_color, bool p_editable, const QString &p_menuName,
                   QGraphicsItem *p_parent, FirstLayout p_firstLayout)
    : BlockArgBase(p_kind, p_color, p_editable, p_menuName, p_parent)
{
    m_kind = p_kind;
    const bool number = isLetters(p_kind, "d") || isLetters(p_kind, "n");
    // Without a valid colour the slot only holds its kind and number flag: it gets no outline and
    // no text, and the menu name is dropped.
    if (!p_color.isValid()) {
        if (number)
            m_numberKind = 1;
        return;
    }
    const SlotRow *row = rowOf(p_kind);
    if (!row)
        return;

    const QColor outlineColor = scaleLightness(p_color, 1.26);
    if (row->outlineKind == ZVBlockShapeBase::Led) {
        const int count = p_menuName == QLatin1String(BlockCatalog::kLedEmoticon) ? 2 : 1;
        m_outline = new ZVLedShape(row->outlineKind, outlineColor, count);
    } else {
        m_outline = new ZVBlockShape(row->outlineKind, outlineColor);
    }
    if (row->keepsMenu)
        m_menuName = p_menuName;
    if (isLetters(p_kind, "b"))
        m_value = false;
    else if (isLetters(p_kind, "n"))
        m_value = 0;
    else if (!isLetters(p_kind, "c") && !isLetters(p_kind, "l"))
        m_value = QString();
    // Set before the text is placed, because textFieldPos starts a number slot at x 3 instead of
    // 2.
    if (number)
        m_numberKind = 1;

    if (isLetters(p_kind, "c"))
        m_outline->setSize(30, 18);
    else
        m_outline->setSize(34, 20);
    // The slot paints a block-style outline itself, under its children; an LED outline
    // stays its child item, above the others.
    if (row->outlineKind == ZVBlockShapeBase::Led) {
        m_outline->setParentItem(this);
        m_outline->setZValue(5);
    } else {
        m_outline->setPaintedBy(this);
    }

    if (isLetters(p_kind, "d") || isLetters(p_kind, "m")) {
        m_menuArrow = createMenuArrow(p_color);
        const qreal arrowHeight = m_menuArrow->polygon().boundingRect().height();
        m_menuArrow->setPos(0, (m_outline->boundingRect().height() - arrowHeight) / 2);
        m_menuArrow->setParentItem(this);
        m_menuArrow->setZValue(10);
    }

    const bool wantsField = isLetters(p_kind, "bH") || p_editable || number || isLetters(p_kind, "m");
    if (!wantsField) {
        m_outline->refresh();
        return;
    }

    // The field comes on first edit; until then the slot paints its text above its outline.
    showLightText(textFieldPos());
    // Matters for an outline that is a child item: Qt draws children over their parent, which
    // would hide the text the slot paints itself.
    m_outline->setStacksBehindParent(true);
    if (isLetters(p_kind, "m") && !p_editable) {
        if (p_menuName == QLatin1String(BlockCatalog::kNullMenu))
            setFieldTextColor(QColor(150, 150, 150, 220));
    } else if (!isLetters(p_kind, "bH") || p_editable) {
        // Only the height lasts, since updateLayout makes the width at least 34 and keeps the 19.
        m_outline->setSize(30, 19);
    }
    takeFirstText(number ? QStringLiteral("10") : QString(), p_firstLayout == FirstLayout::Later);
    if (p_editable) {
        m_outline->setColor(Qt::white);
        m_editable = true;
    }
}

void BlockArg::setValue(const QVariant &p_value, const QString &p_displayText)
{
    // A number slot starts with "10", so setting the string "10" stops here without a layout; a
    // slot made with FirstLayout::Later then depends on layOutIfPending.
    if (p_value == m_value)
        return;
    // Stored before the text is shown: if the validator refuses the value's own text,
    // onTextFiledChanged finds it equal to m_value and lets it stay.
    m_value = p_value;
    if (hasTextField()) {
        QString shown = p_displayText;
        if (shown.isEmpty())
            shown = p_value.isNull() ? QString() : p_value.toString();
        // Filling in a value is not an edit, so onTextFiledChanged must not report one while the
        // text is set.
        const bool emitWas = m_emitValueChanged;
        m_emitValueChanged = false;
        setFieldText(shown);
        m_listener.textChanged(this);
        // onTextFiledChanged has stored the text as a string. This brings back the value in its
        // own type, 5 rather than "5", before the linkage is told.
        m_value = p_value;
        notifyLinkage();
        m_emitValueChanged = emitWas;
        return;
    }
    if (isLetters(m_kind, "l")) {
        if (auto *led = dynamic_cast<ZVLedShape *>(m_outline)) {
            if (m_menuName == QLatin1String(BlockCatalog::kLedSymbol)
                || m_menuName == QLatin1String(BlockCatalog::kLedCustom)) {
                led->setMatrices({p_displayText.isEmpty() ? p_value.toString() : p_displayText});
            } else if (m_menuName == QLatin1String(BlockCatalog::kLedEmoticon)) {
                // A slot outside a block uses the built-in source. A value without rows leaves the
                // matrices as they were.
                const SlotValueSource &values = block() ? SlotValueWriter::sourceOf(block()) : SlotValueSource::builtIn();
                const QStringList rows = values.ledEmoticonEyes(p_value.toString());
                if (!rows.isEmpty())
                    led->setMatrices(rows);
            }
        }
    }
    notifyLinkage();
    if (m_outline)
        m_outline->refresh();
}
