#include "blecommthread.h"

#include "commonhelper.h"
#include "onlinemath.h"

#include <QDebug>
#include <QVarLengthArray>
#include <QVector>

#include <cmath>
#include <functional>

namespace {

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

}  // namespace

float bleCommThread::evalOperator(const ScriptBlock *p_block)
{
    QVarLengthArray<float, 4> values;
    for (const ScriptArg &arg : p_block->args)
        values.append(evalItem(arg));
    const float a = values.size() > 0 ? values[0] : 0.0f;
    const float b = values.size() > 1 ? values[1] : 0.0f;
    switch (p_block->id) {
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
    case 517: return float(modulus(online::truncToInt(a), online::truncToInt(b)));
    case 518: return float(std::round(double(a)));
    case 519: return values.size() == 2 ? mathFunction(online::truncToInt(a), double(b)) : 0.0f;
    default: return 0.0f;
    }
}

float bleCommThread::mathFunction(int p_funId, double p_x)
{
    const auto &functions = mathFunctions();
    qDebug() << "p_funId" << p_funId << "p_arg" << p_x;
    if (p_funId < 1 || p_funId > functions.size())
        return 0.0f;
    return float(functions.at(p_funId - 1)(p_x));
}
