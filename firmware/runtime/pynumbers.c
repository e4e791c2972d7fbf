#include "pynumbers.h"

#include <math.h>

/* As Python's float divmod: the remainder takes the sign of the divisor, and the
   quotient is rounded so that quotient * b + remainder == a as nearly as doubles allow. */
static double floor_divide(double a, double b, double *remainder)
{
    double mod = fmod(a, b);
    double div = (a - mod) / b;
    if (mod != 0.0) {
        if ((b < 0.0) != (mod < 0.0)) {
            mod += b;
            div -= 1.0;
        }
    } else {
        mod = copysign(0.0, b);
    }
    double floordiv;
    if (div != 0.0) {
        floordiv = floor(div);
        if (div - floordiv > 0.5)
            floordiv += 1.0;
    } else {
        floordiv = copysign(0.0, a / b);
    }
    *remainder = mod;
    return floordiv;
}

/* Python's integer 0 has no sign (0 // -3 and 9 % -3 are 0), where doubles give -0:
   whole operands are taken for integers. */
static int whole(double a, double b)
{
    return a == trunc(a) && b == trunc(b);
}

double py_floordiv(double a, double b)
{
    double remainder;
    if (b == 0.0)
        return a / b;
    double quotient = floor_divide(a, b, &remainder);
    return quotient == 0.0 && whole(a, b) ? 0.0 : quotient;
}

double py_mod(double a, double b)
{
    double remainder;
    if (b == 0.0)
        return fmod(a, b);
    floor_divide(a, b, &remainder);
    return remainder == 0.0 && whole(a, b) ? 0.0 : remainder;
}

double py_pow(double a, double b)
{
    return pow(a, b);
}

double py_int(double x)
{
    /* int(-0.5) is 0, without the sign trunc keeps. */
    return trunc(x) + 0.0;
}

double py_round(double x)
{
    /* Halves go to the even neighbour, as in Python. */
    double r = floor(x);
    double rest = x - r;
    if (rest > 0.5 || (rest == 0.5 && fmod(r, 2.0) != 0.0))
        r += 1.0;
    return r;
}

/* Rounds the exact value of x times 10^digits half to even: the product's rounding
   error is kept apart (fma), so that a value that only looks like a half, as 2.675,
   rounds as its exact binary value does. */
double py_round_digits(double x, double digits)
{
    /* Held to a range an int takes before it is converted; past +-22 digits the
       result no longer depends on the count. */
    int n = digits != digits ? 0 : digits > 400.0 ? 400 : digits < -400.0 ? -400 : (int)digits;
    if (!isfinite(x) || x == 0.0)
        return x;
    if (n > 22) {
        /* x * 10^22 is already whole for any x with a digit there. */
        if (fabs(x) >= 1e-5)
            return x;
        n = 22;
    }
    if (n < -22)
        return copysign(0.0, x);
    double scale = 1.0;
    for (int i = 0; i < (n < 0 ? -n : n); ++i)
        scale *= 10.0;
    double scaled;
    double error;
    if (n >= 0) {
        scaled = x * scale;
        error = fma(x, scale, -scaled);
    } else {
        scaled = x / scale;
        /* The sign of the division's remainder is the sign of its error. */
        error = fma(-scaled, scale, x);
    }
    if (fabs(scaled) >= 4503599627370496.0) /* 2^52: already whole */
        return x;
    double whole = py_round(scaled);
    double half = scaled - whole;
    if (half == 0.5 && error > 0.0)
        whole += 1.0;
    else if (half == -0.5 && error < 0.0)
        whole -= 1.0;
    double result = n >= 0 ? whole / scale : whole * scale;
    return result == 0.0 ? copysign(0.0, x) : result;
}
