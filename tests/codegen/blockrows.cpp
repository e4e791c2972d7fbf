/*
 * Fills QTest data tables that pair one block, written as JSON text, with the exact C and Python
 * text expected from it. The columns have to be declared before a row is added, because a row
 * streams its values into them by position. The row helpers funnel into a single insertion, and
 * the one for statements adds each language's line ending on the way. A table test later parses
 * the block text, has its generator render the array and compares the result with the column of
 * its own language, so spaces and line breaks count. An empty expected text means that the
 * generator must produce nothing for that block.
 */
#include "codegentest.h"

#include "trtext.h"

namespace codegen_test {

// Runs first in each data slot. The test body finds the columns by these names and reads them as
// QString, so a renamed or retyped column breaks the lookup rather than the build.
void addColumns()
{
    // The order block, c, python is the order in which both() streams its values. As the three
    // columns share one type, QTest could not notice a swap.
    QTest::addColumn<QString>("block");
    QTest::addColumn<QString>("c");
    QTest::addColumn<QString>("python");
}

// Inserts the row itself; statement() and same() end up here. The block goes in as text, not as a
// parsed array, so a failing row can print it and the test body does the parsing.
void both(const char *p_name, const char *p_block, const QString &p_c, const QString &p_python)
{
    // The block text is decoded as UTF-8 here and encoded back to UTF-8 before parsing, so
    // characters beyond ASCII survive the round trip.
    QTest::newRow(p_name) << QString::fromUtf8(p_block) << p_c << p_python;
}

// For calls that differ between the languages only in their ending: "wait(12)" becomes
// "wait(12);\n" for C and "wait(12)\n" for Python. Pass the call without semicolon or line break.
void statement(const char *p_name, const char *p_block, const QString &p_call)
{
    both(p_name, p_block, p_call + ";\n", p_call + "\n");
}

// For text that is identical in both languages, mostly reporters, so no ending is added. With an
// empty p_text the row demands that both generators give nothing, which is how wrong argument
// counts and unknown opcodes are tested.
void same(const char *p_name, const char *p_block, const QString &p_text)
{
    both(p_name, p_block, p_text, p_text);
}

// Builds "var_" plus the name if it consists of letters and digits only, otherwise "var_" plus the
// hex of its UTF-8 bytes. One other character turns the whole name into hex: "speed" gives
// var_speed, while "my_var" gives var_6d795f766172 because of the underscore.
QString variableCName(const QString &p_name)
{
    // An empty name counts as not plain; its hex is empty too, so the result is just "var_".
    bool plain = !p_name.isEmpty();
    // The QChar tests follow Unicode, so an accented letter with upper or lower case passes as
    // plain and is not turned into hex.
    for (const QChar c : p_name)
        plain = plain && (c.isDigit() || c.isLower() || c.isUpper());
    return QStringLiteral("var_") + (plain ? p_name : QString::fromLatin1(p_name.toUtf8().toHex()));
}

// Python texts in these tables show the block marks as braces, as the rows are written.
void addControlRows()
{
    // Looked up at run time, so the start placeholder row below expects whatever text the lookup
    // returns instead of one fixed wording.
    const QString notice = TRText::instance()->text(QStringLiteral("k_block_not_supported"));
    // The comparison brings its own parentheses and the C "if" adds another pair, hence "if((1 <
    // 2))". Python adds none of its own.
    both("if with reporter", R"(["controlIf",0,["<",0,"1","2"],[["controlWait",0,"1"]]])",
         "if((1 < 2))\n{\nwait(1);\n}\n", "if (1 < 2):\n{\nwait(1)\n}\n");
    // A null condition reads as false, written 0 in C and False in Python. The empty body needs
    // "pass" in Python, where a block without a statement is a syntax error.
    both("if without value", R"(["controlIf",0,null,[]])", "if(0)\n{\n}\n", "if False:\n{\npass\n}\n");
    // An empty else list drops the else branch altogether in both languages, so the text equals
    // that of a plain if.
    both("if-else with empty else", R"(["controlIfElse",0,["true",0],[["controlBreak",0]],[]])",
         "if(1)\n{\nbreak;\n}\n", "if True:\n{\nbreak\n}\n");
    both("if-else", R"(["controlIfElse",0,["false",0],[["controlBreak",0]],[["controlBreak",0]]])",
         "if(0)\n{\nbreak;\n}\nelse\n{\nbreak;\n}\n", "if False:\n{\nbreak\n}\nelse:\n{\nbreak\n}\n");
    // The empty then branch has to stay, because the else hangs on it. A condition given as plain
    // text, here "c", is copied as it is.
    both("if-else with empty then", R"(["controlIfElse",0,"c",[],[["controlBreak",0]]])",
         "if(c)\n{\n}\nelse\n{\nbreak;\n}\n", "if c:\n{\npass\n}\nelse:\n{\nbreak\n}\n");
    // The body list is absent, so the argument count is wrong and the whole block yields nothing
    // rather than half an if.
    both("if with wrong count", R"(["controlIf",0,"1"])", "", "");
    both("repeat with reporter count", R"(["controlFor",0,["readVariable",0,"speed"],[]])",
         "for(int i=0;i<var_speed;++i)\n{\n}\n", "for i in range(var_speed):\n{\npass\n}\n");
    both("repeat without count", R"(["controlFor",0,null,[]])",
         "for(int i=0;i<0;++i)\n{\n}\n", "for i in range(0):\n{\npass\n}\n");
    // The loop count is not normalised like a call argument: the leading blank of " 5" survives
    // here, while the wait row below turns " 012 " into 12.
    both("repeat count kept as typed", R"(["controlFor",0," 5",[["controlBreak",0]]])",
         "for(int i=0;i< 5;++i)\n{\nbreak;\n}\n", "for i in range( 5):\n{\nbreak\n}\n");
    both("while", R"(["controlWhile",0,["true",0],[["controlWait",0,"0.5"]]])",
         "while(1)\n{\nwait(0.5);\n}\n", "while True:\n{\nwait(0.5)\n}\n");
    both("forever", R"(["controlForever",0,[]])", "while(1)\n{\n}\n", "while True:\n{\npass\n}\n");
    both("break", R"(["controlBreak",0])", "break;\n", "break\n");
    // A block that takes no arguments yields nothing once it is given one.
    both("break with argument", R"(["controlBreak",0,"1"])", "", "");
    // Blanks and leading zeros go. Left as 012, the number would be octal ten in C and a syntax
    // error in Python 3.
    statement("wait", R"(["controlWait",0," 012 "])", "wait(12)");
    both("wait without argument", R"(["controlWait",0])", "", "");
    // Waiting is an empty loop on the negated condition. Only a nested block counts as a condition
    // here, so the text "x" reads as 0 and not as a name.
    both("wait until literal", R"(["controlWaitUntil",0,"x"])", "while(!(0))\n{\n}\n",
         "while not (0):\n{\npass\n}\n");
    both("wait until block", R"(["controlWaitUntil",0,["sensorTouch",0,"1"]])",
         "while(!(touch_switch_pressed(P1)))\n{\n}\n",
         "while not (touch_switch_pressed(P1)):\n{\npass\n}\n");
    // Even the literal "1" does not count as true in this slot. Python writes False here, whereas
    // the wait-until row above expects 0.
    both("repeat until literal", R"(["controlUntil",0,"1",[]])", "while(!(0))\n{\n}\n",
         "while not (False):\n{\npass\n}\n");
    // Operators put parentheses around their whole text, which keeps the grouping intact when one
    // is nested inside another.
    same("plus", R"(["+",0,"a","b"])", "(a + b)");
    // An empty operand slot reads as 0.
    same("not equal", R"(["!=",0,"1",""])", "(1 != 0)");
    both("and", R"(["&&",0,"a","b"])", "(a && b)", "(a and b)");
    both("or of empty slots", R"(["||",0,"",""])", "(0 || 0)", "(0 or 0)");
    both("not", R"(["!",0,"x"])", "(!x)", "(not x)");
    // The menu key selects the function name. A key outside the menu gives no text at all, as the
    // next row shows, instead of a call to a default function.
    same("math function", R"(["math_mathOp",0,"k_sqrt","9"])", "math_sqrt(9)");
    same("math function not in menu", R"(["math_mathOp",0,"k_nope","9"])", "");
    // An event hat opens a block and leaves it open: the expected text ends after the brace, and
    // the row holds no body or closing brace.
    both("touch event", R"(["event_sensor_touch",0,"1"])", "if(touch_event(P1))\n{\n",
         "if touch_event(P1):\n{\n");
    both("touch event pro", R"(["event_sensor_touch_pro",0,"12"])", "if(touch_event(P12))\n{\n",
         "if touch_event(P12):\n{\n");
    // A port that is not recognised becomes a bare 0, without the P prefix.
    both("touch event r0 unknown port", R"(["event_sensor_touch_r0",0,"x"])", "if(touch_event(0))\n{\n",
         "if touch_event(0):\n{\n");
    same("math function last item", R"(["math_mathOp",0,"k_pow10","2"])", "math_pow10(2)");
    same("math function with reporter", R"(["math_mathOp",0,"k_abs",["readVariable",0,"speed"]])", "math_abs(var_speed)");
    same("math function wrong count", R"(["math_mathOp",0,"k_abs"])", "");
    // With no operands at all, the text is the operator followed by 0, in the usual parentheses.
    same("operator without operands", R"(["-",0])", "(-0)");
    // The C text has a blank after the opening brace and the Python text has none. The comparison
    // is exact, so this blank has to stay.
    both("start placeholder", R"(["event_press_start",0])", "if(false)\n{ \n//" + notice + "\n",
         "if False:\n{\n#" + notice + "\n");
    // The main hat opens a function in C only; Python gets no header and no open block for it.
    both("main hat", R"(["main",0])", "void user_main()\n{\n", "");
    // The number at the end of the opcode becomes part of the function name: sub_task_3 gives
    // user_task3.
    both("sub-task hat", R"(["sub_task_3",0])", "void user_task3()\n{\n", "def user_task3():\n{\n");
    // The first word of the specification, with an underscore in front, names the function. %n
    // makes a float parameter in C; Python has no types, but a blank remains in front of the
    // parameter.
    both("procedure", R"(["procDef",0,"turn %n",["angle"],["0"],false])",
         "void _turn(float _angle)\n{\n", "def _turn( _angle):\n{\n");
    both("procedure with two parameters", R"(["procDef",0,"jump %n %b",["a","b"],["0","0"],false])",
         "void _jump(float _a,bool _b)\n{\n", "def _jump( _a, _b):\n{\n");
    // %s produces no parameter and uses up no name, so %n takes the first name, "a", and "b" is
    // left over.
    both("procedure text argument takes no name", R"(["procDef",0,"say %s %n",["a","b"],[],false])",
         "void _say(float _a)\n{\n", "def _say( _a):\n{\n");
    both("procedure without parameters", R"(["procDef",0,"jump",[],[],false])",
         "void _jump()\n{\n", "def _jump():\n{\n");
    // The call and the definition must arrive at the same name: "turn %n" gives _turn in both.
    // Parameters get the same underscore, as the getParam row shows.
    statement("procedure call", R"(["call",1,"turn %n","90"])", "_turn(90)");
    same("parameter", R"(["getParam",2,"speed"])", "_speed");
    // Of the five values only the fourth, "x++;", is emitted, and only in C. The count must be
    // five; with four values the next row expects nothing.
    both("free code", R"(["proc_code",-1,"200","100","void _fn(int _number1) {","x++;","}"])",
         "x++;\n", "");
    both("free code with four values", R"(["proc_code",-1,"200","100","h","x++;"])", "", "");
    // The opcode text decides what is rendered. The number stored beside it is ignored, even when
    // it is not the 0 used in most rows.
    same("stored id disagrees", R"(["sensorTimer",2360])", "timer()");
    same("list reporter", R"(["contentsOfList:",0,"l"])", "");
    same("unknown opcode", R"(["no_such_block",0])", "");
}

// These rows expect a generator that knows the variables "speed" and "my_var" but not "nope". A
// test that runs them has to set up its variables accordingly.
void addDataRows()
{
    both("set variable", R"(["setVar:to:",0,"speed","5"])", "var_speed = 5;\n", "var_speed = 5\n");
    // A reporter used as the value is inserted as it is, and the surrounding statement supplies
    // the line ending.
    statement("set variable to reporter", R"(["setVar:to:",0,"speed",["dataRandom",0,"1","10"]])",
              "var_speed = random_number(1,10)");
    both("change variable", R"(["changeVar:by:",0,"speed","-1"])", "var_speed += -1;\n",
         "var_speed += -1\n");
    both("set unknown variable", R"(["setVar:to:",0,"nope","5"])", " = 5;\n", " = 5\n");
    same("read variable", R"(["readVariable",0,"speed"])", "var_speed");
    same("read hexadecimal variable", R"(["readVariable",0,"my_var"])", "var_6d795f766172");
    // The name of an unknown variable renders as empty text, not as a name derived from what was
    // typed.
    same("read unknown variable", R"(["readVariable",0,"nope"])", "");
    same("random", R"(["dataRandom",0,"1","10"])", "random_number(1,10)");
    same("random with three arguments", R"(["dataRandom",0,"1","10","3"])", "");
    same("modulo", R"(["math_modulo",0,"7","3"])", "math_modulus(7,3)");
    same("round", R"(["math_round",0,"2.5"])", "math_round(2.5)");
    // This row and those after it pin down how a typed argument is normalised: text that reads as
    // a 32-bit integer is rewritten as that number, and other text is passed on.
    statement("argument trimmed", R"(["controlWait",0," 12 "])", "wait(12)");
    statement("argument empty", R"(["controlWait",0,""])", "wait(0)");
    // A decimal is not reformatted, so the trailing zero of "1.50" stays.
    statement("argument decimal kept", R"(["controlWait",0,"1.50"])", "wait(1.50)");
    statement("argument plus sign", R"(["controlWait",0,"+5"])", "wait(5)");
    statement("argument minus zero", R"(["controlWait",0,"-0"])", "wait(0)");
    // 99999999999 lies above 2147483647, so it is kept as text instead of being cut to fit an int.
    statement("argument past int range", R"(["controlWait",0,"99999999999"])", "wait(99999999999)");
    statement("argument leading zeros", R"(["controlWait",0,"-0012"])", "wait(-12)");
    // -2147483648 is the lowest 32-bit value. It still fits, so the leading zeros are removed.
    statement("argument int minimum", R"(["controlWait",0,"-002147483648"])", "wait(-2147483648)");
    // One lower no longer fits, so the text passes through untouched, with its leading zero. The
    // two rows together fix the exact edge of the range.
    statement("argument one under int minimum", R"(["controlWait",0,"-02147483649"])", "wait(-02147483649)");
    // Too large even for 64 bits; the plus sign stays here, although it was dropped from "+5".
    statement("argument past 64 bits", R"(["controlWait",0,"+99999999999999999999"])",
              "wait(+99999999999999999999)");
    statement("argument constant name", R"(["controlWait",0,"MotorAll"])", "wait(MotorAll)");
    // Arguments are expected as JSON strings. A bare JSON number is not read as one and gives 0.
    statement("argument JSON number", R"(["controlWait",0,5])", "wait(0)");
    // The inner parentheses come from the plus block; the call adds none around its argument.
    statement("argument reporter without parentheses", R"(["controlWait",0,["+",0,"1","2"]])",
              "wait((1 + 2))");
}

// Motor letters are passed through, while menu keys such as k_all or k_direction_up are translated
// into named constants. Argument counts are checked even where some arguments are not printed.
void addMotionRows()
{
    statement("motor", R"(["actionMotor",0,"A","50"])", "set_motor(A,50)");
    statement("motor speed reporter", R"(["actionMotor",0,"A",["readVariable",0,"speed"]])",
              "set_motor(A,var_speed)");
    statement("stop all motors", R"(["actionStopMotor",0,"k_all"])", "off_motor(MotorAll)");
    statement("stop motor B", R"(["action_stopmoto_so",0,"B"])", "off_motor(B)");
    statement("reverse motor", R"(["actionReverseMoto",0,"C"])", "reverse_motor(C)");
    statement("dual motor time", R"(["action_motor_time",0,"A","50","B","60","2"])",
              "set_dual_motor_time(A,50,B,60,2)");
    statement("dual motor angle", R"(["action_d_motor_distance_std",0,"A","50","B","60","90"])",
              "set_dual_motor_angle(A,50,B,60,90)");
    statement("motor time", R"(["action_motor_time_std",0,"A","50","2"])", "set_motor_time(A,50,2)");
    statement("motor angle", R"(["action_motor_distance_std",0,"A","50","90"])", "set_motor_angle(A,50,90)");
    // The two motor letters must be present but do not appear in the call. With only one of them,
    // the next row expects no text.
    statement("move", R"(["action_move",0,"A","B","k_direction_up","30"])", "move(move_forward,30)");
    same("move with three arguments", R"(["action_move",0,"A","k_direction_up","30"])", "");
    statement("move time", R"(["action_move_time_ipad_r0",0,"A","B","k_direction_down","30","2"])",
              "move_time(move_backward,30,2)");
    statement("stop move", R"(["action_stop_move",0,"A","B"])", "stop_move()");
    same("stop move with one argument", R"(["action_stop_move",0,"A"])", "");
    // This variant exists in C only, so statement() cannot be used for it.
    both("stop move of R0", R"(["action_stop_r0",0,"A","B"])", "stop_move();\n", "");
    statement("omni move", R"(["action_omni_direction_move_std",0,"50","90"])", "omni_wheel_ctrl(50,90)");
    statement("omni turn", R"(["action_omni_direction_rotate_std",0,"k_direction_left","50"])",
              "omni_wheel_turn(omni_turnleft,50)");
    // "up" is no turning direction, so the fallback is the number 1, not 0 as for an unknown port.
    statement("omni turn unknown", R"(["action_omni_direction_rotate_std",0,"k_direction_up","50"])",
              "omni_wheel_turn(1,50)");
    statement("omni stop", R"(["action_omni_direction_stop_std",0])", "omni_wheel_stop()");
    statement("mecanum move", R"(["action_mecanum_wheel_move",0,"50","90"])", "mecanum_wheel_ctrl(50,90)");
    // Mecanum turns use the omni_ constants, whereas the d4 row below turns the left key into
    // move_turnleft. The constant depends on the block as well as on the key.
    statement("mecanum turn", R"(["action_mecanum_wheel_rotate",0,"k_direction_right","50"])",
              "mecanum_wheel_turn(omni_turnright,50)");
    statement("move d4", R"(["action_move_d4",0,"k_direction_left","30"])", "move_d4(move_turnleft,30)");
    statement("move time d4", R"(["action_move_time_d4",0,"k_direction_up","30","2"])",
              "move_time_d4(move_forward,30,2)");
    statement("move angle d4", R"(["action_move_distance_d4",0,"k_direction_up","30","90"])",
              "move_angle_d4(move_forward,30,90)");
    statement("stop d4", R"(["action_stop_d4",0])", "move_stop_d4()");
    same("stop d4 with an argument", R"(["action_stop_d4",0,"1"])", "");
    statement("motor d4", R"(["action_motor_d4",0,"A","30"])", "set_motor_d4(A,30)");
    // Only the two speeds are printed; the letters A and B are dropped.
    statement("two motors d4", R"(["action_motor_two_d4",0,"A","50","B","60"])", "set_dual_motor_d4(50,60)");
    statement("stop motor d4", R"(["action_stopmoto_d4",0,"A"])", "off_motor_d4(A)");
    statement("external motor d4", R"(["action_ext_motor_d4",0,"40"])", "set_external_motor_d4(40)");
    statement("stop external motor d4", R"(["action_stop_ext_motor_d4",0])", "off_external_motor_d4()");
    statement("servo all", R"(["actionSteeringengine",0,"k_all","90","50"])", "set_servo_angle(S_ALL,90,50)");
    // The servo slot takes typed values only. A reporter in it gives 0 and its own text is not
    // inserted.
    statement("servo reporter slot", R"(["actionSteeringengine",0,["sensorTimer",0],"90","50"])",
              "set_servo_angle(0,90,50)");
    statement("servo rotation", R"(["actionSteeringRotate",0,"18","50"])", "set_servo_rotation(S18,50)");
    statement("servo scan", R"(["action_read_steering_id",0])", "Servo_IDscan()");
    statement("servo id change", R"(["action_change_steering_id_r7",0,"1","2"])", "servo_id_change(1,2)");
    statement("servo r7", R"(["action_steering_r7",0,"3","90","50"])", "set_servo_angle_r7(S3,90,50)");
    // Servo 0 is written without the S prefix that 3 gets in the row for the same family above.
    statement("servo rotation r7", R"(["action_steering_rotate_r7",0,"0","50"])",
              "set_servo_rotation_r7(0,50)");
    statement("restore torque", R"(["action_restore_torque_r7",0])", "restore_torque()");
}

void addPatrolRows()
{
    // Letters and speeds are copied, and the last five values are ports, which get the P prefix.
    statement("single init", R"(["patrollineInit",0,"A","50","B","50","1","2","3","4","5"])",
              "patrol_single_initialization(A,50,B,50,P1,P2,P3,P4,P5)");
    statement("integrated init", R"(["patrolline_init_integ_gray_pro",0,"A","50","B","50","6"])",
              "patrol_integrated_initialization(A,50,B,50)");
    // Keeps the number of each letter and number pair; the letters and the final "6" are dropped.
    statement("omni integrated init",
              R"(["patrolline_omni_integrated_init_std",0,"A","1","B","2","C","3","D","4","6"])",
              "patrol_omni_wheel_integrated_init(1,2,3,4)");
    // The five trailing values stay plain numbers here, unlike the ports of the first row in this
    // table.
    statement("omni single init",
              R"(["patrolline_omni_single_init_std",0,"A","1","B","2","C","3","D","4","5","6","7","8","9"])",
              "patrol_omni_wheel_single_init(1,2,3,4,5,6,7,8,9)");
    // The semicolon is expected in Python too, so the complete line is given through same()
    // instead of statement().
    same("ambient keeps its semicolon", R"(["patrollineEnvironment",0])", "patrol_ambient_detection();\n");
    statement("go line", R"(["patrolline_goline",0,"40"])", "patrol_speed(40)");
    statement("crossing", R"(["patrollineInterroad",0,"k_T_intersection","40","2"])",
              "patrol_road(intersection_T,40,2)");
    statement("crossing unknown", R"(["patrollineInterroad",0,"k_x","40","2"])", "patrol_road(0,40,2)");
    statement("patrol time", R"(["patrollineTime",0,"40","2"])", "patrol_time(40,2)");
    statement("turn", R"(["patrollineTurn",0,"k_middle","30","40"])", "patrol_turn(turn_center,30,40)");
    statement("start by time", R"(["patrollineStartmotorTime",0,"30","30","1"])", "start_motor_time(30,30,1)");
    statement("start by angle", R"(["patrollineStartmotorDistance",0,"30","30","90"])",
              "start_motor_angle(30,30,90)");
    // The comparison sign is translated into a named constant, since it travels as a call argument
    // and not as an operator.
    statement("start by sensor", R"(["patrollineStartmotorSensor",0,"30","30","1",">","500"])",
              "start_motor_sensor(30,30,P1,compare_greater_than,500)");
    statement("button", R"(["patrollineButton",0])", "patrol_button()");
    same("button with an argument", R"(["patrollineButton",0,"1"])", "");
    statement("crossing d4", R"(["patrolline_interroad_d4",0,"40","2"])", "patrol_road_d4(40,2)");
    statement("move angle d4", R"(["patrolline_move_distance_d4",0,"30","30","90"])",
              "patrol_move_angle_d4(30,30,90)");
    statement("turn left d4", R"(["patrolline_turnleft_d4",0,"30"])", "patrol_turnleft_d4(30)");
}

void addSensorRows()
{
    same("touch", R"(["sensorTouch",0,"3"])", "touch_switch_pressed(P3)");
    // As with servos, a reporter in a port slot gives 0.
    same("flame with reporter port", R"(["sensorFlame",0,["sensorTimer",0]])", "get_flame(0)");
    same("light r0", R"(["sensor_light_r0",0,"12"])", "get_ambient_light(P12)");
    // Together with the row above, this marks the upper end of the ports: 12 still gives P12, 13
    // falls back to 0.
    same("port 13", R"(["sensorGray",0,"13"])", "get_single_grayscale(0)");
    // The microphone takes the bare number, without the P prefix of the other ports.
    same("microphone", R"(["sensorMicrophone",0,"2"])", "ZW_AI(2)");
    same("microphone without argument", R"(["sensorMicrophone",0])", "");
    same("button", R"(["sensorButton",0,"k_left_button"])", "button_pressed(key_left)");
    same("timer", R"(["sensorTimer",0])", "timer()");
    both("reset timer", R"(["sensorReset",0])", "reset_timer();\n", "reset_timer()\n");
    // The first of the two values is dropped and only the second, 3, reaches the call.
    same("integrated grey", R"(["sensor_integration_gray",0,"1","3"])", "get_integrated_grayscale(3)");
    same("integrated grey detected", R"(["sensor_integ_gray_detect_std",0,"1","2","k_black_line"])",
         "integrated_grayscale_detected(2,black_line)");
    same("single grey detected", R"(["sensor_single_gray_detect_pro",0,"2","k_white_line"])",
         "single_grayscale_detected(P2,white_line)");
    same("remote control", R"(["sensor_remote_control_std",0])", "get_bt_remote_control()");
    // The colour sensor is one of the places where the languages differ in the port: P4 in C,
    // plain 4 in Python.
    both("colour value", R"(["sensor_color_std",0,"4"])", "color_value(P4)", "color_value(4)");
    both("colour detected", R"(["sensor_color_detected_std",0,"4","k_color_red"])",
         "color_detected(P4,0)", "color_detected(4,0)");
    // In Python, (int)(x) is an ordinary call of int, whereas the C cast without the second
    // parentheses would be a syntax error. That is why the texts differ.
    both("motor encoder", R"(["sensor_motor_encoder_std",0,"1"])", "(int)motor_encoder(1)",
         "(int)(motor_encoder(1))");
    statement("reset encoder", R"(["sensor_reset_motor_encoder_std",0,"1"])", "reset_motor_encoder(1)");
    same("ultrasonic d4", R"(["sensor_ultrasonic_ditance_d4",0])", "get_ultrasonic_distance_d4()");
    statement("digital output", R"(["advanceMathOutput",0,"1","k_on"])", "set_digital_output(P1,switch_on)");
    // k_down is the key that means off here, paired with k_on.
    statement("digital output off", R"(["advanceMathOutput",0,"1","k_down"])",
              "set_digital_output(P1,switch_off)");
    same("digital input", R"(["advanceMathInput",0,"2"])", "get_digital_input(P2)");
    same("read EEPROM", R"(["advanceReadEEPROM",0,"3"])", "read_EEPROM(3)");
    statement("write EEPROM", R"(["advanceWriteEEPROM",0,"3","7"])", "write_EEPROM(3,7)");
}

void addDisplayRows()
{
    both("show text", R"(["actionDisplay",0,"k_line2","hello"])", "show(2,\"hello\");\n",
         "show(2,\"hello\")\n");
    // The JSON decodes to say "hi" \o/ with real quotes and one backslash. The output has to
    // escape both again to form a string literal.
    both("show quoted text", R"(["actionDisplay",0,"k_line1","say \"hi\" \\o/"])",
         "show(1,\"say \\\"hi\\\" \\\\o/\");\n", "show(1,\"say \\\"hi\\\" \\\\o/\")\n");
    // A reporter goes through a "%.2f" format with a float conversion, while typed text is itself
    // the first string. The Python form calls float on the parenthesised value.
    both("show reporter", R"(["actionDisplay",0,"k_line1",["sensorTimer",0]])",
         "show(1,\"%.2f\",(float)timer());\n", "show(1,\"%.2f\",(float)(timer()))\n");
    both("show on unknown line", R"(["actionDisplay",0,"k_line9","x"])", "show(0,\"x\");\n",
         "show(0,\"x\")\n");
    statement("light on", R"(["actionLight",0,"1","k_on"])", "set_light(P1,switch_on)");
    statement("light off", R"(["action_light_so",0,"1","k_down"])", "set_light(P1,switch_off)");
    // An unknown state switches off here, but the ultrasonic light row further down expects
    // switch_on for an unknown key.
    statement("light unknown", R"(["actionLight",0,"1","x"])", "set_light(P1,switch_off)");
    statement("magnet on", R"(["actionElectromagnet",0,"2","k_absorption"])", "set_magnet(P2,switch_on)");
    statement("sound pro", R"(["actionSound",0,"k_animal_pro","k_cat"])", "play_sound(sound_cat)");
    statement("sound", R"(["action_sound_so",0,"k_animal","k_duck"])", "play_sound(sound_duck)");
    statement("sound without entry", R"(["action_sound_so",0,"k_unknown","k_x"])", "play_sound(0)");
    // The second value selects an entry within the group named by the first: entry 1 of k_piano_7
    // is sound_piano_do.
    statement("sound d4", R"(["action_sound_d4",0,"k_piano_7","1"])", "play_sound_d4(sound_piano_do)");
    // The block lists the picture before the ports, and the call takes the ports first. The symbol
    // row below is reordered likewise.
    statement("emoticon", R"(["action_led_emoticon_pro",0,"k_emoticon_smile","1","2"])",
              "display_emotion(P1,P2,LED_emoji_smile)");
    statement("symbol", R"(["action_led_symbol_so",0,"20","3"])", "display_symbol(P3,LED_symbol_A)");
    // C needs a compound literal with braces around the values; Python gets the same values as a
    // tuple.
    both("custom matrix", R"(["action_led_custom_pro",0,"0x0,0x1","1"])",
         "display_custom(P1,(LedMaritx){{0x0,0x1}});\n", "display_custom(P1,(0x0,0x1))\n");
    statement("emoticon off", R"(["action_led_close_emo_r0",0,"1","2"])", "off_emotion(P1,P2)");
    statement("LED off", R"(["action_led_close_pro",0,"3"])", "off_LED(P3)");
    statement("digit tube", R"(["action_digitron",0,"2","10"])", "display_digital_tube(P2,10)");
    statement("digit tube score", R"(["action_digitron_score",0,"2","1","3"])",
              "display_digital_tube_score(P2,1,3)");
    statement("digit tube clear", R"(["action_digitron_clear",0,"2"])", "off_digital_tube(P2)");
    statement("RGB colour", R"(["action_color_led",0,"1","#FFFFFF"])", "set_RGB(P1,255,255,255)");
    // Each pair of hex digits is read separately: GG fails and gives 0, while 00 and ff still give
    // 0 and 255.
    statement("RGB colour pair not parsing", R"(["action_color_led",0,"1","#GG00ff"])", "set_RGB(P1,0,0,255)");
    // Three digits are not expanded as in CSS; a text of the wrong length gives 0 for all three
    // parts.
    statement("RGB colour short", R"(["action_color_led",0,"1","#FFF"])", "set_RGB(P1,0,0,0)");
    statement("RGB components", R"(["action_light_RGB_std",0,"1","255","0","0"])", "set_RGB(P1,255,0,0)");
    statement("nine colours", R"(["action_light_9_color_pro",0,"1","#ff0000"])", "set_RGB_color(P1,color_red)");
    // A colour without an entry falls back to white. The main light block further down does have
    // an entry for orange, so the two colour tables must not be merged.
    statement("nine colours orange", R"(["action_light_9_color_std",0,"1","#FFA500"])",
              "set_RGB_color(P1,color_white)");
    statement("RGB off", R"(["action_light_shutoff_r0",0,"1"])", "off_RGB_color(P1)");
    statement("recorder", R"(["action_recorder",0,"1"])", "recorder(P1)");
    statement("play record", R"(["action_play_record",0])", "play_record()");
    same("play record with an argument", R"(["action_play_record",0,"1"])", "");
    statement("speak number", R"(["action_speak_number_so",0,"12"])", "read_number(12)");
    statement("main light d4", R"(["action_main_light_d4",0,"#123456"])", "set_control_light_d4(color_white_d4)");
    statement("main light d4 orange", R"(["action_main_light_d4",0,"#ffa500"])",
              "set_control_light_d4(color_orange)");
    statement("ultrasonic light off", R"(["action_ultrasonic_light_d4",0,"k_down"])",
              "set_ultrasonic_light_d4(switch_off)");
    statement("ultrasonic light unknown", R"(["action_ultrasonic_light_d4",0,"k_x"])",
              "set_ultrasonic_light_d4(switch_on)");
    // The first number stands for the kind and the second for the sound within it. k_buzzer_other
    // shares the 1 with k_music, yet k_doremi gives 0 under an unknown kind, so the sound lookup
    // depends on the kind.
    statement("buzzer music", R"(["action_buzzer_r0",0,"k_music","k_where_dad"])", "beep_play(1,4)");
    statement("buzzer alarm", R"(["action_buzzer_r0",0,"k_alarm","k_ambulance"])", "beep_play(2,2)");
    statement("buzzer key sound", R"(["action_buzzer_r0",0,"k_buzzer_other","k_doremi"])", "beep_play(1,10)");
    statement("buzzer unknown kind", R"(["action_buzzer_r0",0,"k_x","k_doremi"])", "beep_play(1,0)");
    statement("buzzer tone", R"(["action_buzzer_note_r0",0,"D5","1/4"])", "beep_tone(2,2)");
    statement("buzzer tone unknown", R"(["action_buzzer_note_r0",0,"x","y"])", "beep_tone(0,0)");
    statement("digit tube r7", R"(["av_digitron_r7",0,"1","5"])", "display_digital_tube_r7(P1,5)");
    // Unlike the show block, this one passes its text on without quotes.
    statement("screen text unquoted", R"(["av_display_screen",0,"hello"])", "display_screen(hello)");
    statement("clear screen", R"(["av_clear_screen",0])", "clear_screen()");
}

void addRecognitionRows()
{
    same("image", R"(["advance_image_reco_std",0,"1"])", "get_AI_image(P1)");
    // The extra parentheses around the cast value make the comparison valid in C and in Python, so
    // one text serves both.
    same("image is", R"(["advance_image_reco_bool",0,["advance_image_reco",0,"1"],"k_images_apple"])",
         "((int)(get_AI_image(P1)) == AI_image_apple)");
    // The middle value is ignored and the last one is appended to AI_image_.
    same("image item", R"(["advance_image_reco_item",0,"5","x","9"])", "((int)(5) == AI_image_9)");
    // The argument is optional here: it is printed if present, and its absence does not empty the
    // text.
    same("voice without argument", R"(["advance_voice_reco",0])", "get_AI_voice()");
    same("voice with argument", R"(["advance_voice_reco",0,"1"])", "get_AI_voice(1)");
    same("voice is", R"(["advance_voice_reco_bool",0,"3","k_voice_dance"])", "((int)(3) == AI_voice_dance)");
    statement("face register", R"(["pi_face_reg_strat",0,"1","Tom","3"])", "pi_face_reg_strat(1,\"Tom\",3)");
    statement("face recognition", R"(["pi_face_reco_strat",0,"2"])", "pi_face_reco_strat(2)");
    same("face result", R"(["pi_face_reco_result",0])", "pi_face_reco_result()");
    same("face result with an argument", R"(["pi_face_reco_result",0,"1"])", "");
    same("gesture item", R"(["pi_gesture_item",0,["pi_gesture_reco_result",0],"k_pi_gesture_ok"])",
         "((int)(pi_gesture_reco_result()) == pi_gesture_ok)");
    // An unknown emotion falls back to pi_emotion_angry, not to 0.
    same("emotion unknown", R"(["pi_emotion_item",0,"5","k_nope"])", "((int)(5) == pi_emotion_angry)");
    statement("close window", R"(["pi_close_window",0])", "pi_close_window()");
}

// These blocks exist in Python only, so the C column is empty except in the last row, where a C
// assignment surrounds the reporter.
void addMachineLearningRows()
{
    both("train", R"(["ml_gesture_train",0])", "", "train()\n");
    // The count must be exactly nine; eight values give nothing in Python either.
    both("clipline with eight", R"(["ml_draw_clipline",0,"1","2","3","4","5","6","7","8"])", "", "");
    both("clipline with nine", R"(["ml_draw_clipline",0,"1","2","3","4","5","6","7","8","9"])", "",
         "pt_draw_clipline(1,2,3,4,5,6,7,8,9)\n");
    both("gesture", R"(["ml_gesture_acquisition",0,"k_gesture_paper"])", "", "getGesture(2)\n");
    both("camera address", R"(["ml_set_camera_ip",0,"192.168.1.1"])", "", "cameraIP(\"192.168.1.1\")\n");
    both("camera type", R"(["ml_set_camera_type",0,"k_camera_hik"])", "", "cameraNum(1)\n");
    // The image is a Python variable and stays bare, while the text to draw is quoted.
    both("put text", R"(["ml_draw_putText",0,"img","hi","1","2","3"])", "",
         "pt_draw_putText(img,\"hi\",1,2,3)\n");
    // Backslashes in a path become slashes, which need no escaping in a string literal.
    both("load image", R"(["ml_load_image",0,"C:\\img\\a.png"])", "", "getimage(\"C:/img/a.png\")\n");
    // The block gives the image first, but the call takes the path first.
    both("save image", R"(["ml_save_image",0,"img","C:\\a.png"])", "", "saveimage(\"C:/a.png\",img)\n");
    both("open window", R"(["ml_window_open",0,"win","1"])", "", "openwindow(\"win\",1)\n");
    both("video image", R"(["ml_read_image_from_video",0,"v.mp4","3"])", "",
         "video_getimage(\"v.mp4\",3)\n");
    both("colour show", R"(["ml_color_show",0,"k_color_filter_purple"])", "", "colorShow(2)\n");
    both("split", R"(["ml_img_split",0,"img","k_img_chn_b"])", "", "split(img,2)\n");
    both("yes", R"(["ml_yData",0,"k_yes"])", "", "yData(1)\n");
    both("no", R"(["ml_yData",0,"k_no"])", "", "yData(0)\n");
    both("matrix", R"(["ml_output_matrix",0,"a","b","k_yes","k_color_blue","d"])", "",
         "output_matrix(a,b,1,\"b\",d)\n");
    // An unknown colour falls back to "c", still quoted as a string.
    both("matrix unknown colour", R"(["ml_output_matrix",0,"a","b","k_no","x","d"])", "",
         "output_matrix(a,b,0,\"c\",d)\n");
    // The Python text of this reporter already ends in a line break and the assignment adds its
    // own, hence the two at the end.
    both("reporter brings its line break", R"(["setVar:to:",0,"speed",["ml_img_get_size_W",0,"img"]])",
         "var_speed = ;\n", "var_speed = getshape_x(img)\n\n");
}

// The mended faults: each row shows the sound behaviour.
void addFaultRows()
{
    both("true renders", R"(["controlIf",0,["true",0],[]])", "if(1)\n{\n}\n", "if True:\n{\npass\n}\n");
    both("false renders", R"(["controlWhile",0,["false",0],[]])", "while(0)\n{\n}\n",
         "while False:\n{\npass\n}\n");
    // Written without a raw string, so \\n reaches the JSON as \n and decodes to a real line
    // break. The generated literal must show it as an escape again, or it would be split over two
    // lines.
    both("show line break and tab", "[\"actionDisplay\",0,\"k_line1\",\"a\\nb\\tc\\r\"]",
         "show(1,\"a\\nb\\tc\\r\");\n", "show(1,\"a\\nb\\tc\\r\")\n");
    // Control characters become octal escapes of three digits: 1 gives \001 and 127 gives \177.
    // Such an escape ends after three digits, while a hex escape in C would swallow the "b" that
    // follows.
    both("show control character", "[\"actionDisplay\",0,\"k_line1\",\"a\\u0001b\\u007f\"]",
         "show(1,\"a\\001b\\177\");\n", "show(1,\"a\\001b\\177\")\n");
    // The first string of show acts as a format, as "%.2f" above shows, so a typed percent sign
    // has to be doubled to be printed as one.
    both("show percent printed as typed", R"(["actionDisplay",0,"k_line1","100% %s"])",
         "show(1,\"100%% %%s\");\n", "show(1,\"100%% %%s\")\n");
    statement("face name escaped", R"(["pi_face_reg_strat",0,"1","A\"B\\C\n","3"])",
              "pi_face_reg_strat(1,\"A\\\"B\\\\C\\n\",3)");
    // Both typed quotes are escaped, so the whole value stays a single string argument and its
    // parentheses remain text.
    both("camera address escaped", R"(["ml_set_camera_ip",0,"1\"); evil(\""])", "",
         "cameraIP(\"1\\\"); evil(\\\"\")\n");
    both("drawn text escaped", R"(["ml_draw_putText",0,"img","a\"b\nc","1","2","3"])", "",
         "pt_draw_putText(img,\"a\\\"b\\nc\",1,2,3)\n");
    both("window name escaped", R"(["ml_window_open",0,"w\"1","1"])", "", "openwindow(\"w\\\"1\",1)\n");
    // The order matters. Slashes first turns C:\a"b.png into C:/a"b.png, and escaping then
    // protects the quote. Escaping first would have its new backslash turned into a slash, and the
    // quote would end the string early.
    both("path slashes then escaped", R"(["ml_load_image",0,"C:\\a\"b.png"])", "",
         "getimage(\"C:/a\\\"b.png\")\n");
    both("save path escaped", R"(["ml_save_image",0,"img","a\nb.png"])", "",
         "saveimage(\"a\\nb.png\",img)\n");
    // A sign or dot without a digit is no number and becomes 0. One digit is enough to keep the
    // text, as "1." shows.
    statement("minus alone is zero", R"(["controlWait",0,"-"])", "wait(0)");
    statement("dot alone is zero", R"(["controlWait",0,"."])", "wait(0)");
    statement("minus dot is zero", R"(["controlWait",0," -. "])", "wait(0)");
    statement("one dot kept", R"(["controlWait",0,"1."])", "wait(1.)");
    statement("empty stays zero", R"(["controlWait",0,""])", "wait(0)");
    // The loop count follows the same rule for a lone minus, although it otherwise keeps its text
    // as typed.
    both("repeat count minus", R"(["controlFor",0,"-",[]])", "for(int i=0;i<0;++i)\n{\n}\n",
         "for i in range(0):\n{\npass\n}\n");
    both("repeat count empty kept", R"(["controlFor",0,"",[]])", "for(int i=0;i<;++i)\n{\n}\n",
         "for i in range():\n{\npass\n}\n");
}

} // namespace codegen_test
