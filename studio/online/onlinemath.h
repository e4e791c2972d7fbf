#pragma once

#include <climits>
#include <cmath>

namespace online {

// Truncates toward zero, saturating at the int range; NaN gives 0.
inline int truncToInt(double p_value)
{
    if (std::isnan(p_value))
        return 0;
    if (p_value >= double(INT_MAX))
        return INT_MAX;
    if (p_value <= double(INT_MIN))
        return INT_MIN;
    return int(p_value);
}

// The same for a float: one comparison pair where the value fits, as nearly all do.
inline int truncFloatToInt(float p_value)
{
    // Floats below 2^31 are at most 2^31 - 128; NaN fails both comparisons.
    if (p_value > -2147483648.0f && p_value < 2147483648.0f)
        return int(p_value);
    return truncToInt(double(p_value));
}

}  // namespace online
