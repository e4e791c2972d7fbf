#pragma once

// Blocks that run only in a downloaded program: online mode has no primitive for
// them on purpose, and runs them as nothing.
struct CompiledOnlyRow
{
    int firstId;
    int lastId;
};

extern const CompiledOnlyRow kCompiledOnlyRows[];
extern const int kCompiledOnlyRowCount;

bool isCompiledOnly(int p_id);
