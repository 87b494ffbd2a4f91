#pragma once

namespace REF
{
// A real that may be absent: the measured slope values and the differences are not known
// before a measurement, and an empty model item reads back as not valid.
struct OptionalDoubleC
{
    bool m_bValid = false;
    double m_dValue = 0.0;
};
} // namespace REF
