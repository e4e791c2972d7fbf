#pragma once

#include <QString>
#include <QStringList>

// A block's definition: its spec text, type letter, opcode, the defaults last applied
// and the flags of the type letter. The block item derives from it, so that callers go
// on asking the block.
class BlockDefinition
{
public:
    const QString &spec() const { return m_spec; }
    // The shape letter of the definition ("c", "r", "b", "h", "p", …).
    const QString &blockType() const { return m_type; }
    const QString &opcode() const { return m_opcode; }
    const QStringList &defaultArgs() const { return m_defaultArgs; }
    void setDefaultArgs(const QStringList &p_defaults) { m_defaultArgs = p_defaults; }
    bool isHat() const { return m_isHat; }
    bool isReporter() const { return m_isReporter; }
    bool isCap() const { return m_isCap; }

protected:
    QString m_spec;
    QString m_type;
    QString m_opcode;
    QStringList m_defaultArgs;
    bool m_isHat = false;
    bool m_isReporter = false;
    bool m_isCap = false;
};
