"""Translates a robot program written in Python into the C user_main.c of the build.

The program is read as a parse tree (ast); it is never run. The subset is what the
studio's help tree and its Python code generation use: calls of the robot API,
numbers and text, variables, if/elif/else, while, for ... in range(...), break,
continue, functions with parameters (user_task1 ... run as parallel tasks) and the
usual arithmetic, comparison and logic operators.

Numbers compute as in Python: variables are doubles (Python's floats; its integers
stay exact up to 2**53), and /, //, %, **, round() and int() follow Python's rules,
through the runtime's py_* helpers where C has no operator for them. What a double
cannot hold stays apart: integers past 2**53 are rounded, and where Python raises
(a division by zero at run time, a negative number to a fractional power) the
controller goes on with C's inf or nan. A division by the constant 0 is refused, as
is "and"/"or" on text, whose value may be a text.

convert(path) writes "temp.c" beside the Python file and returns [ok, message].
"""

import ast
import os
import re

MODULE_NAMES = {"zelvorine", "Halcyon"}
TASK_PREFIX = "user_task"
TASK_NAME = re.compile(r"user_task[1-9][0-9]*")

ARITHMETIC = {ast.Add: "+", ast.Sub: "-", ast.Mult: "*"}
# Python's bitwise operators work on integers: the doubles go through 64 bits.
BITWISE = {ast.BitAnd: "&", ast.BitOr: "|", ast.BitXor: "^", ast.LShift: "<<", ast.RShift: ">>"}
# The operators whose Python meaning C has no operator for.
HELPERS = {ast.FloorDiv: "py_floordiv", ast.Mod: "py_mod", ast.Pow: "py_pow"}
# Integers C holds as int; larger ones are written as doubles.
INT_LIMIT = 2 ** 31
# The block generator writes C's casts as "(int)(x)", which Python reads as a call.
CASTS = {"int", "float"}
COMPARE = {
    ast.Eq: "==", ast.NotEq: "!=", ast.Lt: "<", ast.LtE: "<=", ast.Gt: ">", ast.GtE: ">=",
}


class TranslateError(Exception):
    def __init__(self, node, text):
        super().__init__(text)
        self.line = getattr(node, "lineno", 0)
        self.text = text


def c_name(prefix, name):
    """Variables get a prefix of their own so that they never meet the API's macros
    (A, B, P1 ...); names C cannot spell are written by their code points."""
    if name.isascii() and name.isidentifier():
        return prefix + name
    return prefix + "_".join("%x" % ord(ch) for ch in name)


def c_string(text):
    out = []
    for byte in text.encode("utf-8"):
        ch = chr(byte)
        if ch == "\\":
            out.append("\\\\")
        elif ch == '"':
            out.append('\\"')
        elif ch == "\n":
            out.append("\\n")
        elif ch == "\t":
            out.append("\\t")
        elif 32 <= byte < 127:
            out.append(ch)
        else:
            out.append("\\%03o" % byte)
    return '"' + "".join(out) + '"'


class Scope:
    def __init__(self, names, texts=()):
        self.locals = set(names)
        self.texts = set(texts)    # the locals that hold text
        self.temporaries = []      # the types of the hidden values made so far

    def temporary(self, text=False):
        self.temporaries.append("const char *" if text else "double ")
        return "tmp_%d" % len(self.temporaries)

    def declarations(self, pad):
        return [pad + "%stmp_%d;" % (kind, i) for i, kind in enumerate(self.temporaries, 1)]


