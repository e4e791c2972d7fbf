#pragma once

#include <QGraphicsObject>
#include <QJsonObject>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QVariant>

#include "edithalo.h"
#include "outlinehost.h"
#include "slotlistener.h"

class ArgLinkage;
class ArgValidator;
class QGraphicsPolygonItem;
class QGraphicsTextField;
class ZVBlockBase;
class ZVBlockShape;
class ZVBlockShapeBase;

// One argument slot of a block: its value, outline, text, menu arrow,
// validation, in-place editing and the edit halo.
//
// A program holds thousands of slots and few are ever edited, so a slot may show
// its text itself and make its text field (the editor) only when first asked for
// it; fieldText() and setFieldText() work the same either way.
class BlockArgBase : public QGraphicsObject, public OutlineHost
{
    Q_OBJECT
public:
    // Item type of every slot, so that lists of parts are sorted without casts.
    enum { Type = UserType + 1 };

    enum EventType {
        FocusTextEvent = 1101,
        RestoreTextEvent = 1102,
    };

    BlockArgBase(const QString &p_kind, const QColor &p_color, bool p_editable, const QString &p_menuName,
                 QGraphicsItem *p_parent = nullptr);
    ~BlockArgBase() override;

    virtual void setValue(const QVariant &p_value, const QString &p_displayText);
    virtual void updateLayout();
    // Lays out the first text of a slot made to be laid out later, if no value has
    // laid it out since.
    void layOutIfPending();
    // The slot's own settings (horizontal icon blocks); empty for stacked slots.
    virtual QJsonObject jsonSettings() const { return QJsonObject(); }

    QGraphicsTextField *createTextField(const QString &p_text = QString());
    // The slot shows a text (its own or its field's).
    bool hasTextField() const { return m_hasText; }
    // The slot's text field, made now if the slot shows a text without one; null
    // for slots without a text.
    QGraphicsTextField *textField();
    void setFieldText(const QString &p_text);
    void setFieldTextColor(const QColor &p_color);
    QColor fieldTextColor() const;
    QGraphicsPolygonItem *createMenuArrow(const QColor &p_color);
    QString fieldText() const;
    void setLinkage(ArgLinkage *p_linkage);
    void applyLinkage(int p_stage);
    void notifyLinkage();
    bool validateText(const QString &p_text, QString *p_error);
    bool acceptsBlock(ZVBlockBase *p_block);
    void showError(const QString &p_text);
    void startEditing(int p_cursor);
    void postFocusEvent();
    void openMenu();

    // The block the slot lies in (its parent item), or null.
    ZVBlockBase *block() const;
    // The slot's index in its block's argument list, or -1.
    int argIndex() const;
    bool isNumberSlot() const { return m_numberKind != 0; }

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    void paint(QPainter *p_painter, const QStyleOptionGraphicsItem *p_option, QWidget *p_widget) override;
    // The outline the slot paints: its bounds are the slot's.
    void outlineGeometryChanging() override { prepareGeometryChange(); }
    void outlineNeedsRepaint() override { update(); }
    bool event(QEvent *p_event) override;

    // The hint the slot shows as its tool tip. A program holds thousands of slots
    // and few are ever pointed at: the tool tip is set when the pointer first comes.
    void setHint(const QString &p_hint);
    const QString &hint() const { return m_hint; }

    // The slot's kind letter ("n", "s", "b", "m", "d", "l", "c", …) and menu.
    const QString &kind() const { return m_kind; }
    const QString &menuName() const { return m_menuName; }
    void setMenuName(const QString &p_menu) { m_menuName = p_menu; }
    const QVariant &value() const { return m_value; }
    // Non-zero for a slot that takes only numbers.
    int numberKind() const { return m_numberKind; }
    void setNumberKind(int p_kind) { m_numberKind = p_kind; }
    bool isEditable() const { return m_editable; }
    ArgValidator *validator() const { return m_validator; }
    void setValidator(ArgValidator *p_validator) { m_validator = p_validator; }
    ArgLinkage *linkage() const { return m_linkage; }
    ZVBlockShapeBase *outline() const { return m_outline; }
    QGraphicsPolygonItem *menuArrow() const { return m_menuArrow; }
    // The halo shown while the slot is edited, its size before growing, and the
    // steps its animation has gone through.
    ZVBlockShape *editOutline() const { return m_halo.outline(); }
    QSizeF editOutlineBaseSize() const { return m_halo.baseSize(); }
    int animationTicks() const { return m_halo.ticks(); }

signals:
    void textFiledChanged();
    void valueChanged(BlockArgBase *p_sender, QString p_originValue, int p_oldPos, QString p_newValue,
                      int p_newPos);
    void undo();
    void redo();

public slots:
    void onTextFiledChanged();
    void onAnimationTimeout();
    void onTextFieldFocusout(QGraphicsTextField *p_sender, bool p_in);
    void onTabKeyPress(bool p_shift);

protected:
    QVariant itemChange(GraphicsItemChange p_change, const QVariant &p_value) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *p_event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *p_event) override;

    // A block fills in and restyles its own slots.
    friend class ZVBlockBase;
    friend class ZVBlock;
    friend class ZVBlockH;
    friend class HiddenSlots;
    friend class BlockCopier;
    friend class SlotValueWriter;

    QString m_kind;
    ZVBlockShapeBase *m_outline = nullptr;
    QVariant m_value;
    int m_numberKind = 0;
    bool m_editable = false;
    QGraphicsPolygonItem *m_menuArrow = nullptr;
    ArgValidator *m_validator = nullptr;
    EditHalo m_halo;
    ArgLinkage *m_linkage = nullptr;
    QString m_menuName;
    bool m_emitValueChanged = true;
    int m_cursorPosition = 0;
    SlotListener m_listener;

    // Shows a text without a field yet; the field, once made, sits at p_fieldPos.
    void showLightText(const QPointF &p_fieldPos);
    // The text a slot being made starts with, taken as setFieldText takes it. Nothing
    // listens to such a slot yet: its change signals are left out. With p_layoutLater
    // the layout waits for layOutIfPending or the next one.
    void takeFirstText(const QString &p_text, bool p_layoutLater = false);
    QPointF textFieldPos() const;

    // Made eagerly (icon slots) or by textField().
    QGraphicsTextField *m_field = nullptr;

private:
    qreal textWidth() const;

    bool m_hasText = false;
    bool m_layoutPending = false;
    // The first text while its layout waits (takeFirstText).
    QString m_firstText;
    QString m_text;
    QString m_hint;
    QColor m_textColor;
    QPointF m_fieldPos;
};
