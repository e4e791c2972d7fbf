/*
 * Adds the arithmetic, random, modulo, rounding and function reporters to the caller's list, as
 * one fixed table in category 4 with separators between the groups.
 */
#include "blockcatalog.h"
#include "blockrow.h"

// Operator reporters (category 4).
void BlockCatalog::addMathBlocks(QList<BlockSpec> &p_specs)
{
    // The four basic operators pass no defaults for their two number slots, while 501 starts as a
    // draw between 0 and 10. In 519 the operation is itself an argument: the mathOp menu starts at
    // "k_abs" and the number follows, so a further function belongs in that menu and needs no row
    // here.
    BlockRow::append(p_specs, {
        {504, "r", 4, "%n + %n", {}},
        {505, "r", 4, "%n - %n", {}},
        {506, "r", 4, "%n x %n", {}},
        {507, "r", 4, "%n / %n", {}},
        BlockRow::separator(4),
        {501, "r", 4, "{k_between} %n {k_and} %n {k_random_num}", {"0", "10"}},
        BlockRow::separator(4),
        {517, "r", 4, "%n {k_divided} %n {k_modulo}", {"", ""}},
        {518, "r", 4, "{k_rounding} %n", {""}},
        BlockRow::separator(4),
        {519, "r", 4, "%m.mathOp %n", {"k_abs", ""}},
    });
}
