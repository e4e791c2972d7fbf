#ifndef PYNUMBERS_H
#define PYNUMBERS_H

/* Python's arithmetic for programs translated from Python: the results Python gives,
   on doubles (Python's floats; its integers are exact up to 2^53 here). */

double py_floordiv(double a, double b);
double py_mod(double a, double b);
double py_pow(double a, double b);
double py_int(double x);
double py_round(double x);
double py_round_digits(double x, double digits);

#endif
