#pragma once

#include "codegen.h"

#include <initializer_list>
#include <vector>

// Building blocks of the per-block rule tables: each block id maps to one rule, and
// most rules are a robot API call whose arguments come from the block's slots.
namespace code_gen {

using ArgMap = std::function<CodeValue(CodeGen &, const CodeArgs &)>;
using TextMap = QString (*)(const QString &);

constexpr int kAnyCount = -1;
enum class Form { Expression, Statement };

// Argument i unchanged (a block stays a block, rendered by genArg).
ArgMap arg(int p_index);
// A value helper applied to the text of argument i.
ArgMap mapped(TextMap p_helper, int p_index);
ArgMap port(int p_index);
ArgMap servo(int p_index);
ArgMap constant(const char *p_text);
// The item's place in a menu counted from 1, "0" when missing (the miss is logged).
ArgMap menuPlace(const char *p_menu, int p_index);
// The item's position in a menu plus p_offset, looked up without logging.
ArgMap menuOffset(const char *p_menu, int p_index, int p_offset);
// Argument i, with the item "k_all" replaced by p_all.
ArgMap allOr(int p_index, const char *p_all);

// A call of p_name with the mapped arguments; another argument count gives empty text.
CodeGen::BlockRule call(const char *p_name, int p_count, std::vector<ArgMap> p_args, Form p_form);
// A call with every argument passed unchanged.
CodeGen::BlockRule callAll(const char *p_name, int p_count, Form p_form);
// A fixed expression text, or a statement text followed by the language's ending.
CodeGen::BlockRule literal(const char *p_text, int p_count);
CodeGen::BlockRule statementLiteral(const char *p_text, int p_count);
// A statement helper of the generator.
CodeGen::BlockRule helper(QString (CodeGen::*p_helper)(const CodeArgs &));

void add(CodeGen::RuleTable &p_table, std::initializer_list<int> p_ids, const CodeGen::BlockRule &p_rule);
void addRange(CodeGen::RuleTable &p_table, int p_first, int p_last, const CodeGen::BlockRule &p_rule);

// The rules both generators share, one builder per block family.
const CodeGen::RuleTable &sharedRules();
void addMotionRules(CodeGen::RuleTable &p_table);
void addPatrolRules(CodeGen::RuleTable &p_table);
void addSensorRules(CodeGen::RuleTable &p_table);
void addDisplayRules(CodeGen::RuleTable &p_table);
void addRecognitionRules(CodeGen::RuleTable &p_table);
void addDataRules(CodeGen::RuleTable &p_table);

} // namespace code_gen
