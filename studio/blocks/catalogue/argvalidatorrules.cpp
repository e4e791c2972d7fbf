/*
 * Turns the constant rule tables into live rules: registerAll pairs each opcode and argument index
 * with the validator rows of the same rule set, createRule builds the matching validator, and
 * registerRule hands it to the registry. The two proxy kinds carry a function that asks the canvas
 * whether a key or name is already taken.
 */
#include "argvalidator.h"

#include "blockcanvasview.h"
#include "blockids.h"
#include "blockkeyview.h"
#include "catalogrows.h"
#include "charlenvalidator.h"
#include "denyblockvalidator.h"
#include "minmaxvalidator.h"
#include "proxyvalidator.h"
#include "regexpvalidator.h"
#include "trtext.h"

namespace {

// Keys and names are checked for uniqueness only among the program's blocks: a
// block shown in the palette, on no canvas, or before the canvas has the view, passes.
bool keyIsFree(const BlockCanvasView *p_canvas, BlockKeyView *p_view, const QString &p_key, ZVBlockBase *p_block)
{
    if (!p_canvas || !p_canvas->containsBlock(p_block) || !p_view)
        return true;
    return !p_view->hasKeyOfOtherBlock(p_key, p_block);
}

bool debuggerKeyIsFree(const QString &p_key, ZVBlockBase *p_block, const BlockCanvasView *p_canvas)
{
    // The view is asked for before keyIsFree can test the canvas, so a null canvas has to be
    // caught here as well.
    return keyIsFree(p_canvas, p_canvas ? p_canvas->debugViewKeys() : nullptr, p_key, p_block);
}

bool chartNameIsFree(const QString &p_name, ZVBlockBase *p_block, const BlockCanvasView *p_canvas)
{
    return keyIsFree(p_canvas, p_canvas ? p_canvas->chartBarNames() : nullptr, p_name, p_block);
}

QString messageOf(const ValidatorRow &p_row)
{
    // The message is looked up when the rule is created. A row may give a translated part, a
    // literal part or both; the literal comes last and is not translated.
    QString message = p_row.messageKey
        ? TRText::instance()->text(QString::fromUtf8(p_row.messageKey))
        : QString();
    return message + QString::fromUtf8(p_row.messageLiteral);
}

std::unique_ptr<BaseValidator> createRule(const ValidatorRow &p_row)
{
    switch (p_row.kind) {
    case RuleKind::MinMax:
        return std::make_unique<MinMaxValidator>(p_row.min, p_row.max, messageOf(p_row), p_row.numKind);
    case RuleKind::RegExp:
        return std::make_unique<RegExpValidator>(QString::fromUtf8(p_row.pattern), messageOf(p_row));
    case RuleKind::CharLen:
        return std::make_unique<CharLenValidator>(p_row.max, messageOf(p_row));
    case RuleKind::DenyBlock:
        return std::make_unique<DenyBlockValidator>();
    case RuleKind::ProxyDebugger:
        return std::make_unique<ProxyValidator>(debuggerKeyIsFree, messageOf(p_row));
    case RuleKind::ProxyChart:
        return std::make_unique<ProxyValidator>(chartNameIsFree, messageOf(p_row));
    }
    return nullptr;
}

} // namespace

void ArgValidator::registerAll()
{
    if (m_registered)
        return;
    // A second pass would append the same rules again; cleanup() resets the flag, so the table can
    // be registered anew.
    m_registered = true;
    for (int k = 0; k < kRuleKeyRowCount; ++k) {
        const RuleKeyRow &key = kRuleKeyRows[k];
        const QString opcode = blockOpcode(key.blockId);
        // Rows are taken in table order, and validate() stops at the first failure, so row order
        // decides which message is shown. Keys sharing a rule set get separate rule objects: two
        // keys on a set of three rows make six.
        for (int v = 0; v < kValidatorRowCount; ++v) {
            if (kValidatorRows[v].ruleSet == key.ruleSet)
                registerRule(opcode, key.index, createRule(kValidatorRows[v]));
        }
    }
}
