#pragma once

namespace TPI
{
// The target offsets the instrument applies to its records (cross to the right of the
// sight, length away from the instrument, height), as a copy: Get reads the instrument's,
// the setter changes the copy and Activate makes it the instrument's.
class TargetOffsetC
{
public:
    TargetOffsetC() = default;
    bool Get();
    bool Activate() const;
    double GetOffset(int nIndex) const { return nIndex >= 0 && nIndex < 3 ? m_adOffsets[nIndex] : 0.0; }
    void SetOffsets(double dCross, double dLength, double dHeight);

private:
    double m_adOffsets[3] = {0.0, 0.0, 0.0};
};
} // namespace TPI
