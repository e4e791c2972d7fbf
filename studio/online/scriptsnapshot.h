#pragma once

#include <QSet>

#include <memory>

class ScriptProgram;
struct Program;

// Copies the program's scripts into an immutable run program on the GUI thread, so
// the interpreter threads never read anything the user may be editing.
class ScriptSnapshot
{
public:
    // The scripts under the given hat ids and every procedure definition, in program order.
    static std::shared_ptr<const ScriptProgram> build(const Program &p_program, const QSet<int> &p_hatIds);
};
