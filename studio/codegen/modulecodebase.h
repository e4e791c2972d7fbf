#pragma once

#include "codegen.h"

#include <QObject>

namespace code_gen {

// A model module: renders the blocks of one contiguous block id range for either
// language, through the calls of the generator that asks.
class ModuleCodeBase : public QObject
{
    Q_OBJECT
public:
    // The module's blocks are the ids p_firstId to p_lastId.
    ModuleCodeBase(int p_firstId, int p_lastId, QObject *p_parent) : QObject(p_parent), m_firstId(p_firstId), m_lastId(p_lastId) {}

    int firstId() const { return m_firstId; }
    int lastId() const { return m_lastId; }

    // False when the id is not the module's (p_output untouched); otherwise true with
    // p_output set to the block's text, which is empty for a wrong argument count.
    virtual bool generate(CodeGen *p_gen, int p_id, const CodeArgs &p_args, QString &p_output) = 0;
    // The module's rules by block id, for checks across the block tables.
    virtual const CodeGen::RuleTable &ruleTable() const = 0;

    // The custom LED matrix: argument 1 the matrix rows, argument 2 the port.
    static QString customMatrixCall(CodeGen *p_gen, const CodeArgs &p_args);

protected:
    // The table is asked for only when the id is the module's.
    bool generateFrom(const CodeGen::RuleTable &(*p_rules)(), CodeGen *p_gen, int p_id, const CodeArgs &p_args,
                      QString &p_output) const;

private:
    int m_firstId;
    int m_lastId;
};

} // namespace code_gen
