/*
 * Answers both checks with a constant, without looking at the block or the text; the message is
 * looked up at construction.
 */
#include "denyblockvalidator.h"

#include "trtext.h"

DenyBlockValidator::DenyBlockValidator()
    : BaseValidator(TRText::instance()->text(QStringLiteral("禁止拖入模块")))
{
}

bool DenyBlockValidator::acceptBlock(ZVBlockBase *)
{
    return false;
}

bool DenyBlockValidator::validate(const QString &, ZVBlockBase *)
{
    return true;
}
