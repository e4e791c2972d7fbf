#include "compiledonlyrows.h"

// By block id, ascending. Each block here has a row and a code rule, and is none of the
// online primitives, the interpreter's own blocks or the hats an online run starts.
const CompiledOnlyRow kCompiledOnlyRows[] = {
    // Motors, servos, digit tube, colour LED and recorder of the first line.
    {101, 102},
    {105, 106},
    {109, 112},
    {118, 121},
    {125, 126},
    // Driving of the standard line.
    {132, 133},
    {135, 135},
    // Spoken number of the d4 model.
    {188, 188},
    // Button, timer and the "pro" sensors of the first line.
    {208, 210},
    {215, 220},
    // Parallel-task hats: an online run starts none of them.
    {401, 415},
    // Inputs, outputs and EEPROM; image and voice recognition.
    {600, 604},
    {608, 612},
    // Line patrol of the first line and of the d4 model.
    {702, 708},
    {710, 715},
    {717, 718},
    // Timed and distance motors, spoken number and omni wheels of the standard line.
    {901, 902},
    {904, 904},
    {915, 915},
    {919, 921},
    // Motor encoder, remote control and colour sensors of the standard line.
    {1015, 1016},
    {1020, 1022},
    // Inputs, outputs, EEPROM and image recognition of the standard line.
    {1100, 1106},
    // Line patrol set-up of the standard line.
    {1200, 1204},
    // Touch event hats: an online run starts none of them.
    {1316, 1318},
    // Servos, digit tube and screen of the r7 model.
    {1800, 1803},
    {1900, 1903},
    // Machine learning and image processing (a Python program only).
    {2100, 2142},
    {2144, 2147},
    // Face, gesture and emotion recognition.
    {2200, 2209},
    // Line patrol of the r3 model.
    {2411, 2417},
    // Text and line display of the r9 model.
    {2439, 2440},
    // The j4 model, then the AI patrol and recognition blocks.
    {2471, 2474},
    {2478, 2515},
};

const int kCompiledOnlyRowCount = int(sizeof(kCompiledOnlyRows) / sizeof(kCompiledOnlyRows[0]));

bool isCompiledOnly(int p_id)
{
    for (const CompiledOnlyRow &row : kCompiledOnlyRows) {
        if (p_id >= row.firstId && p_id <= row.lastId)
            return true;
    }
    return false;
}
