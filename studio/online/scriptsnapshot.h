#pragma once

#include <QList>
#include <QSet>

#include <memory>

class ScriptProgram;
class ZVBlockBase;

// Copies canvas scripts into an immutable program on the GUI thread, so the
// interpreter threads never read a graphics item the user may be editing.
class ScriptSnapshot
{
public:
    // The scripts under the given hat ids and every procedure definition, in canvas order.
    static std::shared_ptr<const ScriptProgram> build(const QList<ZVBlockBase *> &p_tops, const QSet<int> &p_hatIds);
};
