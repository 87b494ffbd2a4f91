#pragma once
#include <cmath>
#include <limits>

namespace UTL
{
// Doubles that came from outside (files, stored fields, computations on them) become
// integers only through these: a plain cast of NaN or of a value beyond the integer's
// range is undefined.

// True when the double, cut towards zero, fits T; then *pValue holds it. NaN never fits.
template <class T>
bool ToInteger(double dValue, T* pValue)
{
    static_assert(std::numeric_limits<T>::is_integer);
    const double dLow = static_cast<double>(std::numeric_limits<T>::min());
    const double dEnd = std::ldexp(1.0, std::numeric_limits<T>::digits);
    if (!(dValue >= dLow && dValue < dEnd))
    {
        return false;
    }
    *pValue = static_cast<T>(dValue);
    return true;
}

// The double cut towards zero, held to T's range; NaN gives 0.
template <class T>
T ToIntegerClamped(double dValue)
{
    T nValue = 0;
    if (ToInteger(dValue, &nValue))
    {
        return nValue;
    }
    if (std::isnan(dValue))
    {
        return 0;
    }
    return dValue < 0.0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}
} // namespace UTL
