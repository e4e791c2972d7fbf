/*
 * Describes the parallel-task hats and the two variable blocks and passes them to
 * BlockRow::append.
 */
#include "blockcatalog.h"
#include "blockrow.h"

// Parallel-task hats (category 11): one label, opcodes sub_task and sub_task_1 to _15.
void BlockCatalog::addSubtaskBlocks(QList<BlockSpec> &p_specs)
{
    // Sixteen ids, 400 to 415, stand for one plain opcode and fifteen numbered ones. Label and
    // defaults are identical, so the id alone tells the rows apart.
    BlockRow::append(p_specs, {
        {400, "h", 11, "{k_subtask}", {}},
        {401, "h", 11, "{k_subtask}", {}},
        {402, "h", 11, "{k_subtask}", {}},
        {403, "h", 11, "{k_subtask}", {}},
        {404, "h", 11, "{k_subtask}", {}},
        {405, "h", 11, "{k_subtask}", {}},
        {406, "h", 11, "{k_subtask}", {}},
        {407, "h", 11, "{k_subtask}", {}},
        {408, "h", 11, "{k_subtask}", {}},
        {409, "h", 11, "{k_subtask}", {}},
        {410, "h", 11, "{k_subtask}", {}},
        {411, "h", 11, "{k_subtask}", {}},
        {412, "h", 11, "{k_subtask}", {}},
        {413, "h", 11, "{k_subtask}", {}},
        {414, "h", 11, "{k_subtask}", {}},
        {415, "h", 11, "{k_subtask}", {}},
    });
}

// Set and change a variable (category 7).
void BlockCatalog::addVariableBlocks(QList<BlockSpec> &p_specs)
{
    // The second default is the number: setting starts with 0, changing with a step of 1.
    BlockRow::append(p_specs, {
        {801, " ", 7, "{k_set_var} %m.var {k_to} %n", {"", "0"}},
        {802, " ", 7, "{k_var} %m.var {k_increase} %n", {"", "1"}},
    });
}
