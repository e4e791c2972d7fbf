/*
 * Reads the first element of a script's top block as text. An empty stack, or a top block that is
 * not an array, gives an empty string.
 */
#include "programinput.h"

QString ScriptInput::topOpcode() const
{
    return blocks.isEmpty() ? QString() : blocks.at(0).toArray().at(0).toString();
}
