// Numbers that the float fields can read back.
#include "field_value.h"

#include <algorithm>
#include <cmath>
#include <limits>

float ReadableFieldValue(double value)
{
    constexpr double largest = std::numeric_limits<float>::max();
    if (std::isnan(value))
        return static_cast<float>(largest);
    // Clamped first: converting a double beyond the float range is undefined.
    const float shown = static_cast<float>(std::clamp(value, -largest, largest));
    return shown == 0.0f ? 0.0f : shown; // a tiny negative number rounds to -0 as a float
}
