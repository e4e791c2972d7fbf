#pragma once

#include <QStringList>

// What a block carries for procedures: a definition's parameter names and flag, a
// parameter reporter's index in its procedure's parameter list.
class ProcedureInfo
{
public:
    const QStringList &paramNames() const { return m_paramNames; }
    void setParamNames(const QStringList &p_names) { m_paramNames = p_names; }
    // Read from and written to the block file and copied with the block; nothing else.
    bool procedureFlag() const { return m_procedureFlag; }
    void setProcedureFlag(bool p_flag) { m_procedureFlag = p_flag; }
    int paramIndex() const { return m_paramIndex; }
    void setParamIndex(int p_index) { m_paramIndex = p_index; }

private:
    QStringList m_paramNames;
    bool m_procedureFlag = false;
    int m_paramIndex = -1;
};
