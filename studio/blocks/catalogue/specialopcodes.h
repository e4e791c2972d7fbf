#pragma once

// Opcodes of the blocks the script canvas and the procedures make themselves.
// Plain character constants, so the block id table can use them during static
// initialisation without depending on the order of other initialisers.
namespace special_opcodes {
inline constexpr const char kMain[] = "main";
inline constexpr const char kCall[] = "call";
inline constexpr const char kGetParam[] = "getParam";
inline constexpr const char kReadVariable[] = "readVariable";
inline constexpr const char kSetVariable[] = "setVar:to:";
inline constexpr const char kChangeVariable[] = "changeVar:by:";
}
