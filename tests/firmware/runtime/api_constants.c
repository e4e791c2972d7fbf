/* The numbers the robot API gives its constant names: programs written against the header
   and programs that spell the numbers out must mean the same ports, motors and modes. */
#include "zelvorine.h"

#define SAME(name, value) _Static_assert((name) == (value), #name " is " #value)

SAME(P1, 1); SAME(P2, 2); SAME(P3, 3); SAME(P4, 4); SAME(P5, 5); SAME(P6, 6);
SAME(A, 1); SAME(B, 2); SAME(C, 3); SAME(D, 4);
SAME(move_forward, 1); SAME(move_backward, 2); SAME(move_turnleft, 3); SAME(move_turnright, 4);
SAME(color_white, 1); SAME(color_yellow, 2); SAME(color_purple, 3); SAME(color_cyan, 4);
SAME(color_red, 5); SAME(color_green, 6); SAME(color_blue, 7); SAME(color_black, 8);
SAME(black_line, 1);
_Static_assert(white_line != 1, "white_line is any kind but 1");
SAME(intersection_left, 0); SAME(intersection_T, 1); SAME(intersection_right, 2);
SAME(turn_left, 0); SAME(turn_center, 1); SAME(turn_right, 2);
SAME(compare_greater_than, 1); SAME(compare_less_than, 2); SAME(compare_equal, 3); SAME(compare_not_equal, 4);
SAME(switch_on, 1); SAME(switch_off, 0);
SAME(sizeof(LedMaritx), 8);
