#pragma once

#include <QString>

class BlockCanvasView;
class ZVBlockBase;

// One argument rule; the rules of the block table are owned by ArgValidator's registry.
class BaseValidator
{
public:
    explicit BaseValidator(const QString &p_message);
    virtual ~BaseValidator();

    BaseValidator(const BaseValidator &) = delete;
    BaseValidator &operator=(const BaseValidator &) = delete;

    // May this block be dropped into the argument?
    virtual bool acceptBlock(ZVBlockBase *p_block);
    // Does the typed text satisfy the rule? p_block owns the argument slot.
    virtual bool validate(const QString &p_text, ZVBlockBase *p_block) = 0;
    // The same for a slot on p_canvas (null: on no canvas). Only the rules that compare
    // with the canvas's live views look at it; the others answer as validate.
    virtual bool validateOnCanvas(const QString &p_text, ZVBlockBase *p_block, const BlockCanvasView *p_canvas);

    const QString &message() const { return m_message; }

protected:
    QString m_message;
};
