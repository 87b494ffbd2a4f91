#pragma once

namespace ABL
{
// The framework's filter of a point list. The option is the framework's; switched on (1)
// it lets every point of the job that is not removed through. A class mask other than 0
// lets only the points whose class c has its bit 1 << c in it through; the technical-point
// option 1 only the points with a technical point, not removed, of an application object
// of the framework's application type (APPL_TechPoints).
class PointFilterC
{
public:
    static constexpr long APPL_TechPoints = 12050;

    void SetClassMask(unsigned long ulMask) { m_ulClassMask = ulMask; }
    unsigned long GetClassMask() const { return m_ulClassMask; }
    void SetTechPointOption(long lOption) { m_lTechPointOption = lOption; }
    long GetTechPointOption() const { return m_lTechPointOption; }
    void SetFilterOption(long lOption) { m_lOption = lOption; }
    long GetFilterOption() const { return m_lOption; }

private:
    unsigned long m_ulClassMask = 0;
    long m_lTechPointOption = 0;
    long m_lOption = 0;
};
} // namespace ABL