class Translator:
    def __init__(self, tree):
        self.tree = tree
        self.globals = {}      # python name -> "float" or "text"
        self.functions = {}    # python name -> (C name, returns value)
        self.scope = None
        self.counters = 0      # hidden loop counters made so far
        self.helpers = False   # whether the runtime's py_* helpers are called
        self.strings = False   # whether texts are compared (strcmp)

    # ---- the program ------------------------------------------------------
    def program(self):
        main_body = []
        defs = []
        for node in self.tree.body:
            if isinstance(node, (ast.Import, ast.ImportFrom)):
                continue
            if isinstance(node, ast.FunctionDef):
                defs.append(node)
            else:
                main_body.append(node)

        for node in defs:
            self.check_function(node)
            returns = any(isinstance(n, ast.Return) and n.value is not None for n in ast.walk(node))
            self.functions[node.name] = (self.function_name(node.name), returns)
        for node in main_body:
            self.collect_assigned(node, self.globals)
        for node in defs:
            for stmt in node.body:
                for name in self.global_names(stmt):
                    self.globals.setdefault(name, "float")

        out = []
        for name in sorted(self.globals):
            if self.globals[name] == "text":
                out.append("const char *%s = \"\";" % c_name("v_", name))
            else:
                out.append("double %s = 0;" % c_name("v_", name))
        if self.globals:
            out.append("")
        for node in defs:
            out.append(self.prototype(node) + ";")
        if defs:
            out.append("")
        for node in defs:
            out.extend(self.function(node))
            out.append("")
        out.append("void user_main(void)")
        out.append("{")
        self.scope = Scope([])
        body = self.block(main_body, 1)
        out.extend(self.scope.declarations("    "))
        out.extend(body)
        out.append("}")
        head = ['#include "zelvorine.h"']
        if self.strings:
            head.append("#include <string.h>")
        if self.helpers:
            head.append('#include "pynumbers.h"')
        return "\n".join(head + [""] + out) + "\n"

    @staticmethod
    def function_name(name):
        """The parallel tasks keep the names the runtime starts them by; every other
        function gets a prefix, so that none meets the API's macros (turn_left, A ...)
        or its functions (wait, move ...)."""
        if TASK_NAME.fullmatch(name):
            return name
        return c_name("fn_", name) if name.isascii() else c_name("f_", name)

    def check_function(self, node):
        args = node.args
        if args.vararg or args.kwarg or args.kwonlyargs or args.defaults or args.posonlyargs:
            raise TranslateError(node, "function %s: only plain parameters are supported" % node.name)
        if node.decorator_list:
            raise TranslateError(node, "function %s: decorators are not supported" % node.name)
        if node.name.startswith(TASK_PREFIX) and args.args:
            raise TranslateError(node, "task %s takes no parameters" % node.name)

    def prototype(self, node):
        cname, returns = self.functions[node.name]
        params = ", ".join("double " + c_name("v_", a.arg) for a in node.args.args) or "void"
        return "%s %s(%s)" % ("double" if returns else "void", cname, params)

    def function(self, node):
        declared_global = set()
        for stmt in ast.walk(node):
            if isinstance(stmt, ast.Global):
                declared_global.update(stmt.names)
        params = {a.arg for a in node.args.args}
        assigned = {}
        for stmt in node.body:
            self.collect_assigned(stmt, assigned)
        # Variables of the program are shared with its functions and tasks, as the
        # block programs expect; the rest are the function's own, and so is a loop
        # variable, as in Python (a procedure's repeat must not move its caller's).
        loop_names = {sub.target.id for sub in ast.walk(node)
                      if isinstance(sub, ast.For) and isinstance(sub.target, ast.Name)}
        local_names = {n for n in assigned if n not in params and n not in declared_global
                       and (n not in self.globals or n in loop_names)}
        self.scope = Scope(params | local_names, {n for n in local_names if assigned[n] == "text"})
        out = [self.prototype(node), "{"]
        for name in sorted(local_names):
            if assigned[name] == "text":
                out.append("    const char *%s = \"\";" % c_name("v_", name))
            else:
                out.append("    double %s = 0;" % c_name("v_", name))
        body = self.block(node.body, 1)
        out.extend(self.scope.declarations("    "))
        out.extend(body)
        out.append("}")
        self.scope = None
        return out

    # ---- names -------------------------------------------------------------
    def global_names(self, node):
        for sub in ast.walk(node):
            if isinstance(sub, ast.Global):
                yield from sub.names

    def collect_assigned(self, node, into):
        for sub in ast.walk(node):
            if isinstance(sub, (ast.FunctionDef, ast.ClassDef, ast.Lambda)) and sub is not node:
                continue
            targets = []
            value = None
            if isinstance(sub, ast.Assign):
                targets, value = sub.targets, sub.value
            elif isinstance(sub, ast.AugAssign):
                targets = [sub.target]
            elif isinstance(sub, ast.For):
                targets = [sub.target]
            for target in targets:
                if isinstance(target, ast.Name):
                    is_text = isinstance(value, ast.Constant) and isinstance(value.value, str)
                    kind = "text" if is_text else "float"
                    previous = into.get(target.id)
                    if previous and previous != kind:
                        raise TranslateError(sub, "variable %s holds both text and numbers" % target.id)
                    into[target.id] = kind

    def is_text(self, node):
        if isinstance(node, ast.Constant):
            return isinstance(node.value, str)
        if isinstance(node, ast.IfExp):
            return self.is_text(node.body) and self.is_text(node.orelse)
        if isinstance(node, ast.Name):
            if node.id in self.scope.locals:
                return node.id in self.scope.texts
            return self.globals.get(node.id) == "text"
        return False

    def variable(self, node, name):
        if name in self.scope.locals or name in self.globals:
            return c_name("v_", name)
        if name in self.functions:
            raise TranslateError(node, "function %s is used as a value" % name)
        # Not a variable of the program: a constant of the robot API (P1, A, move_forward ...).
        if not (name.isascii() and name.isidentifier()):
            raise TranslateError(node, "%s is not defined" % name)
        return name

    # ---- statements ---------------------------------------------------------
    def block(self, statements, depth):
        out = []
        for stmt in statements:
            out.extend(self.statement(stmt, depth))
        if not out:
            out.append("    " * depth + ";")
        return out

    def statement(self, node, depth):
        pad = "    " * depth
        if isinstance(node, ast.Expr):
            if isinstance(node.value, ast.Constant) and isinstance(node.value.value, str):
                return []  # a doc string
            if not isinstance(node.value, ast.Call):
                raise TranslateError(node, "an expression on its own does nothing")
            return [pad + self.expr(node.value) + ";"]
        if isinstance(node, ast.Assign):
            if len(node.targets) != 1 or not isinstance(node.targets[0], ast.Name):
                raise TranslateError(node, "only one variable can be assigned at a time")
            return [pad + "%s = %s;" % (self.variable(node, node.targets[0].id), self.expr(node.value))]
        if isinstance(node, ast.AugAssign):
            if not isinstance(node.target, ast.Name):
                raise TranslateError(node, "only variables can be changed")
            target = self.variable(node, node.target.id)
            value = self.binary(node, target, node.op, self.expr(node.value), node.value)
            return [pad + "%s = %s;" % (target, value)]
        if isinstance(node, ast.If):
            out = [pad + "if (%s)" % self.condition(node.test), pad + "{"]
            out += self.block(node.body, depth + 1)
            out.append(pad + "}")
            if node.orelse:
                out.append(pad + "else")
                out.append(pad + "{")
                out += self.block(node.orelse, depth + 1)
                out.append(pad + "}")
            return out
        if isinstance(node, ast.While):
            if node.orelse:
                raise TranslateError(node, "while ... else is not supported")
            out = [pad + "while (%s)" % self.condition(node.test), pad + "{"]
            out += self.block(node.body, depth + 1)
            out.append(pad + "}")
            return out
        if isinstance(node, ast.For):
            return self.for_range(node, depth)
        if isinstance(node, ast.Break):
            return [pad + "break;"]
        if isinstance(node, ast.Continue):
            return [pad + "continue;"]
        if isinstance(node, ast.Pass):
            return []
        if isinstance(node, ast.Global):
            return []
        if isinstance(node, ast.Return):
            if node.value is None:
                return [pad + "return;"]
            return [pad + "return %s;" % self.expr(node.value)]
        if isinstance(node, (ast.Import, ast.ImportFrom)):
            return []
        if isinstance(node, ast.FunctionDef):
            raise TranslateError(node, "functions are defined at the top level only")
        raise TranslateError(node, "%s is not supported" % type(node).__name__)

    def for_range(self, node, depth):
        pad = "    " * depth
        call = node.iter
        if (node.orelse or not isinstance(node.target, ast.Name) or not isinstance(call, ast.Call)
                or not isinstance(call.func, ast.Name) or call.func.id != "range"
                or not 1 <= len(call.args) <= 3 or call.keywords):
            raise TranslateError(node, "only for <variable> in range(...) is supported")
        args = [self.expr(a) for a in call.args]
        start, step = "0", "1"
        if len(args) == 1:
            end = args[0]
        elif len(args) == 2:
            start, end = args
        else:
            start, end, step = args
        var = self.variable(node, node.target.id)
        if len(args) == 3 and not self.is_positive_constant(call.args[2]):
            if not self.is_negative_constant(call.args[2]):
                raise TranslateError(node, "the step of range() must be a number")
            compare = ">"
        else:
            compare = "<"
        # Python counts on whatever the body does to the variable (nested repeat
        # blocks all use i): such a loop counts with a hidden counter of its own.
        counter = var
        if self.rebinds(node.body, node.target.id):
            self.counters += 1
            counter = "loop_%d" % self.counters
        # Python evaluates range()'s arguments once, in their order, before the first
        # turn: the body may change what the end is made of.
        out = []
        if self.constant_value(call.args[-2 if len(args) == 3 else -1]) is None:
            if len(args) > 1 and self.constant_value(call.args[0]) is None:
                first = self.scope.temporary()
                out.append(pad + "%s = %s;" % (first, start))
                start = first
            last = self.scope.temporary()
            out.append(pad + "%s = %s;" % (last, end))
            end = last
        head = "for (%s%s = %s; %s %s %s; %s += %s)" % ("double " if counter != var else "", counter, start,
                                                        counter, compare, end, counter, step)
        out += [pad + head, pad + "{"]
        if counter != var:
            out.append(pad + "    %s = %s;" % (var, counter))
        out += self.block(node.body, depth + 1)
        out.append(pad + "}")
        return out

    @staticmethod
    def rebinds(body, name):
        for stmt in body:
            for sub in ast.walk(stmt):
                targets = []
                if isinstance(sub, ast.Assign):
                    targets = sub.targets
                elif isinstance(sub, (ast.AugAssign, ast.For)):
                    targets = [sub.target]
                if any(isinstance(t, ast.Name) and t.id == name for t in targets):
                    return True
        return False

    @staticmethod
    def constant_value(node):
        if isinstance(node, ast.UnaryOp) and isinstance(node.op, ast.USub):
            inner = Translator.constant_value(node.operand)
            return None if inner is None else -inner
        if isinstance(node, ast.Constant) and isinstance(node.value, (int, float)) \
                and not isinstance(node.value, bool):
            return node.value
        return None

    def is_positive_constant(self, node):
        value = self.constant_value(node)
        return value is not None and value > 0

    def is_negative_constant(self, node):
        value = self.constant_value(node)
        return value is not None and value < 0

    # ---- expressions --------------------------------------------------------
    def binary(self, node, left, op, right, divisor=None):
        """The operation in doubles, so that no part of it overflows C's int."""
        if isinstance(op, (ast.Div, ast.FloorDiv, ast.Mod)) and divisor is not None \
                and self.constant_value(divisor) == 0:
            raise TranslateError(node, "division by zero")
        if type(op) in ARITHMETIC:
            return "((double)(%s) %s (%s))" % (left, ARITHMETIC[type(op)], right)
        if type(op) in BITWISE:
            return "((double)((long long)(%s) %s (long long)(%s)))" % (left, BITWISE[type(op)], right)
        if isinstance(op, ast.Div):
            return "((double)(%s) / (%s))" % (left, right)
        if type(op) in HELPERS:
            return self.helper(HELPERS[type(op)], left, right)
        raise TranslateError(node, "operator %s is not supported" % type(op).__name__)

    def helper(self, name, *args):
        self.helpers = True
        return "%s(%s)" % (name, ", ".join(args))

    def number(self, node, value):
        if -INT_LIMIT < value < INT_LIMIT:
            return str(value)
        try:
            return repr(float(value))
        except OverflowError:
            raise TranslateError(node, "the number %d is too large" % value) from None

    def condition(self, node):
        """A test, where only the truth of the value counts (if, while, not, ... ? :)."""
        if isinstance(node, ast.BoolOp):
            op = " && " if isinstance(node.op, ast.And) else " || "
            return "(" + op.join(self.condition(v) for v in node.values) + ")"
        if self.is_text(node):
            # Python's text is true when it is not empty.
            return "(*(%s) != 0)" % self.expr(node)
        return self.expr(node)

    @staticmethod
    def is_truth_value(node):
        """Whether Python gives True or False here, which C's 1 and 0 are."""
        if isinstance(node, ast.Constant):
            return isinstance(node.value, bool)
        if isinstance(node, ast.Compare) or (isinstance(node, ast.UnaryOp) and isinstance(node.op, ast.Not)):
            return True
        if isinstance(node, ast.BoolOp):
            return all(Translator.is_truth_value(v) for v in node.values)
        return False

    def bool_op(self, node):
        """The value of and/or, as in Python: the first false (and) or true (or)
        operand, else the last, each evaluated once and only as far as needed."""
        if any(self.is_text(v) for v in node.values):
            raise TranslateError(node, "and/or of text is not supported: its value would be a text")
        if self.is_truth_value(node):
            return self.condition(node)
        value = self.scope.temporary()
        text = self.expr(node.values[-1])
        for operand in reversed(node.values[:-1]):
            if isinstance(node.op, ast.And):
                text = "((%s = %s) ? %s : %s)" % (value, self.expr(operand), text, value)
            else:
                text = "((%s = %s) ? %s : %s)" % (value, self.expr(operand), value, text)
        return text

    def compare(self, node):
        """A chain as Python reads it: a < b < c is a < b and b < c, with b evaluated
        once and c only when a < b holds."""
        for op in node.ops:
            if type(op) not in COMPARE:
                raise TranslateError(node, "comparison %s is not supported" % type(op).__name__)
        for operand in [node.left] + node.comparators:
            if self.may_be_text(operand) and not self.is_text(operand):
                raise TranslateError(node, "a value that is a text or a number cannot be compared")
        parts = []
        left, left_text = self.expr(node.left), self.is_text(node.left)
        last = len(node.ops) - 1
        for index, (op, right) in enumerate(zip(node.ops, node.comparators)):
            operand, right_text = self.expr(right), self.is_text(right)
            if index < last and not isinstance(right, (ast.Name, ast.Constant)):
                value = self.scope.temporary(right_text)
                parts.append(self.comparison(node, left, left_text, op, "(%s = %s)" % (value, operand), right_text))
                left = value
            else:
                parts.append(self.comparison(node, left, left_text, op, operand, right_text))
                left = operand
            left_text = right_text
        return parts[0] if len(parts) == 1 else "(" + " && ".join(parts) + ")"

    def may_be_text(self, node):
        if isinstance(node, ast.IfExp):
            return self.may_be_text(node.body) or self.may_be_text(node.orelse)
        return self.is_text(node)

    def comparison(self, node, left, left_text, op, right, right_text):
        sign = COMPARE[type(op)]
        if left_text and right_text:
            # Texts compare by their contents; strcmp's byte order is, in UTF-8, the
            # order of the code points, which is how Python orders texts.
            self.strings = True
            return "(strcmp(%s, %s) %s 0)" % (left, right, sign)
        if left_text or right_text:
            if not isinstance(op, (ast.Eq, ast.NotEq)):
                raise TranslateError(node, "a text and a number cannot be ordered")
            # Never equal, as in Python; both sides are still evaluated.
            return "((void)(%s), (void)(%s), %d)" % (left, right, isinstance(op, ast.NotEq))
        return "(%s %s %s)" % (left, sign, right)

    def expr(self, node):
        if isinstance(node, ast.Constant):
            value = node.value
            if isinstance(value, bool):
                return "1" if value else "0"
            if isinstance(value, int):
                return self.number(node, value)
            if isinstance(value, float):
                return repr(value)
            if isinstance(value, str):
                return c_string(value)
            raise TranslateError(node, "the value %r is not supported" % (value,))
        if isinstance(node, ast.Name):
            if node.id == "True":
                return "1"
            if node.id == "False":
                return "0"
            return self.variable(node, node.id)
        if isinstance(node, ast.BinOp):
            return self.binary(node, self.expr(node.left), node.op, self.expr(node.right), node.right)
        if isinstance(node, ast.UnaryOp):
            if isinstance(node.op, ast.Not):
                return "(!%s)" % self.condition(node.operand)
            operand = self.expr(node.operand)
            if isinstance(node.op, ast.USub):
                return "(-%s)" % operand
            if isinstance(node.op, ast.UAdd):
                return operand
            if isinstance(node.op, ast.Invert):
                return "((double)(~(long long)(%s)))" % operand
        if isinstance(node, ast.BoolOp):
            return self.bool_op(node)
        if isinstance(node, ast.Compare):
            return self.compare(node)
        if isinstance(node, ast.IfExp):
            return "(%s ? %s : %s)" % (self.condition(node.test), self.expr(node.body), self.expr(node.orelse))
        if isinstance(node, ast.Call):
            return self.call(node)
        if isinstance(node, ast.Attribute) and isinstance(node.value, ast.Name) \
                and node.value.id in MODULE_NAMES:
            return node.attr
        raise TranslateError(node, "%s is not supported in an expression" % type(node).__name__)

    def call(self, node):
        if node.keywords:
            raise TranslateError(node, "keyword arguments are not supported")
        func = node.func
        if isinstance(func, ast.Attribute) and isinstance(func.value, ast.Name) \
                and func.value.id in MODULE_NAMES:
            name = func.attr
        elif isinstance(func, ast.Name):
            name = func.id
        else:
            raise TranslateError(node, "only functions can be called")
        if name == "print":
            raise TranslateError(node, "print is not available on the controller")
        if name in self.functions:
            cname = self.functions[name][0]
            params = [a for a in self.tree.body if isinstance(a, ast.FunctionDef) and a.name == name][0].args.args
            if len(params) != len(node.args):
                raise TranslateError(node, "%s takes %d arguments" % (name, len(params)))
        elif name in CASTS and isinstance(func, ast.Name):
            if len(node.args) != 1:
                raise TranslateError(node, "%s takes one value" % name)
            if name == "int":
                return self.helper("py_int", self.expr(node.args[0]))
            return "((double)(%s))" % self.expr(node.args[0])
        elif name == "round" and isinstance(func, ast.Name):
            if not 1 <= len(node.args) <= 2:
                raise TranslateError(node, "round takes one or two values")
            args = [self.expr(a) for a in node.args]
            return self.helper("py_round_digits" if len(args) == 2 else "py_round", *args)
        elif name.isascii() and name.isidentifier():
            cname = name
        else:
            raise TranslateError(node, "%s is not defined" % name)
        args = []
        for arg in node.args:
            if isinstance(arg, ast.Tuple):
                args.append(self.image(arg, name))
            else:
                args.append(self.expr(arg))
        return "%s(%s)" % (cname, ", ".join(args))

    def image(self, node, name):
        # The LED matrix image of display_custom: eight rows of eight bits.
        if name not in ("display_custom", "disp_custom") or len(node.elts) != 8:
            raise TranslateError(node, "a tuple is only an image of 8 rows for display_custom")
        return "(LedMaritx){{%s}}" % ", ".join(self.expr(e) for e in node.elts)


def translate(source, filename="<program>"):
    """Returns the C text; raises SyntaxError or TranslateError."""
    tree = ast.parse(source, filename)
    return Translator(tree).program()


def convert(path):
    folder = os.path.dirname(os.path.abspath(path))
    target = os.path.join(folder, "temp.c")
    try:
        with open(path, "rb") as handle:
            source = handle.read().decode("utf-8-sig")
    except (OSError, UnicodeDecodeError) as error:
        return [False, "cannot read %s: %s" % (path, error)]
    try:
        text = translate(source, path)
    except SyntaxError as error:
        return [False, "line %s: %s" % (error.lineno, error.msg)]
    except TranslateError as error:
        return [False, "line %d: %s" % (error.line, error.text)]
    except RecursionError:
        return [False, "the program is nested too deeply"]
    try:
        with open(target, "w", encoding="utf-8", newline="\n") as handle:
            handle.write(text)
    except OSError as error:
        return [False, "cannot write %s: %s" % (target, error)]
    return [True, ""]
