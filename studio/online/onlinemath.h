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

}  // namespace online
