#include "blecommthread.h"

#include "commonhelper.h"
#include "logger.h"
#include "onlinemath.h"

#include <QDebug>
#include <QVector>

#include <cmath>
#include <functional>

namespace {

constexpr int kReadVariableId = 800;

// The controller's own constant for degrees: a little above pi, so sin 30 reads 0.5000005.
constexpr double kDegreePi = 3.141596;

// The math block's functions by menu position (1-based); angles in degrees.
const QVector<std::function<double(double)>> &mathFunctions()
{
    static const QVector<std::function<double(double)>> functions = {
        [](double x) { return std::fabs(x); },
        [](double x) { return std::floor(x); },
        [](double x) { return std::ceil(x); },
        [](double x) { return std::sqrt(x); },
        [](double x) { return std::sin(x * kDegreePi / 180.0); },
        [](double x) { return std::cos(x * kDegreePi / 180.0); },
        [](double x) { return std::tan(x * kDegreePi / 180.0); },
        [](double x) { return std::asin(x) * 180.0 / kDegreePi; },
        [](double x) { return std::acos(x) * 180.0 / kDegreePi; },
        [](double x) { return std::atan(x) * 180.0 / kDegreePi; },
        [](double x) { return std::log(x); },
        [](double x) { return std::log10(x); },
        [](double x) { return std::exp(x); },
        [](double x) { return std::pow(10.0, x); },
    };
    return functions;
}

// Remainder of truncating division; a zero divisor gives the dividend, as on the controller.
int modulus(int p_a, int p_b)
{
    if (p_b == 0)
        return p_a;
    if (p_b == -1)
        return 0;
    return p_a % p_b;
}

// The operator of the block id on its first two argument values; count is the number of arguments.
inline float applyOperator(int p_id, float a, float b, int p_count)
{
    switch (p_id) {
    case 501: {
        // randomInt takes its bounds in either order.
        return float(CommonHelper::randomInt(online::truncToInt(a), online::truncToInt(b)));
    }
    case 504: return a + b;
    case 505: return a - b;
    case 506: return a * b;
    case 507: return a / b;
    case 508: return a < b ? 1.0f : 0.0f;
    case 509: return a > b ? 1.0f : 0.0f;
    case 510: return a == b ? 1.0f : 0.0f;
    case 511: return a != b ? 1.0f : 0.0f;
    case 512: return (a != 0.0f && b != 0.0f) ? 1.0f : 0.0f;
    case 513: return (a != 0.0f || b != 0.0f) ? 1.0f : 0.0f;
    case 514: return a == 0.0f ? 1.0f : 0.0f;
    case 515: return 1.0f;
    case 516: return 0.0f;
    case 517: return float(modulus(online::truncFloatToInt(a), online::truncFloatToInt(b)));
    case 518: return float(std::round(double(a)));
    case 519: return p_count == 2 ? bleCommThread::mathFunction(online::truncToInt(a), double(b)) : 0.0f;
    default: return 0.0f;
    }
}

}  // namespace

// Beside the operators, so that the nested operators and variable reads of an
// expression are evaluated without a call per level.
float bleCommThread::evalBlock(const ScriptBlock *p_block)
{
    if (p_block->id >= kFirstOperatorId && p_block->id <= kLastOperatorId)
        return evalOperator(p_block);
    if (p_block->id == kReadVariableId) {
        return p_block->variable ? VariableStore::load(*p_block->variable)
                                 : VariableStore::shared().value(p_block->spec);
    }
    return float(execute(p_block));
}

float bleCommThread::evalOther(const ScriptArg &p_arg)
{
    switch (p_arg.eval) {
    case ArgEval::Parameter:
        return parameterValue(p_arg.block);
    case ArgEval::Reporter:
        return evalBlock(p_arg.block);
    case ArgEval::Nothing:
        return 0.0f;
    default:
        break;
    }
    if (const ScriptBlock *block = p_arg.block) {
        if (block->id >= kFirstOperatorId && block->id <= kLastOperatorId)
            return evalOperator(block);
        return evalBlock(block);
    }
    return p_arg.isSlot ? p_arg.literal : 0.0f;
}

float bleCommThread::parameterValue(const ScriptBlock *p_reporter)
{
    if (stopRequested())
        return 0.0f;
    const Frame::Local *local = findLocal(p_reporter->spec);
    return local ? local->value : 0.0f;
}

float bleCommThread::evalOperator(const ScriptBlock *p_block)
{
    // Nearly every operator has two arguments; the others take the general path.
    if (p_block->args.size() != 2)
        return evalOperatorArgs(p_block);
    const float a = evalItem(p_block->args.constData()[0]);
    const float b = evalItem(p_block->args.constData()[1]);
    return applyOperator(p_block->id, a, b, 2);
}

float bleCommThread::evalOperatorArgs(const ScriptBlock *p_block)
{
    // Every argument is evaluated, in order, before the operator is applied.
    const QVector<ScriptArg> &args = p_block->args;
    const int count = args.size();
    const float a = count > 0 ? evalItem(args.at(0)) : 0.0f;
    const float b = count > 1 ? evalItem(args.at(1)) : 0.0f;
    for (int index = 2; index < count; ++index)
        evalItem(args.at(index));
    return applyOperator(p_block->id, a, b, count);
}

float bleCommThread::mathFunction(int p_funId, double p_x)
{
    const auto &functions = mathFunctions();
    // Built only when debug lines are kept: a line that is then dropped costs far more than the function.
    if (Logger::keeps(Logger::Debug))
        qDebug() << "p_funId" << p_funId << "p_arg" << p_x;
    if (p_funId < 1 || p_funId > functions.size())
        return 0.0f;
    return float(functions.at(p_funId - 1)(p_x));
}
